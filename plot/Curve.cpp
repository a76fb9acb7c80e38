#include "Curve.h"

#include "Extended.h"
#include "FloatFault.h"
#include "PlotFault.h"

#include <algorithm>

namespace {

// (x − b)^(2/3): the curve before a, c and the scale shape and move it. Faults for x < b.
template <typename Check> Extended Shape(const PlotState& state, Extended x) {
    const Extended d = Subtract<Check>(x, state.B);
    return Power<Check>(d, TwoThirds()); // d < 0: the logarithm faults
}

template <typename Check> std::int32_t Height(const PlotState& state, Extended x) {
    const Extended p = Shape<Check>(state, x);
    // Both products are exact in 64 bits and convert exactly to extended: no wrap-around.
    const Extended k = ExtendedFromInteger(std::int64_t{state.A} * state.Scale);
    const Extended m = ExtendedFromInteger(std::int64_t{state.C} * state.Scale);
    return Round<Check>(Add<Check>(Multiply<Check>(p, k), m));
}

// What caused a fault of the height at x: x left of the vertex (with a negative scale every
// column right of the vertex lands there), or a height beyond the 32-bit range.
FaultCause CauseAt(const PlotState& state, Extended x) {
    if (!(x >= state.B)) {
        return state.Scale < 0 ? FaultCause::NegativeScale : FaultCause::LeftOfVertex;
    }
    return FaultCause::HeightOutOfRange;
}

// The pixel row of a height, clamped to the 32-bit range.
std::int32_t RowOf(std::int32_t height) {
    const std::int64_t row = Geometry::OriginRow - std::int64_t{height};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(row, INT32_MIN, INT32_MAX));
}

} // namespace

Extended CurveValue(const PlotState& state, Extended x) {
    return Add(Multiply(Shape<CheckEach>(state, x), ExtendedFromInteger(state.A)),
               ExtendedFromInteger(state.C));
}

std::int32_t Parabola(const PlotState& state, Extended x) {
    PrepareArithmetic();
    try {
        return Checked([&](auto check) { return Height<decltype(check)>(state, x); });
    } catch (const FloatFault& fault) {
        throw PlotFault(fault.kind(), CauseAt(state, x));
    }
}

// Flattened: the arithmetic is a few instructions an operation, and the calls between them
// would cost as much again.
[[gnu::flatten]] std::int32_t ExactYAxis(const PlotState& state, std::int32_t X) {
    const std::int64_t t = std::int64_t{X} - Geometry::OriginColumn;
    // The column in axis units; converted where it is used, so that the x87 divides by the
    // whole-number scale straight from memory.
    const auto x = [&]<typename Check>(Check) {
        return Divide<Check>(ExtendedFromInteger(t), ExtendedFromInteger(state.Scale));
    };
    std::int32_t height;
    try {
        height = Checked([&](auto check) {
            using Check = decltype(check);
            return Height<Check>(state, x(check));
        });
    } catch (const FloatFault& fault) {
        throw PlotFault(fault.kind(),
                        state.Scale == 0 ? FaultCause::ScaleZero : CauseAt(state, x(CheckEach{})));
    }
    return RowOf(height);
}

// Most columns' heights are known for certain in double, where the arithmetic has such a
// shortcut (the portable one; the x87 computes every height itself, as fast).
[[gnu::flatten]] std::int32_t YAxis(const PlotState& state, std::int32_t X) {
    const std::int64_t t = std::int64_t{X} - Geometry::OriginColumn;
    if (const auto height =
            QuickHeight(t, state.Scale, state.B, std::int64_t{state.A} * state.Scale,
                        std::int64_t{state.C} * state.Scale)) {
        return RowOf(*height);
    }
    return ExactYAxis(state, X);
}
