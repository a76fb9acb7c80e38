#pragma once

#include <cstdint>

// The x87's 80-bit extended format: a 16-bit word with the sign bit and the 15-bit biased
// exponent, then the 64-bit significand with its explicit leading bit (0 for zeros and
// denormals). Every implementation and test that looks at the fields names them from here.
namespace Format80 {

constexpr std::uint16_t SignBit = 0x8000;      // in the sign-and-exponent word
constexpr std::uint16_t ExponentMask = 0x7FFF; // the biased exponent in that word
constexpr std::uint16_t MaxBiased = 0x7FFF;    // infinities and NaNs
constexpr int Bias = 16383;                    // biased exponent of 1.0
constexpr int SignificandBits = 64;
constexpr std::uint64_t LeadingBit = 0x8000000000000000ull; // explicit integer bit
constexpr std::uint64_t QuietBit = 0x4000000000000000ull;   // below it, in a NaN

// The biased exponent, for denormals (biased 0) that of the smallest normal numbers: the
// value is significand * 2^(EffectiveBiased - Bias - (SignificandBits - 1)).
constexpr int EffectiveBiased(std::uint16_t signExponent) {
    const int biased = signExponent & ExponentMask;
    return biased == 0 ? 1 : biased;
}

} // namespace Format80

// An extended value as its two fields.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const ExtendedBits&) const = default;

    constexpr int Biased() const { return signExponent & Format80::ExponentMask; }
    constexpr bool Negative() const { return (signExponent & Format80::SignBit) != 0; }
};
