#pragma once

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
