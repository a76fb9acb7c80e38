#include "AxisTicks.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t magnitude = (std::llabs(numerator) * 2 + denominator) / (denominator * 2);
    return numerator < 0 ? -magnitude : magnitude;
}

constexpr int Mantissas[] = {1, 2, 5};
// Steps from 10^-12 units up: enough for a scale of 2^31 - 1 pixels to the unit.
constexpr int LeastExponent = -12;

} // namespace

TickStep StepFor(std::int32_t scale, int leastPixels) {
    for (int exponent = LeastExponent;; ++exponent) {
        for (const int mantissa : Mantissas) {
            // mantissa x 10^exponent x scale >= leastPixels, in whole numbers.
            const bool wide =
                exponent < 0 ? std::int64_t{mantissa} * scale >= leastPixels * PowerOfTen(-exponent)
                             : std::int64_t{mantissa} * scale * PowerOfTen(exponent) >= leastPixels;
            if (wide) {
                return {mantissa, exponent};
            }
        }
    }
}

std::int64_t TickOffset(std::int64_t index, TickStep step, std::int32_t scale) {
    const std::int64_t units = index * step.mantissa * scale;
    return step.exponent < 0 ? RoundedQuotient(units, PowerOfTen(-step.exponent))
                             : units * PowerOfTen(step.exponent);
}

std::vector<Tick> TicksWithin(std::int64_t low, std::int64_t high, TickStep step,
                              std::int32_t scale) {
    std::vector<Tick> ticks;
    // Ticks lie at least a pixel apart, so none lies beyond index |low| or |high|.
    const std::int64_t reach = std::max(std::llabs(low), std::llabs(high));
    for (std::int64_t index = -reach; index <= reach; ++index) {
        const std::int64_t offset = TickOffset(index, step, scale);
        if (offset >= low && offset <= high) {
            ticks.push_back({index, offset});
        }
    }
    return ticks;
}

std::int64_t NumberedEvery(double spacing, double least) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const int mantissa : Mantissas) {
            if (mantissa * power * spacing >= least || power > PowerOfTen(15)) {
                return mantissa * power;
            }
        }
    }
}

std::string CzechDecimal(std::int64_t value, int exponent) {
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
        if (digits.size() <= decimals) {
            digits = std::string(decimals - digits.size() + 1, '0') + digits;
        }
        const std::size_t whole = digits.size() - decimals;
        digits = digits.substr(0, whole) + "," + digits.substr(whole);
    }
    return (value < 0 ? "\u2212" : "") + digits;
}

std::string TickText(std::int64_t index, TickStep step) {
    return CzechDecimal(index * step.mantissa, step.exponent);
}

std::string CzechQuotient(std::int64_t numerator, std::int64_t denominator, int decimals) {
    return CzechDecimal(RoundedQuotient(numerator * PowerOfTen(decimals), denominator), -decimals);
}
