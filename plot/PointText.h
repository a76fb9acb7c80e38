#pragma once

#include "PlotState.h"

#include <cstdint>
#include <optional>
#include <string>

// The point of the curve at pixel column X, as a screen reader says it: "x = 1,24; y = 3,57",
// x = (X - 228) / scale and y = a * (x - b)^(2/3) + c, both to two decimals with the Czech
// decimal comma and a minus sign (U+2212). Empty where the curve has no value there (x left of
// the vertex, a zero scale, a value beyond the range the text shows).
std::optional<std::string> PointText(const PlotState& state, std::int32_t X);
