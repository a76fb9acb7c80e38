#include "ScaledCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double Valid(double ratio) {
    return ratio > 0 && std::isfinite(ratio) ? ratio : 1;
}
} // namespace

DeviceSize DeviceSizeOf(int width, int height, double ratio, int deviceWidth, int deviceHeight) {
    ratio = Valid(ratio);
    return {ratio, deviceWidth > 0 ? deviceWidth : static_cast<int>(std::lround(width * ratio)),
            deviceHeight > 0 ? deviceHeight : static_cast<int>(std::lround(height * ratio))};
}

ScaledCanvas::ScaledCanvas(Canvas& device, double ratio, int originX, int originY, double penRatio)
    : device_(device), ratio_(Valid(ratio)), penRatio_(penRatio == 0 ? ratio_ : Valid(penRatio)),
      originX_(originX), originY_(originY), deviceWidth_(DeviceWidth(1)) {}

int ScaledCanvas::DeviceWidth(int width) const {
    const double scaled = std::round(std::max(width, 1) * penRatio_);
    return scaled < 1 ? 1 : scaled > 1e6 ? 1000000 : static_cast<int>(scaled);
}

void ScaledCanvas::SetPenWidth(int width) {
    deviceWidth_ = DeviceWidth(width);
    device_.SetPenWidth(deviceWidth_);
}

std::int32_t ScaledCanvas::Map(std::int64_t coordinate) const {
    // The pixel covers [c, c + 1) pixels, [c * ratio, (c + 1) * ratio) device pixels; a pen w
    // device pixels wide at device p covers [p - before, p + after) (ReachOf), which
    // should start where a w-wide run centred on the scaled centre starts, rounded.
    const double centre = (static_cast<double>(coordinate) + 0.5) * ratio_;
    const double start = std::floor(centre - deviceWidth_ / 2.0 + 0.5);
    const double device = start + ReachOf(deviceWidth_).before;
    // Points far outside (a curve's far-away rows) stay far outside, within 32 bits.
    constexpr double Low = std::numeric_limits<std::int32_t>::min();
    constexpr double High = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(device, Low, High));
}

void ScaledCanvas::MoveTo(std::int32_t X, std::int32_t Y) {
    device_.MoveTo(Map(std::int64_t{X} - originX_), Map(std::int64_t{Y} - originY_));
}

void ScaledCanvas::LineTo(std::int32_t X, std::int32_t Y) {
    device_.LineTo(Map(std::int64_t{X} - originX_), Map(std::int64_t{Y} - originY_));
}

void ScaledCanvas::Rectangle(int left, int top, int right, int bottom) {
    // The outline runs along the scaled edge pixels left .. right - 1 and top .. bottom - 1.
    device_.Rectangle(Map(std::int64_t{left} - originX_), Map(std::int64_t{top} - originY_),
                      Map(std::int64_t{right} - 1 - originX_) + 1,
                      Map(std::int64_t{bottom} - 1 - originY_) + 1);
}
