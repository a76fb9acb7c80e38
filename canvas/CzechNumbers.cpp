/*
 * Turns whole numbers, scaled integers, digit strings and doubles into decimal text. CzechWhole,
 * CzechQuotient and CzechRounded first bring their input to an integer counted in units of the
 * last decimal place, then leave the sign, the comma and the stripping of zeros to CzechDecimal.
 * CzechDigits works on the text itself, so its digits need not fit in 64 bits.
 */
#include "CzechNumbers.h"

#include "AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Adding half the denominator before the truncating division rounds halves up; doubling both
    // sides keeps that half whole. For -7 / 2: (14 + 2) / 4 = 4, then the sign gives -4.
    const std::int64_t magnitude = (std::llabs(numerator) * 2 + denominator) / (denominator * 2);
    return numerator < 0 ? -magnitude : magnitude;
}

std::string CzechWhole(std::int64_t value) {
    return CzechDecimal(value, 0);
}

std::string CzechDecimal(std::int64_t value, int exponent) {
    // 1250 with exponent -3 becomes 125 with -2, hence "1,25". A zero runs up to exponent 0 and
    // ends as "0" below.
    while (exponent < 0 && value % 10 == 0) {
        value /= 10;
        ++exponent;
    }
    if (value == 0) {
        return "0";
    }
    std::string digits = std::to_string(std::llabs(value));
    if (exponent >= 0) {
        digits += std::string(std::size_t(exponent), '0');
    } else {
        const std::size_t decimals = std::size_t(-exponent);
        // Leaves at least one digit before the comma: 5 with exponent -2 is padded to "005" and
        // split into "0,05".
        if (digits.size() <= decimals) {
            digits = std::string(decimals - digits.size() + 1, '0') + digits;
        }
        const std::size_t whole = digits.size() - decimals;
        digits = digits.substr(0, whole) + "," + digits.substr(whole);
    }
    return (value < 0 ? "\u2212" : "") + digits;
}

std::string CzechQuotient(std::int64_t numerator, std::int64_t denominator, int decimals) {
    return CzechDecimal(RoundedQuotient(numerator * PowerOfTen(decimals), denominator), -decimals);
}

std::string CzechDigits(std::string digits, long long exponent) {
    constexpr long long MostZeros = 24; // beyond this many, a power of ten
    // A string of zeros alone finds npos, which min cuts to the whole length, so it empties and
    // gives "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return "0";
    }
    for (; exponent < 0 && digits.back() == '0'; ++exponent) {
        digits.pop_back();
    }
    const auto size = static_cast<long long>(digits.size());
    // The exponent shown belongs to the first digit: "15" with 29 gives 29 + 2 - 1 = 30.
    if (exponent > MostZeros || -exponent > size + MostZeros) { // 1,5·10^30
        return digits.substr(0, 1) + (size > 1 ? "," + digits.substr(1) : "") + "·10^" +
               CzechWhole(exponent + size - 1);
    }
    if (exponent >= 0) {
        return digits + std::string(std::size_t(exponent), '0');
    }
    const auto decimals = std::size_t(-exponent);
    if (digits.size() <= decimals) {
        digits.insert(0, decimals - digits.size() + 1, '0');
    }
    return digits.substr(0, digits.size() - decimals) + "," +
           digits.substr(digits.size() - decimals);
}

std::optional<std::string> CzechRounded(double value, int decimals) {
    const double units = std::round(value * double(PowerOfTen(decimals)));
    // The bound lies below 2^63, about 9.22e18, so the cast below cannot overflow.
    if (!std::isfinite(units) || std::fabs(units) > 9e18) {
        return std::nullopt;
    }
    return CzechDecimal(static_cast<std::int64_t>(units), -decimals);
}

int PointDecimals(std::int32_t scale) {
    // StepFor needs a positive scale. At 1000 pixels to the unit its step is 2 x 10^-2, which
    // gives 3 decimals.
    return scale > 0 ? std::max(2, 1 - StepFor(scale).exponent) : 2;
}
