/*
 * Keeps a picture both as a record of drawing calls in its own units and, once SetRatio has run,
 * as pixels at the device's scale. A new ratio replays the record onto fresh pixels instead of
 * stretching old ones. Fill, or a rectangle that covers all that was painted, restarts the record
 * so that it does not grow without end.
 */
#include "DevicePicture.h"

#include "Canvases.h"

#include <algorithm>

DevicePicture::DevicePicture(int width, int height, int originX, int originY)
    : width_(width), height_(height), originX_(originX), originY_(originY) {}

void DevicePicture::SetRatio(double ratio, int deviceWidth, int deviceHeight) {
    const DeviceSize size = DeviceSizeOf(width_, height_, ratio, deviceWidth, deviceHeight);
    ratio_ = size.ratio;
    device_ = PixelCanvas(size.width, size.height);
    device_.Fill(fill_);
    scaled_ = std::make_unique<ScaledCanvas>(device_, ratio_, originX_, originY_);
    // The assignment above destroyed the previous scaled canvas, so this pointer must be renewed
    // before anything draws again.
    both_[1] = scaled_.get();
    Replay(record_.calls, *scaled_);
}

void DevicePicture::Fill(Color color) {
    fill_ = color;
    if (scaled_) {
        device_.Fill(color);
    }
    Restart();
}

void DevicePicture::Restart() {
    // The dropped calls also set the pen, the brush and the position, so these are recorded again
    // for a replay to start from the same state.
    record_.calls.clear();
    record_.SetPenColor(pen_);
    record_.SetPenWidth(penWidth_);
    record_.SetBrushColor(brush_);
    record_.MoveTo(x_, y_);
    painted_ = {};
}

void DevicePicture::SetPenColor(Color color) {
    pen_ = color;
    Both().SetPenColor(color);
}

void DevicePicture::SetPenWidth(int width) {
    // The reach of a line is measured with a width of at least 1, so a width of 0 still marks
    // pixels as painted.
    penWidth_ = std::max(width, 1);
    Both().SetPenWidth(width);
}

void DevicePicture::SetBrushColor(Color color) {
    brush_ = color;
    Both().SetBrushColor(color);
}

void DevicePicture::MoveTo(std::int32_t X, std::int32_t Y) {
    x_ = X;
    y_ = Y;
    Both().MoveTo(X, Y);
}

void DevicePicture::Cover(std::int64_t left, std::int64_t top, std::int64_t right,
                          std::int64_t bottom) {
    // Clamps in 64 bits before narrowing, so coordinates near the 32-bit limits cannot wrap.
    const auto clip = [](std::int64_t v, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, size));
    };
    const PixelRect area{clip(left, width_), clip(top, height_), clip(right, width_),
                         clip(bottom, height_)};
    if (!area.Empty()) {
        painted_ = painted_.United(area);
    }
}

void DevicePicture::LineTo(std::int32_t X, std::int32_t Y) {
    const auto [before, after] = ReachOf(penWidth_);
    // Needs the old position, so x_ and y_ move on only afterwards; min and max allow for lines in
    // either direction.
    Cover(std::int64_t{std::min(x_, X)} - before, std::int64_t{std::min(y_, Y)} - before,
          std::int64_t{std::max(x_, X)} + after, std::int64_t{std::max(y_, Y)} + after);
    Both().LineTo(X, Y);
    x_ = X;
    y_ = Y;
}

void DevicePicture::Rectangle(int left, int top, int right, int bottom) {
    // The fill and the outline together cover [left - before, right - 1 + after) and the same
    // down; whatever was painted only there is gone.
    const auto [before, after] = ReachOf(penWidth_);
    const PixelRect covered{left - before, top - before, right - 1 + after, bottom - 1 + after};
    // The painted area is clipped to the picture but this rectangle is not, so one reaching past
    // the edges still counts as covering it.
    if (painted_.Empty() ||
        (covered.left <= painted_.left && covered.top <= painted_.top &&
         covered.right >= painted_.right && covered.bottom >= painted_.bottom)) {
        Restart();
    }
    Cover(covered.left, covered.top, covered.right, covered.bottom);
    Both().Rectangle(left, top, right, bottom);
}
