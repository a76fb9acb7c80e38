#pragma once

#include "Entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a, b and c did to the parent curve y = x^(2/3), in Czech: the curve's formula with its
// numbers put in ("y = 2·(x + 2)^(2/3) − 2"), and one sentence that tells the stretch and the
// flip, then the shifts, as the formula does them ("… vznikne z y = x^(2/3) protažením 2× ve
// směru osy y a posunutím o 2 doleva a o 2 dolů.").
struct Transformation {
    std::string formula;
    std::string sentence;
};

// The transformation of the curve that four entry texts give (the scale's text aside); none
// where a, b or c does not read.
std::optional<Transformation> TransformationOf(const EntryTexts& texts);

// A text as a screen reader should say it: the exponent in words ("na dvě třetiny") and the
// product as "krát".
std::string Spoken(const std::string& text);

// b's text as a plain number in Czech notation (CzechDigits), read as the entry conversion
// reads it (ParseReal), without its sign and without an exponent ("1e-3" is "0,001", "-2.50"
// is "2,5"), and whether it is negative; none where it does not read as a number.
struct CzechMagnitude {
    std::string digits;
    bool negative;
};
std::optional<CzechMagnitude> PlainCzech(const std::string& text);

// The parent's points [0; 0], [1; 1], [8; 4] and [27; 9], whole numbers because
// 8^(2/3) = 4 and 27^(2/3) = 9, and their images on the curve: [b + x; a·y + c].
struct MatchingPoint {
    double x, y;
    double imageX, imageY;
};
std::vector<MatchingPoint> MatchingPoints(std::int32_t a, double b, std::int32_t c);

// The matching points of the curve that four entry texts give as the table lists them: the
// parent's coordinates and the image's ("[8; 4]", "[6; 6]"); none where a, b or c does not
// read.
struct MatchingRow {
    std::string parent, image;
};
std::vector<MatchingRow> MatchingTable(const EntryTexts& texts);
