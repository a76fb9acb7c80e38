#pragma once

#include "PixelCanvas.h"
#include "RecordingCanvas.h"
#include "VectorPicture.h"

#include <cstdint>
#include <string>
#include <vector>

// What the plot area shows beneath everything drawn on it, where it is black: numbers at the
// axes' ticks, and a grid at the same ticks, at one scale.
struct Guides {
    bool numbers = false;
    bool grid = false;
    std::int32_t scale = 0; // pixels to the axis unit; 0 where none is known
    // For the pictures: the parent curve and its matching points, as calls in their own
    // colours, over the grid and beneath the drawing (the screen shows them on layers of its
    // own); empty for none.
    std::vector<CanvasCall> beneath;
    bool Shown() const { return (numbers || grid) && scale > 0; }
    friend bool operator==(const Guides&, const Guides&) = default;
};

// The numbers' light grey (more than 10:1 against black) and the grid's dim one.
constexpr Color NumberColor{0xC0, 0xC0, 0xC0};
constexpr Color GridColor{0x40, 0x40, 0x40};

// How far a tick reaches from its axis, and how far a number stands from its axis, in pixels.
constexpr int TickReach = 2;
constexpr int NumberGap = 4;

// A number at a tick, in pixels of the picture: its text, and its box at a font `fontScale`
// times the numerals' own size, left and top (the box is Numerals' width and height, scaled).
struct GuideNumber {
    std::string text;
    double left, top;
    double width, height;
    bool centred; // on its tick (the x axis), else against its right edge (the y axis)
};

// Where the numbers of `guides` stand, at `fontScale`: beside the ticks inside the plot area's
// frame, every n-th where they would touch, and "0" once, below left of the origin; a number
// that would touch one placed before it (near the origin) is left out.
std::vector<GuideNumber> GuideNumbers(const Guides& guides, double fontScale);

// Paints `guides` onto `layer`, a layer of device pixels (0 where it shows nothing) over a
// picture whose pixel (originX, originY) is the device's top left, at `ratio` device pixels to
// the pixel and the numbers at `fontScale` (at least 1) times their own size: the grid's lines
// and the ticks as the picture's lines are scaled, the numbers' cells as squares.
void PaintGuides(const Guides& guides, PixelCanvas& layer, double ratio, double fontScale,
                 int originX, int originY);

// The guides in a picture of the plot area (`width` x `height` 0xFFRRGGBB pixels, rows
// `stride` apart, from the picture's pixel (originX, originY)) at `ratio`: beneath what is
// drawn, where the picture shows `area` (the plot area's black, or a sheet's white), in the
// screen's colours or in `grid` and `number`; the calls beneath them over the grid. Pens are
// round(penRatio) pixels wide (0: the ratio's), as a printed sheet's are.
struct GuideColors {
    Color area = clBlack, grid = GridColor, number = NumberColor;
};
void ComposeGuides(const Guides& guides, std::uint32_t* pixels, int width, int height,
                   std::size_t stride, double ratio, int originX, int originY,
                   GuideColors colors = {}, double penRatio = 0);

// The picture of the plot area (PictureWidth x PictureHeight) that is copied, saved and
// printed, from a drawing surface of the client area (`stride` pixels a row, from its top row):
// its rows from the frame's top row down to the status bar, with `guides` beneath what is drawn.
std::vector<std::uint32_t> PlotPicturePixels(const std::uint32_t* surface, std::size_t stride,
                                             const Guides& guides);

// The guides as shapes of a vector picture, beneath a drawing's: the grid's lines and the
// ticks as rectangles of pixels, the numbers as text, then the calls beneath them.
std::vector<VectorShape> GuideShapes(const Guides& guides);
