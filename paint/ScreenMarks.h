#pragma once

#include "Canvas.h"

#include <vector>

// What the screen shows over the plot area and never puts in its picture (copied, saved or
// printed): the exploring marker, the focus ring and the rings round the points of interest.

// The exploring marker: none of the plot's colours, seen against black, yellow, lime and white.
constexpr Color MarkerColor{0, 255, 255};

// The focus ring, inside the picture's edge: a blue with at least 3:1 contrast against the
// black area, the white frame and the window's light faces (#efefef, #d4d0c8), 2 px wide.
constexpr Color FocusRingColor{0x00, 0x60, 0xDF};
constexpr int FocusRingWidth = 2;

// The rings round a curve's points of interest and their coordinates: a pink seen against
// black (8:1) and told apart from every colour the plot area shows. A ring's radius, in
// pixels of the picture.
constexpr Color PointColor{0xFF, 0x80, 0xFF};
constexpr double PointRingRadius = 4;

// A rectangle of device pixels, filled with one colour.
struct ScreenMark {
    int left, top, width, height;
    Color color;
};

// The marks over a picture of the plot area `width` x `height` device pixels, at `ratio`
// device pixels a pixel of the picture: the marker on the picture's `column` (none for -1),
// from the plot's first row down, a pixel of the picture wide; and, where the plot area has
// the focus, the ring's four bands along the edge. All on whole device pixels, the ring as
// wide on every side.
std::vector<ScreenMark> ScreenMarks(int column, bool focused, int width, int height, double ratio);

// The device pixels of a ring of `radius` device pixels round the device point (x, y), a
// line `width` device pixels wide: one mark for each run of them along a row.
std::vector<ScreenMark> RingMarks(double x, double y, double radius, double width);
