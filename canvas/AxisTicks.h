#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The ticks on the plot area's axes, where the numbers and the grid stand: at the whole
// multiples of one step of 1, 2 or 5 x 10^exponent axis units.
struct TickStep {
    int mantissa = 1; // 1, 2 or 5
    int exponent = 0;
    friend bool operator==(const TickStep&, const TickStep&) = default;
};

// The least distance between two ticks, in pixels.
constexpr int TickLeastPixels = 20;

// The smallest step whose ticks lie at least `leastPixels` apart at `scale` pixels to the axis
// unit (scale > 0).
TickStep StepFor(std::int32_t scale, int leastPixels = TickLeastPixels);

// Tick `index` (index x step axis units) from the origin, in pixels at `scale`, rounded to the
// nearest pixel, halves away from zero.
std::int64_t TickOffset(std::int64_t index, TickStep step, std::int32_t scale);

// The ticks whose offsets lie in [low, high] pixels from the origin.
struct Tick {
    std::int64_t index;
    std::int64_t offset;
};
std::vector<Tick> TicksWithin(std::int64_t low, std::int64_t high, TickStep step,
                              std::int32_t scale);

// Which ticks carry numbers: every n-th, n the least of 1, 2, 5, 10, 20, 50, ... that leaves
// `least` pixels from one numbered tick to the next, ticks `spacing` pixels apart.
std::int64_t NumberedEvery(double spacing, double least);

// Tick `index`'s value, as CzechDecimal (CzechNumbers.h) writes it.
std::string TickText(std::int64_t index, TickStep step);
