#pragma once

// Extended values as plain data, on any processor: the x87's 80-bit format field by field,
// so that every value is held exactly whatever the processor's own long double is (double
// on 32-bit ARM, double-double on POWER), and its byte order never matters. The portable
// arithmetic converts them to and from MPFR at each operation.

#include "Format80.h"

#include <bit>
#include <cstdint>

struct Float80 {
    ExtendedBits bits;

    constexpr bool IsNaN() const {
        return bits.Biased() == Format80::MaxBiased && (bits.significand << 1) != 0;
    }
    constexpr bool IsInfinite() const {
        return bits.Biased() == Format80::MaxBiased && (bits.significand << 1) == 0;
    }
    constexpr bool IsZero() const { return bits.significand == 0 && !IsInfinite(); }
    constexpr bool Negative() const { return bits.Negative(); }

    constexpr Float80 operator-() const {
        return Float80{
            {static_cast<std::uint16_t>(bits.signExponent ^ Format80::SignBit), bits.significand}};
    }

    // As IEEE comparisons: NaN is unordered with everything, -0 equals +0.
    friend constexpr bool operator==(Float80 a, Float80 b) {
        return !a.IsNaN() && !b.IsNaN() && Compare(a, b) == 0;
    }
    friend constexpr bool operator<(Float80 a, Float80 b) {
        return !a.IsNaN() && !b.IsNaN() && Compare(a, b) < 0;
    }
    friend constexpr bool operator>(Float80 a, Float80 b) { return b < a; }
    friend constexpr bool operator<=(Float80 a, Float80 b) { return a < b || a == b; }
    friend constexpr bool operator>=(Float80 a, Float80 b) { return b <= a; }

  private:
    // The order of two ordered values: magnitudes order as (exponent, significand) pairs.
    static constexpr int Compare(Float80 a, Float80 b) {
        if (a.IsZero() && b.IsZero()) {
            return 0;
        }
        if (a.Negative() != b.Negative()) {
            return a.Negative() ? -1 : 1;
        }
        const int magnitude = CompareMagnitudes(a.bits, b.bits);
        return a.Negative() ? -magnitude : magnitude;
    }
    static constexpr int CompareMagnitudes(ExtendedBits a, ExtendedBits b) {
        const int ea = a.Biased(), eb = b.Biased();
        if (ea != eb) {
            return ea < eb ? -1 : 1;
        }
        return a.significand == b.significand ? 0 : (a.significand < b.significand ? -1 : 1);
    }
};

using Extended = Float80;

constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Float80{{signExponent, significand}};
}

constexpr ExtendedBits ExtendedToBits(Extended value) {
    return value.bits;
}

// The extended value nearest to 2/3: 3FFE AAAAAAAAAAAAAAAB.
constexpr Extended TwoThirds() {
    return Float80{{Format80::Bias - 1, 0xAAAAAAAAAAAAAAABull}};
}

// A whole number, exactly: every 64-bit integer fits the 64-bit significand.
constexpr Extended ExtendedFromInteger(std::int64_t value) {
    const std::uint16_t sign = value < 0 ? Format80::SignBit : 0;
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    if (magnitude == 0) {
        return Float80{{sign, 0}};
    }
    const int shift = std::countl_zero(magnitude);
    return Float80{
        {static_cast<std::uint16_t>(sign | (Format80::Bias + 63 - shift)), magnitude << shift}};
}

constexpr bool IsNaN(Extended x) {
    return x.IsNaN();
}

constexpr bool IsInfinite(Extended x) {
    return x.IsInfinite();
}
