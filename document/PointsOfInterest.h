#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The points of a curve y = a·(x − b)^(2/3) + c that a pupil asks for, computed from its
// entries as numbers: its vertex, and where it crosses the axes.
struct PointOfInterest {
    enum class Kind { Vertex, XAxis, YAxis } kind;
    double x, y;
    // In Czech, to a point's decimals (PointDecimals): "vrchol [−2; −2]", "průsečík s osou x
    // [−1; 0]".
    std::string text;
};

// The vertex [b; c] (the curve's cusp, where it starts); the crossing with the x axis at
// x = b + (−c/a)^(3/2) where c and a have opposite signs, the vertex where c = 0, none
// otherwise; the crossing with the y axis at y = a·(−b)^(2/3) + c where b ≤ 0. Where a = 0 and
// c = 0 the whole curve lies on the x axis, and its x crossing is its start, the vertex. A b
// or a value beyond what double holds gives no point. Their texts have `decimals` places at
// most, as PointDecimals gives them at the curve's scale.
std::vector<PointOfInterest> PointsOfInterest(std::int32_t a, double b, std::int32_t c,
                                              int decimals = 2);

// A point's coordinates in Czech notation (CzechNumbers.h), to `decimals` places at most:
// "[−2; 1,17]"; none beyond what the texts hold.
std::optional<std::string> CoordinatesText(double x, double y, int decimals = 2);

// The pixel of the picture nearest `point` at `scale`, where it lies in the plot area.
struct PlotPixel {
    int column, row;
};
std::optional<PlotPixel> PixelOf(const PointOfInterest& point, std::int32_t scale);

// The points of `points` that lie in the plot area at `scale`, one a column from left to right:
// the pixel nearest the first on the column, whether the vertex is among them, and their texts
// together ("vrchol [0,5; 0], průsečík s osou x [0,5; 0]"); its coordinates alone ("[0,5; 0]").
struct PointsColumn {
    int column, row;
    bool vertex;
    std::string text, coordinates;
};
std::vector<PointsColumn> ColumnsInArea(const std::vector<PointOfInterest>& points,
                                        std::int32_t scale);

// A b entry's text as a number, read as the entry conversion reads it (ParseReal), as the
// double nearest it; none where it is not one, or lies beyond what double holds.
std::optional<double> EntryNumber(const std::string& text);
