#pragma once

#include "PixelCanvas.h"
#include "RecordingCanvas.h"

#include <optional>
#include <utility>
#include <vector>

// The preview's look, on screen only: the curve in lime at half brightness, and its vertex
// marked and labelled in a pale green, both told apart from the lime of drawn curves.
constexpr Color PreviewColor{0, 128, 0};
constexpr Color PreviewMarkColor{0x99, 0xE6, 0x99};

// How far the vertex's cross reaches from its centre, in pixels of the picture.
constexpr int PreviewMarkReach = 3;

// Where the vertex's label stands, in pixels of the picture: beside the vertex's cross on the
// left, where no curve goes (the curve runs rightwards from its vertex), its middle at `y`; or,
// where there is no room on the left, to the right, beneath a rising curve (`rising`: a > 0)
// or above a falling one, from its corner at (x, y). Always inside the plot area.
struct PreviewLabelPlace {
    enum class Side { Left, BelowRight, AboveRight } side;
    int x, y;
};
PreviewLabelPlace PreviewLabelAt(int column, int row, bool rising);

// The preview over a picture of the plot area at a display's resolution: its curve's calls
// painted as "Kresli" paints them, through the same scaling, in PreviewColor, and the
// vertex's cross, on a layer of device pixels of its own that is transparent (0) elsewhere.
class PreviewLayer {
  public:
    // Over a picture `width` x `height` whose pixel (originX, originY) is the device's top left,
    // as DevicePicture places it. It has no pixels until the first SetRatio or Show.
    PreviewLayer(int width, int height, int originX = 0, int originY = 0);

    // The layer at `ratio` device pixels to the pixel, on `deviceWidth` x `deviceHeight` (0:
    // the picture's size times the ratio); the preview shown painted again.
    void SetRatio(double ratio, int deviceWidth = 0, int deviceHeight = 0);
    double Ratio() const { return ratio_; }

    // Shows the curve of `calls` with the cross on `vertex` (column, row) where there is one.
    void Show(const std::vector<CanvasCall>& calls, std::optional<std::pair<int, int>> vertex);
    // Shows nothing.
    void Hide();
    bool Shown() const { return shown_; }

    // The layer's device pixels: 0 where it is transparent, opaque 0xFFRRGGBB elsewhere.
    const PixelCanvas& Layer() const { return layer_; }
    // The device pixels the preview covers (and, until the next Show or Hide, those it
    // covered before): where a view must paint again.
    PixelRect Changed() const { return changed_; }
    // The device pixels the preview covers now.
    PixelRect Painted() const { return painted_; }

    // The layer's opaque pixels over `pixels`, a picture of the same device size.
    void PaintOver(std::uint32_t* pixels) const;

  private:
    void Paint();
    // Makes transparent what the preview painted, or the whole layer.
    void Clear();
    void ClearAll();

    int width_, height_, originX_, originY_;
    double ratio_ = 1;
    PixelCanvas layer_;
    std::vector<CanvasCall> calls_;
    std::optional<std::pair<int, int>> vertex_;
    bool shown_ = false;
    PixelRect painted_, changed_;
};
