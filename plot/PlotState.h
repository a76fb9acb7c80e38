#pragma once

#include <cstdint>
#include <limits>

// Extended values (the x87's 80-bit format: 64-bit significand, 15-bit exponent, denormals
// down to 2^-16445) are held in long double, which must hold each of them exactly: the x87
// format itself, or the 128-bit format of 64-bit ARM.
static_assert(std::numeric_limits<long double>::digits >= 64 &&
                  std::numeric_limits<long double>::max_exponent >= 16384 &&
                  std::numeric_limits<long double>::min_exponent <= -16381 &&
                  std::numeric_limits<long double>::has_denorm == std::denorm_present,
              "long double must hold every x87 extended value exactly");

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
