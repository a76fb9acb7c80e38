#include "Curve.h"

#include "Extended.h"
#include "FloatFault.h"

#include <algorithm>

std::int32_t Parabola(const PlotState& state, long double x) {
    const long double d = x - state.B;
    if (!(d >= 0.0L)) {
        throw FloatFault(FloatFault::Kind::InvalidOperation); // the logarithm of d < 0
    }
    const long double p = Power(d, TwoThirds());
    // Both products are exact in 64 bits and convert exactly to extended: no wrap-around.
    const auto k = static_cast<long double>(std::int64_t{state.A} * state.Scale);
    const auto m = static_cast<long double>(std::int64_t{state.C} * state.Scale);
    return Round(p * k + m);
}

std::int32_t YAxis(const PlotState& state, std::int32_t X) {
    const std::int64_t t = std::int64_t{X} - Geometry::OriginColumn;
    const long double x = Divide(static_cast<long double>(t), state.Scale);
    const std::int64_t row = Geometry::OriginRow - std::int64_t{Parabola(state, x)};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(row, INT32_MIN, INT32_MAX));
}
