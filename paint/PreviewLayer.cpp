#include "PreviewLayer.h"

#include "Geometry.h"
#include "ScaledCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Passes calls on with every pen and brush in the preview's colour.
class PreviewPen : public Canvas {
  public:
    explicit PreviewPen(Canvas& device) : device_(device) {}
    void SetPenColor(Color) override { device_.SetPenColor(PreviewColor); }
    void SetPenWidth(int width) override { device_.SetPenWidth(width); }
    void SetBrushColor(Color) override { device_.SetBrushColor(PreviewColor); }
    void MoveTo(std::int32_t X, std::int32_t Y) override { device_.MoveTo(X, Y); }
    void LineTo(std::int32_t X, std::int32_t Y) override { device_.LineTo(X, Y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        device_.Rectangle(left, top, right, bottom);
    }

  private:
    Canvas& device_;
};

// The label's room beside the vertex, in pixels of the picture: enough for "V[-12,5; -20]"
// in the window's font.
constexpr int LabelWidth = 110, LabelHeight = 16;

} // namespace

PreviewLabelPlace PreviewLabelAt(int column, int row, bool rising) {
    using Side = PreviewLabelPlace::Side;
    const int gap = PreviewMarkReach + 3;
    if (column - gap - LabelWidth >= Geometry::PlotLeft) {
        const int half = LabelHeight / 2 + 2; // clear of the frame
        return {Side::Left, column - gap,
                std::clamp(row, Geometry::PlotTop + half, Geometry::PlotBottom - half)};
    }
    const bool below = rising ? row + gap + LabelHeight < Geometry::PlotBottom
                              : row - gap - LabelHeight < Geometry::PlotTop;
    return {below ? Side::BelowRight : Side::AboveRight, column + gap,
            below ? row + gap : row - gap};
}

PreviewLayer::PreviewLayer(int width, int height, int originX, int originY)
    : width_(width), height_(height), originX_(originX), originY_(originY), layer_(0, 0) {}

void PreviewLayer::SetRatio(double ratio, int deviceWidth, int deviceHeight) {
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        ratio = 1;
    }
    ratio_ = ratio;
    layer_ = PixelCanvas(deviceWidth > 0 ? deviceWidth : int(std::lround(width_ * ratio)),
                         deviceHeight > 0 ? deviceHeight : int(std::lround(height_ * ratio)));
    ClearAll();
    Paint();
    changed_ = {0, 0, layer_.Width(), layer_.Height()};
}

void PreviewLayer::Show(const std::vector<CanvasCall>& calls,
                        std::optional<std::pair<int, int>> vertex) {
    calls_ = calls;
    vertex_ = vertex;
    shown_ = true;
    if (layer_.Width() == 0) {
        SetRatio(ratio_); // the layer's pixels, made when first needed
        return;
    }
    const PixelRect before = painted_;
    Clear();
    Paint();
    changed_ = before.United(painted_);
}

void PreviewLayer::Hide() {
    calls_.clear();
    vertex_.reset();
    shown_ = false;
    changed_ = painted_;
    Clear();
}

void PreviewLayer::Clear() {
    for (int y = painted_.top; y < painted_.bottom; ++y) {
        std::fill_n(layer_.Pixels() + std::size_t(y) * layer_.Width() + painted_.left,
                    painted_.right - painted_.left, 0u);
    }
    painted_ = {};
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
    PreviewPen pen(scaled);
    Replay(calls_, pen);
    if (vertex_) {
        const auto [column, row] = *vertex_;
        scaled.SetPenColor(PreviewMarkColor);
        scaled.SetPenWidth(1);
        scaled.MoveTo(column - PreviewMarkReach, row);
        scaled.LineTo(column + PreviewMarkReach + 1, row);
        scaled.MoveTo(column, row - PreviewMarkReach);
        scaled.LineTo(column, row + PreviewMarkReach + 1);
    }
    painted_ = layer_.TakeDirty();
}

void PreviewLayer::PaintOver(std::uint32_t* pixels) const {
    const int width = layer_.Width();
    for (int y = painted_.top; y < painted_.bottom; ++y) {
        const std::uint32_t* from = layer_.Pixels() + std::size_t(y) * width;
        std::uint32_t* to = pixels + std::size_t(y) * width;
        for (int x = painted_.left; x < painted_.right; ++x) {
            if (from[x] != 0) {
                to[x] = from[x];
            }
        }
    }
}
