#pragma once

#include "Canvas.h"
#include "Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// The plot area's drawing as shapes, for pictures that scale (SVG, PDF): what the pixel painter
// paints, in its pixel coordinates, so that a shape drawn at one unit a pixel covers the
// painter's pixels (rectangles exactly, lines through the centres of their points).
struct VectorShape {
    enum class Kind { Area, Polyline, Text } kind;
    Color color;
    // Area: rectangles [x0, x1) x [y0, y1), four numbers each, filled even-odd (a frame is its
    // outer rectangle and its inner one); Polyline: the points X, Y in turn; Text: the point X,
    // Y of its baseline, and where the point lies along it: 0 at its start, 1 in its middle,
    // 2 at its end.
    std::vector<std::int32_t> values;
    std::string text; // Text: what it says (UTF-8)
};

// A canvas that keeps what is drawn on it as shapes: a rectangle as its inside and its frame,
// each run of joined lines as one polyline (a single line along a row or a column as the
// rectangle of pixels it paints).
class VectorCanvas : public Canvas {
  public:
    const std::vector<VectorShape>& Shapes();

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetBrushColor(Color color) override { brush_ = color; }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

  private:
    void EndLine(); // the polyline being drawn becomes a shape
    std::vector<VectorShape> shapes_;
    std::vector<std::int32_t> line_; // the points of the polyline being drawn
    Color pen_ = clBlack, brush_ = clWhite;
    int penWidth_ = 1;
    std::int32_t x_ = 0, y_ = 0;
};

// The top row and the size of the plot area's picture: every column of the client area, from
// the frame's top row (which the 3-pixel frame reaches one row above the plot area) down to
// the row above the status bar, as the PNG picture is: 457 x 286 from row 99.
constexpr int PictureTop = Geometry::PlotTop - 1;
constexpr int PictureWidth = Geometry::ClientWidth;
constexpr int PictureHeight = Geometry::PlotBottom - PictureTop;

// The title of the plot area's vector pictures (UTF-8).
inline constexpr char PictureTitle[] = "Parabola: y = a·(x − b)^(2/3) + c";

// The font size of a vector picture's text, in pixels: digits about as high as the numbers'
// seven pixels on screen.
constexpr double VectorTextPixels = 9.5;

// The shapes as an SVG document on the picture's grid, with crisp edges, a title,
// and a description of one line per curve (UTF-8; both escaped here).
std::string SvgOf(const std::vector<VectorShape>& shapes, const std::string& title,
                  const std::vector<std::string>& curves);
