#include "AxisTicks.h"

#include "CzechNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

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

std::string TickText(std::int64_t index, TickStep step) {
    return CzechDecimal(index * step.mantissa, step.exponent);
}
