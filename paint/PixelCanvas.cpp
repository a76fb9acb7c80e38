#include "PixelCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient - (numerator % denominator < 0 ? 1 : 0); // denominator > 0
}

} // namespace

std::int64_t NearestStep(std::int64_t i, std::int64_t delta, std::int64_t steps) {
    // i * delta reaches 2^65, beyond 64 bits, and 32-bit processors have no wider integers:
    // with i = high * 2^16 + low, high * delta and low * delta fit, and so does the rest.
    const std::int64_t high = i >> 16, low = i & 0xFFFF;
    const std::int64_t part = high * delta; // below 2^50 in magnitude
    const std::int64_t quotient = FloorDivide(part, steps);
    const std::int64_t remainder = part - quotient * steps; // 0 .. steps - 1
    // i * delta = steps * quotient * 2^16 + remainder * 2^16 + low * delta
    return quotient * 65536 + FloorDivide(2 * (remainder * 65536 + low * delta) + steps, 2 * steps);
}

PixelRect PixelRect::United(const PixelRect& other) const {
    if (Empty()) {
        return other;
    }
    if (other.Empty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * height_, Value(clWhite)) {}

void PixelCanvas::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Value(color));
    dirty_ = {0, 0, width_, height_};
}

PixelRect PixelCanvas::TakeDirty() {
    const PixelRect dirty = dirty_;
    dirty_ = {};
    return dirty;
}

void PixelCanvas::FillRect(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom, std::uint32_t value) {
    // [left, right) x [top, bottom), clipped to the buffer.
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, width_);
    bottom = std::min<std::int64_t>(bottom, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    for (auto y = top; y < bottom; ++y) {
        std::uint32_t* line = pixels_.data() + y * width_;
        std::fill(line + left, line + right, value);
    }
    dirty_ = dirty_.United({int(left), int(top), int(right), int(bottom)});
}

void PixelCanvas::PlotPen(std::int64_t x, std::int64_t y) {
    // A pen of width w covers a w x w square centred on the pixel.
    const auto [before, after] = ReachOf(penWidth_);
    FillRect(x - before, y - before, x + after, y + after, pen_);
}

void PixelCanvas::MoveTo(std::int32_t X, std::int32_t Y) {
    currentX_ = X;
    currentY_ = Y;
}

void PixelCanvas::LineTo(std::int32_t X, std::int32_t Y) {
    // Steps along the longer axis; the other coordinate is the nearest pixel to the exact
    // line, halves rounding up. The end point itself is not painted.
    const std::int64_t dx = std::int64_t{X} - currentX_, dy = std::int64_t{Y} - currentY_;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    // Only the steps whose pixels can fall within the image (with the pen's reach) are taken.
    const std::int64_t reach = penWidth_;
    std::int64_t first = 0, last = steps; // [first, last)
    auto clip = [&](std::int64_t start, std::int64_t delta, std::int64_t size) {
        if (delta == 0 || std::llabs(delta) != steps) {
            return; // not the stepping axis
        }
        const std::int64_t sign = delta > 0 ? 1 : -1;
        // start + sign * i within [-reach, size + reach)
        std::int64_t lo = sign > 0 ? -reach - start : start - (size + reach) + 1;
        std::int64_t hi = sign > 0 ? size + reach - start : start + reach + 1;
        first = std::max(first, lo);
        last = std::min(last, hi);
    };
    clip(currentX_, dx, width_);
    clip(currentY_, dy, height_);
    for (std::int64_t i = std::max<std::int64_t>(first, 0); i < last; ++i) {
        const auto along = [&](std::int64_t start, std::int64_t delta) {
            return start + NearestStep(i, delta, steps);
        };
        PlotPen(along(currentX_, dx), along(currentY_, dy));
    }
    currentX_ = X;
    currentY_ = Y;
}

void PixelCanvas::Rectangle(int left, int top, int right, int bottom) {
    // The inside in the brush colour, then the outline along the edge pixels (left, top) to
    // (right - 1, bottom - 1), the pen's width centred on them.
    FillRect(left, top, right, bottom, brush_);
    const auto [before, after] = ReachOf(penWidth_);
    FillRect(left - before, top - before, right - 1 + after, top + after, pen_);
    FillRect(left - before, bottom - 1 - before, right - 1 + after, bottom - 1 + after, pen_);
    FillRect(left - before, top - before, left + after, bottom - 1 + after, pen_);
    FillRect(right - 1 - before, top - before, right - 1 + after, bottom - 1 + after, pen_);
}
