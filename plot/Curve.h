#pragma once

#include "PlotState.h"

#include <cstdint>

// The curve's height above the horizontal axis at x (in axis units), in pixels, rounded:
// round(a * scale * (x - b)^(2/3) + c * scale). Faults for x < b and for a height outside
// the 32-bit range.
std::int32_t Parabola(const PlotState& state, Extended x);

// The curve's value a * (x - b)^(2/3) + c at x, in axis units, unrounded. Faults for x < b.
Extended CurveValue(const PlotState& state, Extended x);

// The pixel row of the curve at pixel column X. Faults as Parabola does, and for Scale = 0.
// Rows beyond the 32-bit range are clamped to it: they lie far outside the plot area, where
// every row is treated alike.
// Called for every column, it leaves preparing the thread's arithmetic (PrepareArithmetic)
// to whoever starts the walk: StartColumn does, and reading the x87's control word for each
// column would cost a third of the column's time.
std::int32_t YAxis(const PlotState& state, std::int32_t X);

// YAxis by the extended arithmetic alone, without its shortcut through double (QuickHeight.h):
// what YAxis falls back on, for the tests and benchmarks that compare the two.
std::int32_t ExactYAxis(const PlotState& state, std::int32_t X);
