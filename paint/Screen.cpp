#include "Screen.h"

#include "Geometry.h"
#include "Numerals.h"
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
      preview_(width, height, originX, originY),
      parent_(width, height, originX, originY, ParentColor),
      matching_(width, height, originX, originY, MatchColor),
      target_(width, height, originX, originY, TargetColor) {}

void Screen::SetRatio(double ratio, int deviceWidth, int deviceHeight) {
    picture_.SetRatio(ratio, deviceWidth, deviceHeight);
    preview_.SetRatio(picture_.Ratio(), DeviceWidth(), DeviceHeight());
    preview_.TakeChanged();
    for (PreviewLayer* layer : {&parent_, &matching_, &target_}) {
        layer->SetRatio(picture_.Ratio(), DeviceWidth(), DeviceHeight());
        layer->TakeChanged();
    }
    picture_.Device().TakeDirty();
    PaintGuides();
    PlacePoints();
    placed_ = false;
    PlaceLabel();
    changed_ = {0, 0, DeviceWidth(), DeviceHeight()};
}

void Screen::SetGuides(const Guides& guides) {
    if (guides != guides_) {
        guides_ = guides;
        PaintGuides();
    }
}

void Screen::PaintGuides() {
    if (!HasPixels() || !guides_.Shown()) {
        guideLayer_ = PixelCanvas(0, 0);
    } else {
        if (guideLayer_.Width() != DeviceWidth() || guideLayer_.Height() != DeviceHeight()) {
            guideLayer_ = PixelCanvas(DeviceWidth(), DeviceHeight());
        }
        std::fill_n(guideLayer_.Pixels(), std::size_t(DeviceWidth()) * DeviceHeight(), 0u);
        // The numbers scaled as the picture is, or larger where the text beside the plot area
        // is larger than the window's.
        const double ratio = Ratio();
        ::PaintGuides(guides_, guideLayer_, ratio,
                      std::max(1.0, leastFont_ / (LabelFontPixels * ratio)), originX_, originY_);
    }
    placed_ = false;
    Changed({0, 0, DeviceWidth(), DeviceHeight()});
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
    if (focused_ && marker_ >= 0 && !markerLabel_.empty()) {
        // On black, at the top of the plot area, right of the mark where it fits, else left
        // of it; in the numbers' font, and never smaller than the text beside the plot area.
        const auto device = [&](double pixels) { return static_cast<int>(std::lround(pixels)); };
        const double cell = std::max(1.0, leastFont_ / (LabelFontPixels * ratio)) * ratio;
        const int pad = device(2 * ratio), gap = device(3 * ratio);
        const int boxWidth = device(Numerals::WidthOf(markerLabel_) * cell) + 2 * pad;
        const int boxHeight = device((Numerals::Height + Numerals::Descent) * cell) + 2 * pad;
        const int mark = left + static_cast<int>(std::floor(marker_ * ratio));
        int boxLeft = mark + std::max(1, device(ratio)) + gap;
        if (boxLeft + boxWidth > left + width - device((FocusRingWidth + 2) * ratio)) {
            boxLeft = mark - gap - boxWidth;
        }
        const int boxTop = top + device((FocusRingWidth + 3) * ratio);
        marks.push_back({{boxLeft, boxTop, boxLeft + boxWidth, boxTop + boxHeight}, Black});
        for (const Numerals::Square& square :
             Numerals::SquaresOf(markerLabel_, boxLeft + pad, boxTop + pad, cell)) {
            marks.push_back(
                {{square.left, square.top, square.left + square.side, square.top + square.side},
                 PixelCanvas::Value(MarkerColor)});
        }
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

void Screen::SetMarkerLabel(const std::string& text) {
    if (text != markerLabel_) {
        const std::vector<Mark> before = Marks();
        markerLabel_ = text;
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
        if (guides_.numbers) {
            PaintGuides();
        }
        PlacePoints();
    }
}

void Screen::SetPoints(const std::vector<ScreenPoint>& points) {
    points_ = points;
    PlacePoints(); // anew also for the same points: what their texts must stay clear of changes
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
    const PixelRect parented =
        parent_.TakeChanged().United(matching_.TakeChanged()).United(target_.TakeChanged());
    Changed(drawn);
    Changed(previewed);
    Changed(parented);
    if (!drawn.Empty() || !previewed.Empty() || !parented.Empty()) {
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
    if (std::any_of(pointBoxes_.begin(), pointBoxes_.end(),
                    [&](const PixelRect& taken) { return !Intersected(box, taken).Empty(); })) {
        return false;
    }
    const PixelCanvas& picture = picture_.Device();
    const PixelCanvas& layer = preview_.Layer();
    const bool layered = layer.Width() == picture.Width() && layer.Height() == picture.Height();
    const bool guided = guideLayer_.Width() == picture.Width();
    const std::vector<const PixelCanvas*> under = Beneath();
    constexpr std::uint32_t Number = PixelCanvas::Value(NumberColor);
    for (int y = box.top; y < box.bottom; ++y) {
        const std::size_t row = std::size_t(y) * picture.Width();
        for (int x = box.left; x < box.right; ++x) {
            if (picture.Pixels()[row + x] != Black || (layered && layer.Pixels()[row + x] != 0) ||
                std::any_of(
                    under.begin(), under.end(),
                    [&](const PixelCanvas* beneath) { return beneath->Pixels()[row + x] != 0; }) ||
                (guided && guideLayer_.Pixels()[row + x] == Number)) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// A place for a label: its box, and whether the text stands against its right edge.
struct LabelPlace {
    PixelRect box;
    bool right;
};

// The places for a label `width` x `height` beside a vertex at (x, y), `gap` from it, in order:
// left of the vertex no curve goes, for the curve runs rightwards from it: beside the cross
// (kept within the room's rows), above it or below it; else to the right, first on the side
// that a rising (or falling) curve leaves free.
std::vector<LabelPlace> LabelPlaces(int x, int y, int width, int height, int gap, bool rising,
                                    const PixelRect& room) {
    const int middle =
        std::clamp(y - height / 2, room.top, std::max(room.top, room.bottom - height));
    const int above = y - gap - height, below = y + gap;
    const int left = x - gap - width, right = x + gap;
    const auto box = [&](int column, int row) {
        return PixelRect{column, row, column + width, row + height};
    };
    return {{box(left, middle), true},
            {box(left, above), true},
            {box(left, below), true},
            {box(right, rising ? below : above), false},
            {box(right, rising ? above : below), false}};
}

} // namespace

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
        const PixelRect room = Room();
        const auto places =
            LabelPlaces(device((vertex->column - originX_ + 0.5) * ratio),
                        device((vertex->row - originY_ + 0.5) * ratio), width, height,
                        device((PreviewMarkReach + 3) * ratio), vertex->rising, room);
        const auto fits = [&](const LabelPlace& place) { return Inside(place.box, room); };
        // The first that fits on black alone; where none does, the first that fits; else the
        // room's left edge.
        auto chosen = std::find_if(places.begin(), places.end(), [&](const LabelPlace& place) {
            return fits(place) && Free(place.box);
        });
        if (chosen == places.end()) {
            chosen = std::find_if(places.begin(), places.end(), fits);
        }
        const LabelPlace place = chosen != places.end()
                                     ? *chosen
                                     : LabelPlace{{room.left, places[0].box.top, room.left + width,
                                                   places[0].box.top + height},
                                                  false};
        label_ = ScreenLabel{vertex->text, place.box, font, place.right, PreviewMarkColor};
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

std::vector<const PixelCanvas*> Screen::Beneath() const {
    std::vector<const PixelCanvas*> layers;
    for (const PreviewLayer* layer : {&target_, &matching_, &parent_}) {
        const PixelCanvas& pixels = layer->Layer();
        if (layer->Shown() && pixels.Width() == DeviceWidth() &&
            pixels.Height() == DeviceHeight()) {
            layers.push_back(&pixels);
        }
    }
    return layers;
}

PixelRect Screen::Room() const {
    const double ratio = Ratio();
    const auto device = [&](double pixels) { return static_cast<int>(std::lround(pixels)); };
    return {device((Geometry::PlotLeft + 2 - originX_) * ratio),
            device((Geometry::PlotTop + 2 - originY_) * ratio),
            device((Geometry::PlotRight - 2 - originX_) * ratio),
            device((Geometry::PlotBottom - 2 - originY_) * ratio)};
}

void Screen::PlacePoints() {
    const std::vector<Mark> before = std::move(pointMarks_);
    pointMarks_.clear();
    pointBoxes_.clear();
    if (HasPixels()) {
        const double ratio = Ratio();
        const auto device = [&](double pixels) { return static_cast<int>(std::lround(pixels)); };
        const double cell = std::max(1.0, leastFont_ / (LabelFontPixels * ratio)) * ratio;
        const int pad = device(ratio);
        const PixelRect room = Room();
        // The rings first, so that no text covers one.
        for (const ScreenPoint& point : points_) {
            if (!point.ringed) {
                continue;
            }
            const std::uint32_t Pink = PixelCanvas::Value(point.color);
            const double x = (point.column - originX_ + 0.5) * ratio;
            const double y = (point.row - originY_ + 0.5) * ratio;
            const double radius = PointRingRadius * ratio, width = std::max(1.0, std::round(ratio));
            for (const ScreenMark& ring : RingMarks(x, y, radius, width)) {
                pointMarks_.push_back(
                    {{ring.left, ring.top, ring.left + ring.width, ring.top + ring.height}, Pink});
            }
            const int reach = device(radius + width);
            pointBoxes_.push_back({device(x) - reach, device(y) - reach, device(x) + reach + 1,
                                   device(y) + reach + 1});
        }
        for (const ScreenPoint& point : points_) {
            if (point.text.empty()) {
                continue;
            }
            const int textWidth = device(Numerals::WidthOf(point.text) * cell);
            const int width = textWidth + 2 * pad;
            const int height = device((Numerals::Height + Numerals::Descent) * cell) + 2 * pad;
            const auto places =
                LabelPlaces(device((point.column - originX_ + 0.5) * ratio),
                            device((point.row - originY_ + 0.5) * ratio), width, height,
                            device((PointRingRadius + 2) * ratio), true, room);
            const auto chosen = std::find_if(places.begin(), places.end(), [&](const auto& place) {
                return Inside(place.box, room) && Free(place.box);
            });
            if (chosen == places.end()) {
                continue; // nowhere free: the ring alone
            }
            pointBoxes_.push_back(chosen->box);
            const int left =
                chosen->right ? chosen->box.right - pad - textWidth : chosen->box.left + pad;
            for (const Numerals::Square& square :
                 Numerals::SquaresOf(point.text, left, chosen->box.top + pad, cell)) {
                pointMarks_.push_back(
                    {{square.left, square.top, square.left + square.side, square.top + square.side},
                     PixelCanvas::Value(point.color)});
            }
        }
    }
    placed_ = false; // the preview's label stays clear of them
    for (const Mark& mark : before) {
        Changed(mark.rect);
    }
    for (const Mark& mark : pointMarks_) {
        Changed(mark.rect);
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
    const bool guided = guideLayer_.Width() == picture.Width();
    const std::vector<const PixelCanvas*> under = Beneath();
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
        for (const PixelCanvas* beneath : under) { // where the plot area is black
            const std::uint32_t* pixels = beneath->Pixels() + row;
            for (std::size_t x = 0; x < across; ++x) {
                if (pixels[x] != 0 && to[x] == Black) {
                    to[x] = pixels[x];
                }
            }
        }
        if (guided) { // beneath everything drawn and previewed: where the plot area is black
            const std::uint32_t* guide = guideLayer_.Pixels() + row;
            for (std::size_t x = 0; x < across; ++x) {
                if (guide[x] != 0 && to[x] == Black) {
                    to[x] = guide[x];
                }
            }
        }
    }
    for (const Mark& mark : pointMarks_) { // where the picture and the preview are black
        const PixelRect shown = Intersected(mark.rect, clipped);
        for (int y = shown.top; y < shown.bottom; ++y) {
            const std::size_t row = std::size_t(y) * picture.Width();
            for (int x = shown.left; x < shown.right; ++x) {
                if (picture.Pixels()[row + x] == Black && !(layered && layer.Pixels()[row + x])) {
                    out[std::size_t(y - rect.top) * stride + (x - rect.left)] = mark.value;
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
