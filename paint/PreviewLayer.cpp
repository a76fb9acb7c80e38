/*
 * Keeps the calls and the vertex of the preview so that it can be painted again whenever the
 * resolution or the curve changes. Painting goes through a ScaledCanvas onto the layer, whose
 * dirty rectangle then tells what the preview covers. That area is what the next Clear wipes,
 * while the changed area grows over several calls until it is taken.
 */
#include "PreviewLayer.h"

#include "ScaledCanvas.h"

#include <algorithm>

namespace {

// Passes calls on with every pen and brush in the layer's colour.
class PreviewPen : public Canvas {
  public:
    PreviewPen(Canvas& device, Color color) : device_(device), color_(color) {}
    // The colour asked for is ignored, so calls recorded in other colours still come out in the
    // layer's.
    void SetPenColor(Color) override { device_.SetPenColor(color_); }
    void SetPenWidth(int width) override { device_.SetPenWidth(width); }
    void SetBrushColor(Color) override { device_.SetBrushColor(color_); }
    void MoveTo(std::int32_t X, std::int32_t Y) override { device_.MoveTo(X, Y); }
    void LineTo(std::int32_t X, std::int32_t Y) override { device_.LineTo(X, Y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        device_.Rectangle(left, top, right, bottom);
    }

  private:
    Canvas& device_;
    Color color_;
};

} // namespace

PreviewLayer::PreviewLayer(int width, int height, int originX, int originY, Color color)
    : width_(width), height_(height), originX_(originX), originY_(originY), color_(color),
      layer_(0, 0) {}

void PreviewLayer::SetRatio(double ratio, int deviceWidth, int deviceHeight) {
    const DeviceSize size = DeviceSizeOf(width_, height_, ratio, deviceWidth, deviceHeight);
    ratio_ = size.ratio;
    deviceWidth_ = size.width;
    deviceHeight_ = size.height;
    // The pixels are made when the preview is first shown: most pupils never turn it on.
    layer_ = shown_ ? PixelCanvas(size.width, size.height) : PixelCanvas(0, 0);
    // A new PixelCanvas is opaque white, so it has to be zeroed before it can serve as a
    // transparent layer.
    ClearAll();
    Paint();
    changed_ = {0, 0, layer_.Width(), layer_.Height()};
}

void PreviewLayer::Show(const std::vector<CanvasCall>& calls, std::optional<PreviewVertex> vertex) {
    calls_ = calls;
    vertex_ = vertex;
    shown_ = true;
    // No pixels yet: SetRatio makes them, since shown_ is already true, then paints and marks the
    // whole layer changed.
    if (layer_.Width() == 0) {
        SetRatio(ratio_, deviceWidth_, deviceHeight_);
        return;
    }
    // Kept because Clear empties painted_, and the old place must be reported as changed along
    // with the new one.
    const PixelRect before = painted_;
    Clear();
    Paint();
    changed_ = changed_.United(before).United(painted_);
}

void PreviewLayer::Hide() {
    calls_.clear();
    vertex_.reset();
    shown_ = false;
    changed_ = changed_.United(painted_);
    Clear();
}

void PreviewLayer::Clear() {
    for (int y = painted_.top; y < painted_.bottom; ++y) {
        std::fill_n(layer_.Pixels() + std::size_t(y) * layer_.Width() + painted_.left,
                    painted_.right - painted_.left, 0u);
    }
    painted_ = {};
    // Drops what the canvas has noted so far, so that the next TakeDirty in Paint holds just the
    // new painting.
    layer_.TakeDirty();
}

void PreviewLayer::ClearAll() {
    std::fill_n(layer_.Pixels(), std::size_t(layer_.Width()) * layer_.Height(), 0u);
    painted_ = {};
    layer_.TakeDirty();
}

void PreviewLayer::Paint() {
    if (!shown_) {
        return;
    }
    ScaledCanvas scaled(layer_, ratio_, originX_, originY_);
    PreviewPen pen(scaled, color_);
    Replay(calls_, pen);
    // The cross bypasses PreviewPen to keep its own colour. The + 1 is there because LineTo leaves
    // out its end point: at column 10 with a reach of 3 the line runs from 7 to 13.
    if (vertex_) {
        const int column = vertex_->column, row = vertex_->row;
        scaled.SetPenColor(PreviewMarkColor);
        scaled.SetPenWidth(1);
        scaled.MoveTo(column - PreviewMarkReach, row);
        scaled.LineTo(column + PreviewMarkReach + 1, row);
        scaled.MoveTo(column, row - PreviewMarkReach);
        scaled.LineTo(column, row + PreviewMarkReach + 1);
    }
    painted_ = layer_.TakeDirty();
}
