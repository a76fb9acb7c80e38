#pragma once

#include "Canvas.h"

#include <cstdint>

// The device pixels that a display gives a picture `width` x `height` pixels at `ratio` device
// pixels to the pixel: its own size where it gives one (deviceWidth, deviceHeight above 0),
// the picture's size times the ratio otherwise. A ratio that is not a positive number is 1.
struct DeviceSize {
    double ratio;
    int width, height;
};
DeviceSize DeviceSizeOf(int width, int height, double ratio, int deviceWidth = 0,
                        int deviceHeight = 0);

// Paints a drawing made in pixels onto a canvas of device pixels, `ratio` device pixels to the
// pixel (a display scale such as 1.25, 1.5 or 2), with the pixel (originX, originY) at the
// device's top left. Every call is the same call with its coordinates scaled: a pixel's
// centre goes to the device point nearest its scaled centre, and every pen becomes
// round(width * ratio) device pixels wide, at least 1. A line is therefore as wide along its
// whole length and no colour is blended; at ratio 1 the device gets exactly the pixels. A
// printed sheet, whose plot area has a size of its own, gives the pens a ratio of their own
// (penRatio: the printer's dots per inch over 96).
class ScaledCanvas : public Canvas {
  public:
    ScaledCanvas(Canvas& device, double ratio, int originX = 0, int originY = 0,
                 double penRatio = 0);

    void SetPenColor(Color color) override { device_.SetPenColor(color); }
    void SetPenWidth(int width) override;
    void SetBrushColor(Color color) override { device_.SetBrushColor(color); }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

    // The device width of a pen `width` pixels wide.
    int DeviceWidth(int width) const;

  private:
    // The device coordinate at which a pen of the current width, centred as the device
    // centres it, covers the scaled pixel `coordinate` (counted from the origin) best.
    std::int32_t Map(std::int64_t coordinate) const;

    Canvas& device_;
    double ratio_, penRatio_;
    int originX_, originY_;
    int deviceWidth_ = 1;
};
