#pragma once

#include <cstdint>
#include <limits>

// Extended precision is the x87 80-bit format: 64-bit significand, round to nearest.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

// The values the draw command works on. The program keeps one instance for its whole run;
// only the entry conversion writes A, B, C and Scale, only the trace writes X and Y.
struct PlotState {
    std::int32_t A = 0;     // coefficient a
    long double B = 0.0L;   // coefficient b, the abscissa of the vertex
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
