#pragma once

#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A rectangle of pixels, [left, right) x [top, bottom); empty when it holds none.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
    // The smallest rectangle that holds both, and the pixels that both hold.
    PixelRect United(const PixelRect& other) const;
    PixelRect Intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // Whether `outer` holds every pixel of it.
    bool Within(const PixelRect& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right &&
               bottom <= outer.bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The offset along a line's shorter axis at step i of `steps` (0 <= i < steps < 2^33, |delta|
// <= steps): delta * i / steps rounded to the nearest whole number, halves up.
std::int64_t NearestStep(std::int64_t i, std::int64_t delta, std::int64_t steps);

// A canvas that paints into a buffer of its own: 1-pixel-exact lines and rectangles, no
// antialiasing, whatever lies outside the buffer clipped. Pixels are 32-bit 0xFFRRGGBB
// values, row after row, as the window's images and the web page's converter read them.
class PixelCanvas : public Canvas {
  public:
    PixelCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t* Pixels() { return pixels_.data(); }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    std::uint32_t Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    // Fills the whole buffer with one colour.
    void Fill(Color color);
    // The part of the buffer changed since the last call.
    PixelRect TakeDirty();

    void SetPenColor(Color color) override { pen_ = Value(color); }
    void SetPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void SetBrushColor(Color color) override { brush_ = Value(color); }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

    static constexpr std::uint32_t Value(Color color) {
        return 0xFF000000u | std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 |
               color.blue;
    }

  private:
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  std::uint32_t value);
    void PlotPen(std::int64_t x, std::int64_t y);

    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    PixelRect dirty_;
    std::uint32_t pen_ = Value(clBlack);
    int penWidth_ = 1;
    std::uint32_t brush_ = Value(clWhite);
    std::int32_t currentX_ = 0, currentY_ = 0;
};
