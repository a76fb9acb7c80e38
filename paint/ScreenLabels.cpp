// Where the screen's labels and points go: the preview's vertex label beside its cross, clear of
// the curves, the axes and the frame; the rings round the points of interest, and their
// coordinates where they find room.
#include "Screen.h"

#include "Geometry.h"
#include "Numerals.h"
#include "ScreenMarks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t Black = PixelCanvas::Value(clBlack);

} // namespace

bool Screen::Free(const PixelRect& box) const {
    if (std::any_of(pointBoxes_.begin(), pointBoxes_.end(),
                    [&](const PixelRect& taken) { return !box.Intersected(taken).Empty(); })) {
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

// The letters of a UTF-8 text: its bytes but those that continue a letter.
int Letters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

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

// Where a point's text goes where no place beside it is free: the places as near as the text's
// own height allows, in half its height at a time up and down, left of the point then right
// of it, then a column further out, out to `reach` device pixels.
std::vector<LabelPlace> NearPlaces(int x, int y, int width, int height, int gap, int reach) {
    std::vector<LabelPlace> places;
    const int step = std::max(1, height / 2);
    for (int out = 0; out <= reach; out += width) {
        for (int down = step; down <= reach; down += step) {
            for (const int row : {y - height / 2 - down, y - height / 2 + down}) {
                places.push_back({{x - gap - width - out, row, x - gap - out, row + height}, true});
                places.push_back(
                    {{x + gap + out, row, x + gap + out + width, row + height}, false});
            }
        }
    }
    return places;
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
        const auto fits = [&](const LabelPlace& place) { return place.box.Within(room); };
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
    placedTexts_.clear();
    if (HasPixels()) {
        PlaceRings(); // first, so that no text covers one
        PlacePointTexts();
    }
    placed_ = false; // the preview's label stays clear of them
    for (const Mark& mark : before) {
        Changed(mark.rect);
    }
    for (const Mark& mark : pointMarks_) {
        Changed(mark.rect);
    }
}

void Screen::PlaceRings() {
    const double ratio = Ratio();
    const auto device = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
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
        pointBoxes_.push_back(
            {device(x) - reach, device(y) - reach, device(x) + reach + 1, device(y) + reach + 1});
    }
}

void Screen::PlacePointTexts() {
    const double ratio = Ratio();
    const auto device = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const double cell = std::max(1.0, leastFont_ / (LabelFontPixels * ratio)) * ratio;
    const int pad = device(ratio);
    const PixelRect room = Room();
    for (const ScreenPoint& point : points_) {
        if (point.text.empty()) {
            continue;
        }
        const int textWidth = device(Numerals::WidthOf(point.text) * cell);
        const int width = textWidth + 2 * pad;
        const int height = device((Numerals::Height + Numerals::Descent) * cell) + 2 * pad;
        const int x = device((point.column - originX_ + 0.5) * ratio);
        const int y = device((point.row - originY_ + 0.5) * ratio);
        const int gap = device((PointRingRadius + 2) * ratio);
        std::vector<LabelPlace> places = LabelPlaces(x, y, width, height, gap, true, room);
        const std::vector<LabelPlace> near = NearPlaces(x, y, width, height, gap, 4 * height);
        places.insert(places.end(), near.begin(), near.end());
        const auto chosen = std::find_if(places.begin(), places.end(), [&](const auto& place) {
            return place.box.Within(room) && Free(place.box);
        });
        if (chosen == places.end()) {
            continue; // nowhere free near it: the ring alone
        }
        pointBoxes_.push_back(chosen->box);
        placedTexts_.push_back({point.text, chosen->box});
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
