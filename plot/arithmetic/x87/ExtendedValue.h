#pragma once

// Extended values in the x87's own 80-bit long double, which the x87 arithmetic computes on.

#include "Format80.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 arithmetic needs long double in the x87's 80-bit format");

using Extended = long double;

// The extended value nearest to 2/3: 3FFE AAAAAAAAAAAAAAAB.
constexpr Extended TwoThirds() {
    return 0x0.AAAAAAAAAAAAAAABp0L;
}

// A whole number, exactly: every 64-bit integer fits the 64-bit significand.
constexpr Extended ExtendedFromInteger(std::int64_t value) {
    return static_cast<long double>(value);
}

inline Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    long double value = 0;
    std::memcpy(&value, &significand, 8); // the x87 format: significand, then the word
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signExponent, 2);
    return value;
}

inline ExtendedBits ExtendedToBits(Extended value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

inline bool IsNaN(Extended x) {
    return std::isnan(x);
}

inline bool IsInfinite(Extended x) {
    return std::isinf(x);
}
