#pragma once

#include "PixelCanvas.h"
#include "RecordingCanvas.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The colours of what the plot area shows besides the drawn curves. The preview's, on screen
// only: the curve in lime at half brightness, and its vertex marked and labelled in a pale
// green, both told apart from the lime of drawn curves.
constexpr Color PreviewColor{0, 128, 0};
constexpr Color PreviewMarkColor{0x99, 0xE6, 0x99};
// The parent curve y = x^(2/3) beneath the drawing: a dim blue of its own (5:1 against black).
constexpr Color ParentColor{0x70, 0x70, 0xFF};
// Its whole points, their images and the arrows between them, lighter (9:1).
constexpr Color MatchColor{0xB0, 0xB0, 0xFF};

// The target of a practice task beneath the drawing: an orange of its own (9:1 against black),
// which the lime of a right answer covers.
constexpr Color TargetColor{0xFF, 0x99, 0x33};

// How far the vertex's cross reaches from its centre, in pixels of the picture.
constexpr int PreviewMarkReach = 3;

// The preview's vertex in the plot area: its pixel, its text ("V[2,5; −2]") and whether the
// curve rises from it (a > 0), which tells where its label may stand.
struct PreviewVertex {
    int column, row;
    std::string text;
    bool rising;
    friend bool operator==(const PreviewVertex&, const PreviewVertex&) = default;
};

// The preview over a picture of the plot area at a display's resolution: its curve's calls
// painted as "Kresli" paints them, through the same scaling, in PreviewColor, and the
// vertex's cross, on a layer of device pixels of its own that is transparent (0) elsewhere.
class PreviewLayer {
  public:
    // Over a picture `width` x `height` whose pixel (originX, originY) is the device's top left,
    // as DevicePicture places it, its curves in `color`. It has no pixels until it first shows
    // a curve.
    PreviewLayer(int width, int height, int originX = 0, int originY = 0,
                 Color color = PreviewColor);

    // The layer at `ratio` device pixels to the pixel, on `deviceWidth` x `deviceHeight` (0:
    // the picture's size times the ratio); the preview shown painted again.
    void SetRatio(double ratio, int deviceWidth = 0, int deviceHeight = 0);
    double Ratio() const { return ratio_; }

    // Shows the curve of `calls` with the cross on `vertex` where there is one.
    void Show(const std::vector<CanvasCall>& calls, std::optional<PreviewVertex> vertex);
    // Shows nothing.
    void Hide();
    bool Shown() const { return shown_; }
    // The vertex shown, none where the preview shows none.
    const std::optional<PreviewVertex>& Vertex() const { return vertex_; }

    // The layer's device pixels: 0 where it is transparent, opaque 0xFFRRGGBB elsewhere.
    const PixelCanvas& Layer() const { return layer_; }
    // The device pixels that the preview changed since the last call: where it covers now, and
    // where it covered before.
    PixelRect TakeChanged() { return std::exchange(changed_, {}); }
    // The device pixels the preview covers now.
    PixelRect Painted() const { return painted_; }

  private:
    void Paint();
    // Makes transparent what the preview painted, or the whole layer.
    void Clear();
    void ClearAll();

    int width_, height_, originX_, originY_;
    Color color_;
    double ratio_ = 1;
    int deviceWidth_ = 0, deviceHeight_ = 0; // 0: the picture's size times the ratio
    PixelCanvas layer_;
    std::vector<CanvasCall> calls_;
    std::optional<PreviewVertex> vertex_;
    bool shown_ = false;
    PixelRect painted_, changed_;
};
