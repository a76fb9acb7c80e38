#pragma once

#include "PlotState.h"

#include <cstdint>
#include <optional>
#include <string>

// The point of the curve at pixel column X, as a screen reader says it: "x = 1,24; y = 3,5",
// x = (X - 228) / scale and y = a * (x - b)^(2/3) + c, both to a point's decimals at the scale
// (PointDecimals) in Czech notation (CzechNumbers.h). Empty where the curve has no value there
// (x left of the vertex, a zero scale, a value beyond the range the text shows).
std::optional<std::string> PointText(const PlotState& state, std::int32_t X);
