#pragma once

#include "Canvases.h"
#include "PixelCanvas.h"
#include "RecordingCanvas.h"
#include "ScaledCanvas.h"

#include <array>
#include <memory>

// A drawing kept at a display's resolution: every call is painted through ScaledCanvas onto
// device pixels, and kept, so that a new ratio (the window moved to another screen, the user
// changed the scale) paints the drawing again. Calls that a later opaque rectangle covers
// completely are forgotten, so the record stays as long as what is still visible.
class DevicePicture : public Canvas {
  public:
    // A picture of `width` x `height` pixels whose pixel (originX, originY) is the device's top
    // left. It has no device pixels until the first SetRatio.
    DevicePicture(int width, int height, int originX = 0, int originY = 0);
    // Its scaled canvas paints onto its own device pixels, so it stays where it was made.
    DevicePicture(const DevicePicture&) = delete;
    DevicePicture& operator=(const DevicePicture&) = delete;

    // Paints the drawing again at `ratio` device pixels to the pixel, onto the size in device
    // pixels that the display gives the picture (0: the picture's size times the ratio).
    void SetRatio(double ratio, int deviceWidth = 0, int deviceHeight = 0);
    double Ratio() const { return ratio_; }
    bool HasDevice() const { return scaled_ != nullptr; }
    PixelCanvas& Device() { return device_; }
    const PixelCanvas& Device() const { return device_; }
    std::size_t RecordedCalls() const { return record_.calls.size(); }

    // Paints everything in one colour and forgets the drawing before it.
    void Fill(Color color);

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(Color color) override;
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

  private:
    // The record and the scaled canvas, which each call goes to.
    Canvases Both() { return Canvases(both_); }
    // Starts the record afresh from the present pen, brush and position.
    void Restart();
    void Cover(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    int width_, height_, originX_, originY_;
    double ratio_ = 0;
    PixelCanvas device_{0, 0};
    std::unique_ptr<ScaledCanvas> scaled_;
    RecordingCanvas record_;
    std::array<Canvas*, 2> both_{&record_, nullptr}; // the scaled canvas once there is one
    Color fill_ = clWhite, pen_ = clBlack, brush_ = clWhite;
    int penWidth_ = 1;
    std::int32_t x_ = 0, y_ = 0;
    PixelRect painted_; // what the recorded calls may have painted, within the picture
};
