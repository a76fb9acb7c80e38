#pragma once

#include <cstdint>

// An extended value as its two fields: the sign bit with the 15-bit biased exponent, and the
// 64-bit significand with its explicit leading bit (0 for zeros and denormals).
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const ExtendedBits&) const = default;
};
