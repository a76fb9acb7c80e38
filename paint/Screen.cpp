/*
 * Stacks the plot area's layers into device pixels and tracks which rectangle of them a view has
 * to copy again. The setters change one piece of state each and add what it touches, old place and
 * new, to `changed_`; TakeChanged adds what the picture and the layers report, settles the label
 * and hands the rectangle out. Compose then rebuilds any rectangle from the layers without
 * changing them, so it can be asked for the same pixels repeatedly. Nothing is shown until
 * SetRatio has given the picture device pixels.
 */
#include "Screen.h"

#include "Geometry.h"
#include "Numerals.h"
#include "ScreenMarks.h"
#include "VectorPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// Opaque black, which differs from the 0 that marks a clear pixel in a layer; the tests below rely
// on the two being distinct.
constexpr std::uint32_t Black = PixelCanvas::Value(clBlack);
constexpr std::uint32_t DrawnCurve = PixelCanvas::Value(clLime); // as "Kresli" traces a curve

// The pixels of a layer beneath (`pixels`, 0 where it is clear) shown where `to` is black,
// `across` of them.
inline void UnderBlack(const std::uint32_t* pixels, std::uint32_t* to, std::size_t across) {
    // A pixel coloured here is no longer black, so a later call leaves it alone: of several
    // layers, the one passed first ends up on top.
    for (std::size_t x = 0; x < across; ++x) {
        if (pixels[x] != 0 && to[x] == Black) {
            to[x] = pixels[x];
        }
    }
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
    // The layers take the ratio and size that the picture settled on, not the arguments, since
    // Compose and Beneath use a layer only where its size equals the picture's.
    preview_.SetRatio(picture_.Ratio(), DeviceWidth(), DeviceHeight());
    // What the layers and the picture report here is dropped, because the whole device is marked
    // changed at the end anyway.
    preview_.TakeChanged();
    for (PreviewLayer* layer : {&parent_, &matching_, &target_}) {
        layer->SetRatio(picture_.Ratio(), DeviceWidth(), DeviceHeight());
        layer->TakeChanged();
    }
    picture_.Device().TakeDirty();
    // The order matters: a point's text avoids the guides' numbers, so these are painted first,
    // and the preview's label avoids the points' rings and texts, so it is placed last.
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
    // With nothing to show the layer shrinks to no pixels, and its width then fails the test by
    // which Compose and Free decide whether to read it.
    if (!HasPixels() || !guides_.Shown()) {
        guideLayer_ = PixelCanvas(0, 0);
    } else {
        if (guideLayer_.Width() != DeviceWidth() || guideLayer_.Height() != DeviceHeight()) {
            guideLayer_ = PixelCanvas(DeviceWidth(), DeviceHeight());
        }
        // A layer of the right size is reused, so the old guides must be cleared to 0 or they
        // would show through beside the new ones.
        std::fill_n(guideLayer_.Pixels(), std::size_t(DeviceWidth()) * DeviceHeight(), 0u);
        // The numbers scaled as the picture is, or larger where the text beside the plot area
        // is larger than the window's.
        const double ratio = Ratio();
        ::PaintGuides(guides_, guideLayer_, ratio,
                      std::max(1.0, leastFont_ / (LabelFontPixels * ratio)), originX_, originY_);
    }
    // The label keeps clear of the guides' numbers, so new guides can make its place unsuitable.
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
    // Both edges are rounded and then subtracted, so the bottom lies where the scaled edge rounds
    // to. With a top at 3, a height of 5 and ratio 1.5 the edges are 5 and 12, so the height is 7;
    // rounding 7.5 by itself would give 8 and reach one row too far.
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
        // Device pixels to one unit of the numerals. At ratio 2 the usual font is 22 device pixels
        // high; a least font of 33 enlarges it 1.5 times, giving a cell of 3, while a least font
        // of 22 or less leaves it at 2.
        const double cell = std::max(1.0, leastFont_ / (LabelFontPixels * ratio)) * ratio;
        const int pad = device(2 * ratio), gap = device(3 * ratio);
        const int boxWidth = device(Numerals::WidthOf(markerLabel_) * cell) + 2 * pad;
        const int boxHeight = device((Numerals::Height + Numerals::Descent) * cell) + 2 * pad;
        // The first device column of the marked pixel: column 5 at ratio 1.5 starts at 7 from the
        // plot area's left. The box then starts after the mark's 2 columns and a gap of 5, at 14.
        const int mark = left + static_cast<int>(std::floor(marker_ * ratio));
        int boxLeft = mark + std::max(1, device(ratio)) + gap;
        if (boxLeft + boxWidth > left + width - device((FocusRingWidth + 2) * ratio)) {
            boxLeft = mark - gap - boxWidth;
        }
        const int boxTop = top + device((FocusRingWidth + 3) * ratio);
        // The black box goes in before its squares, since Compose fills the marks in this order
        // and a later one covers an earlier one.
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

// Marks() works from the current fields, so a caller must collect `before` ahead of its
// assignment; taken afterwards, the old mark's pixels would not be reported and would stay on the
// view.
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
        // Of the guides only the numbers depend on the font; they are repainted before the points
        // are placed, whose texts must avoid them at their new size.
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
    // Placing is put off until someone asks, so several changes in a row cost one search for a
    // free place.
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
    // These are added before the label is placed, and PlaceLabel itself adds the old and the new
    // box when the label moves, so the test below sees the complete change.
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
    if (label_ && !changed_.Intersected(label_->box).Empty()) {
        // For example, a change of {0, 0, 10, 10} that touches a label at {8, 8, 30, 20} grows to
        // {0, 0, 30, 20}.
        Changed(label_->box);
    }
    // Marks and boxes may reach beyond the device, so the result is cut to it before a view uses
    // it.
    const PixelRect changed = changed_.Intersected({0, 0, DeviceWidth(), DeviceHeight()});
    changed_ = {};
    return changed.Empty() ? PixelRect{} : changed;
}

std::vector<const PixelCanvas*> Screen::Beneath() const {
    std::vector<const PixelCanvas*> layers;
    // Topmost first, as UnderBlack lets the first layer win. The size test keeps Compose and Free,
    // which index a layer by the picture's rows, within its pixels.
    for (const PreviewLayer* layer : {&target_, &matching_, &parent_}) {
        const PixelCanvas& pixels = layer->Layer();
        if (layer->Shown() && pixels.Width() == DeviceWidth() &&
            pixels.Height() == DeviceHeight()) {
            layers.push_back(&pixels);
        }
    }
    return layers;
}

// `out` is addressed from the corner of `rect`, not of the clipped part: for a rect starting at
// column -2 the first value written in a row is the third. Values outside the picture are left as
// they were.
void Screen::Compose(PixelRect rect, std::uint32_t* out, std::size_t stride) const {
    const PixelCanvas& picture = picture_.Device();
    const PixelCanvas& layer = preview_.Layer();
    const PixelRect clipped = rect.Intersected({0, 0, picture.Width(), picture.Height()});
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
        if (layered) { // over the picture, but for the curves drawn
            const std::uint32_t* over = layer.Pixels() + row;
            for (std::size_t x = 0; x < across; ++x) {
                // The preview covers everything but lime, which keeps the drawn curves in front of
                // it; the colour alone decides this.
                if (over[x] != 0 && to[x] != DrawnCurve) {
                    to[x] = over[x];
                }
            }
        }
        for (const PixelCanvas* beneath : under) { // where the plot area is black
            UnderBlack(beneath->Pixels() + row, to, across);
        }
        if (guided) { // beneath everything drawn and previewed: where the plot area is black
            UnderBlack(guideLayer_.Pixels() + row, to, across);
        }
    }
    for (const Mark& mark : pointMarks_) { // where the picture and the preview are black
        const PixelRect shown = mark.rect.Intersected(clipped);
        for (int y = shown.top; y < shown.bottom; ++y) {
            const std::size_t row = std::size_t(y) * picture.Width();
            for (int x = shown.left; x < shown.right; ++x) {
                // The picture and the preview are tested rather than `out`, which may already hold
                // a guide or a layer from beneath here; testing `out` would break the rings
                // wherever they cross a grid line.
                if (picture.Pixels()[row + x] == Black && !(layered && layer.Pixels()[row + x])) {
                    out[std::size_t(y - rect.top) * stride + (x - rect.left)] = mark.value;
                }
            }
        }
    }
    // The marks go last and cover whatever is there, with no test for black, so the explored point
    // stays visible across a curve.
    for (const Mark& mark : Marks()) {
        const PixelRect shown = mark.rect.Intersected(clipped);
        for (int y = shown.top; y < shown.bottom; ++y) {
            std::fill_n(out + std::size_t(y - rect.top) * stride + (shown.left - rect.left),
                        shown.right - shown.left, mark.value);
        }
    }
}
