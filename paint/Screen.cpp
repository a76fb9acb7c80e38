#include "Screen.h"

#include "Geometry.h"
#include "ScreenMarks.h"
#include "VectorPicture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t Black = PixelCanvas::Value(clBlack);

// The letters of a UTF-8 text: its bytes but those that continue a letter.
int Letters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

PixelRect Intersected(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

Screen::Screen(int width, int height, int originX, int originY)
    : originX_(originX), originY_(originY), picture_(width, height, originX, originY),
      preview_(width, height, originX, originY) {}

void Screen::SetRatio(double ratio, int deviceWidth, int deviceHeight) {
    picture_.SetRatio(ratio, deviceWidth, deviceHeight);
    preview_.SetRatio(picture_.Ratio(), DeviceWidth(), DeviceHeight());
    preview_.TakeChanged();
    picture_.Device().TakeDirty();
    placed_ = false;
    PlaceLabel();
    changed_ = {0, 0, DeviceWidth(), DeviceHeight()};
}

std::vector<Screen::Mark> Screen::Marks() const {
    std::vector<Mark> marks;
    if (!HasPixels()) {
        return marks;
    }
    // The marks stand on the picture of the plot area, wherever it lies in this picture.
    const double ratio = Ratio();
    const int top = static_cast<int>(std::lround((PictureTop - originY_) * ratio));
    const int left = static_cast<int>(std::lround(-originX_ * ratio));
    const int width = static_cast<int>(std::lround(PictureWidth * ratio));
    const int height =
        static_cast<int>(std::lround((PictureTop - originY_ + PictureHeight) * ratio)) - top;
    for (const ScreenMark& mark :
         ScreenMarks(focused_ ? marker_ : -1, focused_, width, height, ratio)) {
        marks.push_back({{left + mark.left, top + mark.top, left + mark.left + mark.width,
                          top + mark.top + mark.height},
                         PixelCanvas::Value(mark.color)});
    }
    return marks;
}

void Screen::MarksChanged(const std::vector<Mark>& before) {
    for (const Mark& mark : before) {
        Changed(mark.rect);
    }
    for (const Mark& mark : Marks()) {
        Changed(mark.rect);
    }
}

void Screen::SetMarker(int column) {
    if (column != marker_) {
        const std::vector<Mark> before = Marks();
        marker_ = column;
        MarksChanged(before);
    }
}

void Screen::SetFocused(bool focused) {
    if (focused != focused_) {
        const std::vector<Mark> before = Marks();
        focused_ = focused;
        MarksChanged(before);
    }
}

void Screen::SetLeastFontPixels(int pixels) {
    if (pixels != leastFont_) {
        leastFont_ = pixels;
        placed_ = false;
    }
}

const std::optional<ScreenLabel>& Screen::PreviewLabel() {
    if (!placed_) {
        PlaceLabel();
    }
    return label_;
}

void Screen::Changed(const PixelRect& rect) {
    if (!rect.Empty()) {
        changed_ = changed_.United(rect);
    }
}

PixelRect Screen::TakeChanged() {
    if (!HasPixels()) {
        return {}; // the first paint shows it all
    }
    const PixelRect drawn = picture_.Device().TakeDirty();
    const PixelRect previewed = preview_.TakeChanged();
    Changed(drawn);
    Changed(previewed);
    if (!drawn.Empty() || !previewed.Empty()) {
        placed_ = false; // what the label must stay clear of has changed
    }
    if (!placed_) {
        PlaceLabel();
    }
    // A label is written whole or not at all: a view that writes it over what it had written
    // would write it bolder.
    if (label_ && !Intersected(changed_, label_->box).Empty()) {
        Changed(label_->box);
    }
    const PixelRect changed = Intersected(changed_, {0, 0, DeviceWidth(), DeviceHeight()});
    changed_ = {};
    return changed.Empty() ? PixelRect{} : changed;
}

bool Screen::Free(const PixelRect& box) const {
    const PixelCanvas& picture = picture_.Device();
    const PixelCanvas& layer = preview_.Layer();
    const bool layered = layer.Width() == picture.Width() && layer.Height() == picture.Height();
    for (int y = box.top; y < box.bottom; ++y) {
        const std::size_t row = std::size_t(y) * picture.Width();
        for (int x = box.left; x < box.right; ++x) {
            if (picture.Pixels()[row + x] != Black || (layered && layer.Pixels()[row + x] != 0)) {
                return false;
            }
        }
    }
    return true;
}

void Screen::PlaceLabel() {
    placed_ = true;
    const std::optional<ScreenLabel> before = label_;
    label_.reset();
    const auto& vertex = preview_.Vertex();
    if (HasPixels() && preview_.Shown() && vertex) {
        const double ratio = Ratio();
        const auto device = [&](double pixels) { return static_cast<int>(std::lround(pixels)); };
        const int font = std::max(device(LabelFontPixels * ratio), leastFont_);
        // Room for the text in any of the fonts that views write it in, and a line's height.
        const int width = device(Letters(vertex->text) * 0.64 * font) + 2;
        const int height = device(font * 1.4);
        const int gap = device((PreviewMarkReach + 3) * ratio);
        const int x = device((vertex->column - originX_ + 0.5) * ratio);
        const int y = device((vertex->row - originY_ + 0.5) * ratio);
        // Inside the frame of the plot area.
        const PixelRect room{device((Geometry::PlotLeft + 2 - originX_) * ratio),
                             device((Geometry::PlotTop + 2 - originY_) * ratio),
                             device((Geometry::PlotRight - 2 - originX_) * ratio),
                             device((Geometry::PlotBottom - 2 - originY_) * ratio)};
        // Left of the vertex no curve goes, for the curve runs rightwards from it: beside the
        // cross, above it or below it; else to the right, on the side the curve leaves free.
        const int middle =
            std::clamp(y - height / 2, room.top, std::max(room.top, room.bottom - height));
        const int above = y - gap - height, below = y + gap;
        struct Place {
            PixelRect box;
            bool right;
        };
        const int left = x - gap - width, rightward = x + gap;
        const Place places[] = {
            {{left, middle, x - gap, middle + height}, true},
            {{left, above, x - gap, above + height}, true},
            {{left, below, x - gap, below + height}, true},
            {{rightward, vertex->rising ? below : above, rightward + width,
              (vertex->rising ? below : above) + height},
             false},
            {{rightward, vertex->rising ? above : below, rightward + width,
              (vertex->rising ? above : below) + height},
             false},
        };
        const Place* chosen = nullptr;
        for (const Place& place : places) {
            if (Inside(place.box, room) && Free(place.box)) {
                chosen = &place;
                break;
            }
        }
        for (const Place& place : places) { // where nothing is free, where it fits
            if (!chosen && Inside(place.box, room)) {
                chosen = &place;
            }
        }
        const Place fallback{{room.left, middle, room.left + width, middle + height}, false};
        if (!chosen) {
            chosen = &fallback;
        }
        label_ = ScreenLabel{vertex->text, chosen->box, font, chosen->right, PreviewMarkColor};
    }
    if (label_ != before) {
        if (before) {
            Changed(before->box);
        }
        if (label_) {
            Changed(label_->box);
        }
    }
}

void Screen::Compose(PixelRect rect, std::uint32_t* out, std::size_t stride) const {
    const PixelCanvas& picture = picture_.Device();
    const PixelCanvas& layer = preview_.Layer();
    const PixelRect clipped = Intersected(rect, {0, 0, picture.Width(), picture.Height()});
    if (clipped.Empty()) {
        return;
    }
    const bool layered =
        preview_.Shown() && layer.Width() == picture.Width() && layer.Height() == picture.Height();
    const std::size_t across = std::size_t(clipped.right - clipped.left);
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const std::size_t row = std::size_t(y) * picture.Width() + clipped.left;
        std::uint32_t* to = out + std::size_t(y - rect.top) * stride + (clipped.left - rect.left);
        std::copy_n(picture.Pixels() + row, across, to);
        if (layered) {
            const std::uint32_t* over = layer.Pixels() + row;
            for (std::size_t x = 0; x < across; ++x) {
                if (over[x] != 0) {
                    to[x] = over[x];
                }
            }
        }
    }
    for (const Mark& mark : Marks()) {
        const PixelRect shown = Intersected(mark.rect, clipped);
        for (int y = shown.top; y < shown.bottom; ++y) {
            std::fill_n(out + std::size_t(y - rect.top) * stride + (shown.left - rect.left),
                        shown.right - shown.left, mark.value);
        }
    }
}
