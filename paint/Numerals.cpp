#include "Numerals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Numerals {
namespace {

struct Glyph {
    const char* utf8;
    const char* rows[Height + Descent]; // '#' a set cell; each row as wide as the letter
};

// Five cells wide, as the digits of a text display's font; the comma two, the minus four.
constexpr Glyph Glyphs[] = {
    {"0", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    {"1", {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}},
    {"2", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", "....."}},
    {"3", {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###.", "....."}},
    {"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "....."}},
    {"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###.", "....."}},
    {"6", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###.", "....."}},
    {"7", {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", "....."}},
    {"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###.", "....."}},
    {"9", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##..", "....."}},
    {",", {"..", "..", "..", "..", "..", ".#", ".#", "#."}},
    {"\u2212", {"....", "....", "....", "####", "....", "....", "....", "...."}},
    // The letters of a point's text: "x = 1,24; y = 3,57".
    {"x", {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {"y", {".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {"=", {"....", "....", "####", "....", "####", "....", "....", "...."}},
    {";", {"..", "..", ".#", "..", "..", ".#", ".#", "#."}},
    {" ", {"..", "..", "..", "..", "..", "..", "..", ".."}},
    // The brackets of a point of interest's coordinates: "[−2; −2]".
    {"[", {"###", "#..", "#..", "#..", "#..", "#..", "###", "..."}},
    {"]", {"###", "..#", "..#", "..#", "..#", "..#", "###", "..."}},
};

// The glyph that `text` begins with at `at`, or none.
const Glyph* GlyphAt(const std::string& text, std::size_t at) {
    for (const Glyph& glyph : Glyphs) {
        const std::size_t length = std::strlen(glyph.utf8);
        if (text.compare(at, length, glyph.utf8) == 0) {
            return &glyph;
        }
    }
    return nullptr;
}

int GlyphWidth(const Glyph& glyph) {
    return static_cast<int>(std::strlen(glyph.rows[0]));
}

// Each glyph of `text` in turn, with the column it starts at.
template <typename Visit> int Walk(const std::string& text, Visit visit) {
    int column = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph* glyph = GlyphAt(text, at);
        if (glyph == nullptr) {
            ++at;
            continue;
        }
        if (column > 0) {
            column += LetterSpacing;
        }
        visit(*glyph, column);
        column += GlyphWidth(*glyph);
        at += std::strlen(glyph->utf8);
    }
    return column;
}

} // namespace

std::vector<Cell> CellsOf(const std::string& text) {
    std::vector<Cell> cells;
    Walk(text, [&](const Glyph& glyph, int left) {
        for (int row = 0; row < Height + Descent; ++row) {
            for (int column = 0; column < GlyphWidth(glyph); ++column) {
                if (glyph.rows[row][column] == '#') {
                    cells.push_back({left + column, row});
                }
            }
        }
    });
    return cells;
}

int WidthOf(const std::string& text) {
    return Walk(text, [](const Glyph&, int) {});
}

std::vector<Square> SquaresOf(const std::string& text, int left, int top, double cell) {
    const int side = std::max(1, static_cast<int>(std::ceil(cell - 1e-9)));
    // Where a square centred on the cell's centre starts, as a scaled pen's run starts.
    const auto start = [&](int edge, int index) {
        return edge + static_cast<int>(std::floor((index + 0.5) * cell - side / 2.0 + 0.5));
    };
    std::vector<Square> squares;
    for (const Cell& at : CellsOf(text)) {
        squares.push_back({start(left, at.column), start(top, at.row), side});
    }
    return squares;
}

} // namespace Numerals
