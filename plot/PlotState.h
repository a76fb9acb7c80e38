#pragma once

#include <cstdint>

// Extended: a value of the x87's 80-bit format, as the arithmetic the build chose holds it.
#include "ExtendedValue.h"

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

// Fixed pixel geometry of the client area (origin top left, rows grow downwards).
namespace Geometry {
constexpr int ClientWidth = 457;
constexpr int ClientHeight = 402;
constexpr int PlotLeft = 0;
constexpr int PlotTop = 100;
constexpr int PlotRight = 457;  // also the column that ends the trace
constexpr int PlotBottom = 385; // also the first row of the status bar
constexpr int OriginColumn = 228;
constexpr int OriginRow = 245;
} // namespace Geometry
