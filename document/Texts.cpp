/*
 * Builds the Czech sentences and number texts shown in the status bar, the descriptions and the
 * printed sheet. The functions keep no state and return finished text, the larger ones joining
 * pieces made by the smaller. Numbers reach Czech notation in two ways: CzechNumber rewrites a
 * text that already exists, while Units and VertexMove format a value.
 */
#include "Texts.h"

#include "AxisTicks.h"
#include "CzechNumbers.h"
#include "EntryReport.h"
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Texts {

const char* FieldName(Field field) {
    switch (field) {
    case Field::A:
        return "a";
    case Field::B:
        return "b";
    case Field::C:
        return "c";
    case Field::Scale:
        return "Měřítko";
    }
    return "";
}

std::string Count(long long count, const char* one, const char* twoToFour, const char* many) {
    // The whole value decides, not its last digit: 3 takes twoToFour, but 22 takes many, as does
    // 0.
    const char* noun = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
    return std::to_string(count) + " " + noun;
}

std::string CurveLine(const EntryTexts& texts) {
    return "a = " + ShownText(texts.a) + ", b = " + ShownText(texts.b) +
           ", c = " + ShownText(texts.c) + ", měřítko " + ShownText(texts.scale);
}

std::string SheetLine(const std::string& line) {
    std::string sheet;
    // Going byte by byte leaves other UTF-8 characters whole, because the byte of '-' never occurs
    // inside a multibyte sequence. Each hyphen is replaced, wherever it stands.
    for (const char c : line) {
        sheet += c == '-' ? std::string("\u2212") : std::string(1, c);
    }
    return sheet;
}

std::vector<std::string> SheetLines(const std::vector<std::string>& lines) {
    std::vector<std::string> sheet;
    sheet.reserve(lines.size());
    for (const std::string& line : lines) {
        sheet.push_back(SheetLine(line));
    }
    return sheet;
}

std::string CurvesDescription(const std::vector<std::string>& lines,
                              const std::vector<bool>& outside) {
    if (lines.empty()) {
        return {};
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line gets its "pro" from the sentence below, the later ones from their
        // separator.
        joined += (joined.empty() ? "" : "; pro ") + lines[i];
        // A line without a flag counts as inside, so `outside` may be shorter than `lines`.
        if (i < outside.size() && outside[i]) {
            joined += " (mimo oblast grafu)";
        }
    }
    return "Křivka y = a·(x − b)^(2/3) + c pro " + joined + ".";
}

std::string PointLine(const std::string& point, bool outside) {
    return outside ? point + " (mimo oblast grafu)" : point;
}

std::string PointsDescription(const std::vector<std::string>& points, std::size_t curves) {
    if (points.empty()) {
        return {};
    }
    std::string joined;
    for (const std::string& point : points) {
        joined += (joined.empty() ? "" : ", ") + point;
    }
    return std::string(curves > 1 ? "Význačné body poslední křivky: " : "Význačné body křivky: ") +
           joined + ".";
}

std::string FaultDescription(const std::string& message, const std::string& explanation) {
    return "Kreslení skončilo chybou: " + message + " " + explanation;
}

std::string OutsideReport(Outside where) {
    const char* place = "";
    switch (where) {
    case Outside::Right:
        place = "vpravo od oblasti grafu";
        break;
    case Outside::Above:
        place = "nad oblastí grafu";
        break;
    case Outside::Below:
        place = "pod oblastí grafu";
        break;
    case Outside::Across:
        // Returns a sentence of its own, because a curve on both sides of the area has no single
        // place to fill into the one below.
        return "Křivka přeskočí oblast grafu mezi dvěma sloupci (leží pod ní i nad ní), a proto "
               "není vidět.";
    }
    return std::string("Křivka leží celá ") + place + ", a proto není vidět.";
}

std::string OneLine(const std::string& report) {
    std::string line;
    for (const char c : report) {
        if (c == '\n') {
            // A run of line breaks gives one space and a leading break gives none; trailing spaces
            // are cut after the loop. "a\n\nb\n" becomes "a b " and then "a b".
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

std::string CzechNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    std::string czech;
    // For a blank text the view starts at its end and the loop has nothing to do; passing npos to
    // substr would throw.
    for (const char c : text.substr(start == std::string_view::npos ? text.size() : start)) {
        if (c == '.') {
            // A zero is supplied where no digit precedes the point: ".5" becomes "0,5" and "-.5"
            // becomes "−0,5". The second case works because the minus sign has already been
            // written.
            czech += czech.empty() || czech == "\u2212" ? "0," : ",";
        } else if (c == '-') {
            czech += "\u2212";
        } else if (c != '+') {
            czech += c;
        }
    }
    return czech;
}

std::string VertexText(const std::string& b, std::int32_t c) {
    return "V[" + CzechNumber(b) + "; " + CzechNumber(std::to_string(c)) + "]";
}

std::string PreviewAnnouncement(const std::string& vertexText, bool inArea) {
    // Drops the leading "V" that VertexText writes. The text must not be empty, or substr throws.
    return "Náhled: vrchol " + vertexText.substr(1) + ", křivka " +
           (inArea ? "v oblasti grafu" : "mimo oblast grafu");
}

std::string VertexMove(double right, std::int64_t up) {
    std::vector<std::string> moves;
    // The distance is counted in whole millionths: 0.5 gives 500000, which CzechDecimal scales
    // back by the exponent -6. A move of 0.0000004 rounds to 0 and is not told. The upper bound
    // keeps the cast within 64 bits, and a NaN fails both comparisons.
    const double millionths = std::round(std::fabs(right) * 1e6);
    if (millionths >= 1 && millionths < 9e18) {
        moves.push_back("o " + CzechDecimal(static_cast<std::int64_t>(millionths), -6) +
                        (right > 0 ? " doprava" : " doleva"));
    }
    if (up != 0) {
        moves.push_back("o " + std::to_string(up > 0 ? up : -up) + (up > 0 ? " nahoru" : " dolů"));
    }
    if (moves.empty()) {
        return {};
    }
    // moves[0] is the vertical part when there is no horizontal one, so a single move reads
    // correctly either way.
    return "posun " + moves[0] + (moves.size() > 1 ? " a " + moves[1] : "");
}

std::string Shape(std::int32_t a) {
    return a > 0 ? "křivka stoupá" : a < 0 ? "křivka klesá" : "vodorovná polopřímka";
}

std::string WalkedPoint(const std::string& line, const std::string& point) {
    return "Křivka " + line + ": " + point;
}

std::string NotSaved(const std::string& path, SaveFailure why, const std::string& folder,
                     const std::string& detail) {
    std::string reason;
    switch (why) {
    case SaveFailure::NoFolder:
        reason = "Složka „" + folder + "“ neexistuje.";
        break;
    case SaveFailure::NotWritable:
        reason = "Do složky „" + folder + "“ nelze zapisovat (chybí oprávnění).";
        break;
    case SaveFailure::WriteFailed:
        reason = "Zápis se nezdařil, například pro plný disk.";
        break;
    }
    // Gives three lines: what failed, the reason in Czech, and the system's detail in brackets.
    return "Obrázek se nepodařilo uložit do souboru „" + path + "“.\n" + reason + "\n(" + detail +
           ")";
}

std::string StepperLabel(Field field, bool up) {
    return std::string(up ? "Zvětšit " : "Zmenšit ") + FieldName(field) + " o krok";
}

std::string MixedScales(bool numbers, std::int32_t scale) {
    return std::string("Křivky mají různá měřítka; ") +
           (numbers ? "čísla na osách platí" : "mřížka platí") + " pro měřítko " +
           std::to_string(scale) + ".";
}

namespace {

// A distance of `pixels` from the origin in axis units at `scale`, to a point's decimals.
std::string Units(int pixels, std::int32_t scale) {
    return CzechQuotient(pixels, scale, PointDecimals(scale));
}

} // namespace

// Rows grow downwards while y grows upwards, so the row is subtracted from the origin's and the
// column the other way round. A pixel 25 columns right of the origin at scale 25 lies at x = 1.
std::string PointerText(int column, int row, std::int32_t scale) {
    return "x = " + Units(column - Geometry::OriginColumn, scale) +
           "; y = " + Units(Geometry::OriginRow - row, scale);
}

std::string GuidesDescription(std::int32_t scale) {
    using namespace Geometry;
    const auto at = [&](int pixels) { return Units(pixels, scale); };
    // The right end is one pixel short of PlotRight, while the other bounds enter as they are. The
    // y range starts from the bottom row, so its lower value comes first.
    return "Čísla na osách v měřítku " + std::to_string(scale) + ": osa x od " +
           at(PlotLeft - OriginColumn) + " do " + at(PlotRight - 1 - OriginColumn) + ", osa y od " +
           at(OriginRow - PlotBottom) + " do " + at(OriginRow - PlotTop) + ".";
}

std::string PointStatus(const std::string& point, bool noOutput) {
    // The missing output has to stay at the end: StatusLine::SoundOutput recognises the sentence
    // there when it takes the report back.
    return noOutput ? point + "    " + NoSoundOutput : point;
}

} // namespace Texts
