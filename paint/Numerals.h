#pragma once

#include <string>
#include <vector>

// A pixel font of the numbers on the axes and of a point's coordinates: the digits, the decimal
// comma, the minus sign U+2212, and "x", "y", "=", ";", the brackets and the space, each on a grid
// of cells seven high (and one below the line, for the comma's tail). At a size of `cell` device
// pixels to the cell, a set cell is a square of ceil(cell) device pixels centred where the cell's
// centre falls, as a curve's pixels are scaled: strokes are equally wide along their length at any
// display scale, and at whole sizes the font is the grid itself.
namespace Numerals {

constexpr int Height = 7;        // cells from the top of a digit to the line
constexpr int Descent = 1;       // cells below the line
constexpr int LetterSpacing = 1; // empty cells after each letter

// A set cell of a text written from (0, 0), its top left.
struct Cell {
    int column, row;
};

// The cells of `text` (the font's letters; anything else is left out), and its width in cells,
// its letters' spacing included but the last's.
std::vector<Cell> CellsOf(const std::string& text);
int WidthOf(const std::string& text);

// The device pixels of `text` written from the device point (left, top), `cell` device pixels
// to the cell: a square of ceil(cell) pixels for each set cell.
struct Square {
    int left, top, side;
};
std::vector<Square> SquaresOf(const std::string& text, int left, int top, double cell);

} // namespace Numerals
