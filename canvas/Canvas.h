#pragma once

#include <cstdint>

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color clBlack{0, 0, 0};
constexpr Color clWhite{255, 255, 255};
constexpr Color clYellow{255, 255, 0};
constexpr Color clLime{0, 255, 0};

// How far a pen `width` pixels wide reaches around the pixel it is centred on: it covers
// [p - before, p + after) along each axis, the odd pixel of an even width after it.
struct PenReach {
    int before, after;
};
constexpr PenReach ReachOf(int width) {
    return {(width - 1) / 2, width - (width - 1) / 2};
}

// A drawing surface with a current position, a pen and a brush; settings stay until changed.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetBrushColor(Color color) = 0;
    // Makes (X, Y) the current position without drawing.
    virtual void MoveTo(std::int32_t X, std::int32_t Y) = 0;
    // Draws with the pen from the current position to (X, Y), leaving (X, Y) itself
    // unpainted, and makes it the current position.
    virtual void LineTo(std::int32_t X, std::int32_t Y) = 0;
    // Fills [left, right) x [top, bottom) with the brush and outlines it with the pen, the
    // outline centred on the rectangle's edge.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
};
