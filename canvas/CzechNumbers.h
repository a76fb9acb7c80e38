#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Numbers as every text of the program writes them, in Czech notation: the decimal comma, the
// minus sign U+2212, no trailing zeros after the comma, and never "−0".

// 10^exponent, exponent from 0 to 18.
std::int64_t PowerOfTen(int exponent);
// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator);

// A whole number: "−12", "0", "7".
std::string CzechWhole(std::int64_t value);
// value x 10^exponent: "−2", "0,5", "0,02", "200".
std::string CzechDecimal(std::int64_t value, int exponent);
// numerator / denominator (denominator > 0) rounded to `decimals` places, halves away from
// zero: "9,12", "−5,6".
std::string CzechQuotient(std::int64_t numerator, std::int64_t denominator, int decimals);
// The decimal `digits` (leading and trailing zeros allowed) x 10^exponent, exactly: "0,125",
// "1500"; beyond 24 zeros with a power of ten: "1,5·10^30", "2·10^−26".
std::string CzechDigits(std::string digits, long long exponent);
// `value` rounded to `decimals` places; none where it is not finite or its units at that place
// do not fit in 64 bits.
std::optional<std::string> CzechRounded(double value, int decimals);

// How many decimals a point's coordinates get at `scale` pixels to the axis unit, wherever a
// point is shown, read or spoken (the point explored, the one under the pointer, the points of
// interest): two, or one more than the axes' numbers have where those need more (a fine scale);
// two where the scale is not positive.
int PointDecimals(std::int32_t scale);
