#pragma once

#include <cstdint>

// Extended: a value of the x87's 80-bit format, as the arithmetic the build chose holds it.
#include "ExtendedValue.h"
#include "Geometry.h"

// The values the draw command works on. The program keeps one instance for its whole run;
// only the entry conversion writes A, B, C and Scale, only the trace writes X and Y.
struct PlotState {
    std::int32_t A = 0;     // coefficient a
    Extended B{};           // coefficient b, the abscissa of the vertex
    std::int32_t C = 0;     // coefficient c, the ordinate of the vertex
    std::int32_t Scale = 0; // pixels per axis unit, the same on both axes
    std::int32_t X = 0;     // the trace's current column
    std::int32_t Y = 0;     // the trace's current row
};
