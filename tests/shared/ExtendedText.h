#pragma once

#include "Extended.h"
#include "Val.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An extended value written as text, so that tests read alike whatever the processor's long
// double is: "inf", "-inf", "nan"; a hexadecimal float of at most 16 hexadecimal digits,
// taken exactly ("-0xc.7ef9db22d0e5604p-4"); or a decimal, rounded to the nearest extended
// value by the entry conversion ("2.5", "-8e7").
inline Extended X(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    Extended value;
    if (body == "inf") {
        value = ExtendedFromBits(Format80::MaxBiased, Format80::LeadingBit);
    } else if (body == "nan") {
        value = ExtendedFromBits(Format80::MaxBiased, Format80::LeadingBit | Format80::QuietBit);
    } else if (body.substr(0, 2) == "0x") {
        std::uint64_t significand = 0;
        long exponent = 0;
        bool point = false;
        std::size_t pos = 2;
        for (; pos < body.size() && body[pos] != 'p'; ++pos) {
            if (body[pos] == '.') {
                point = true;
                continue;
            }
            const char c = body[pos];
            significand = significand << 4 | (c <= '9' ? c - '0' : c - 'a' + 10);
            exponent -= point ? 4 : 0;
        }
        if (pos < body.size()) {
            exponent += std::stol(std::string(body.substr(pos + 1)));
        }
        if (significand == 0) {
            value = ExtendedFromBits(0, 0);
        } else {
            const int shift = std::countl_zero(significand);
            long biased = Format80::Bias + 63 - shift + exponent; // with the leading bit at 63
            significand <<= shift;
            if (biased <= 0) { // a denormal: the bits below 2^-16445 must be zero
                significand >>= 1 - biased;
                biased = 0;
            }
            value = ExtendedFromBits(static_cast<std::uint16_t>(biased), significand);
        }
    } else {
        const RealSyntax syntax = ParseReal(body);
        if (!syntax.ok()) {
            throw std::invalid_argument("not a number: " + std::string(text));
        }
        value = ConvertReal(syntax);
    }
    return negative ? -value : value;
}

// A double's value, exactly.
inline Extended FromDouble(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    const auto significand = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const Extended power = ExtendedFromBits(
        static_cast<std::uint16_t>(Format80::Bias + exponent - 53), Format80::LeadingBit);
    return Multiply(ExtendedFromInteger(significand), power);
}

// An extended value rounded to a double, for approximate test arithmetic.
inline double ToDouble(Extended value) {
    const ExtendedBits bits = ExtendedToBits(value);
    const double magnitude =
        bits.Biased() == Format80::MaxBiased
            ? HUGE_VAL
            : std::ldexp(static_cast<double>(bits.significand),
                         Format80::EffectiveBiased(bits.signExponent) - Format80::Bias - 63);
    return bits.Negative() ? -magnitude : magnitude;
}
