#pragma once

#include "DevicePicture.h"
#include "Guides.h"
#include "PreviewLayer.h"
#include "ScreenMarks.h"

#include <cstdint>
#include <optional>
#include <string>

// The font size of labels on the plot area, in pixels of the picture: the window's 11 px.
constexpr int LabelFontPixels = 11;

// A label over the plot area as the screen places it, in device pixels: a view writes `text`
// in its own font, `fontPixels` high, in `color`, in the middle of `box` from top to bottom,
// against the box's right edge (`right`) or its left.
struct ScreenLabel {
    std::string text;
    PixelRect box;
    int fontPixels;
    bool right;
    Color color;
    friend bool operator==(const ScreenLabel&, const ScreenLabel&) = default;
};

// A curve's point of interest marked on screen: its pixel of the picture, and its coordinates
// ("[−2; −2]") to write beside it, or none (the preview's vertex, which its label names); or,
// not `ringed`, a text alone beside a pixel (a curve's number where it leaves the plot area).
struct ScreenPoint {
    int column, row;
    std::string text;
    bool ringed = true;
    Color color = PointColor;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// What the plot area shows on screen, at the display's resolution, in one order: the picture
// (every call of the commands, painted on device pixels), the preview's layer over it but
// beneath the curves drawn (lime, as "Kresli" draws them), and over both the marks of the
// screen alone: the rings of the points of interest, the point
// explored and the focus ring. The guides (numbers on the axes, a grid, the parent curve, a
// task's target) show beneath all of these, where the picture is black. Labels are placed here
// and written by each view in its font. A view copies what Compose gives within what
// TakeChanged says changed. Pictures copied, saved or printed hold the picture with the
// guides that are on (a task's target never), and nothing of the preview or the marks.
class Screen {
  public:
    // The picture `width` x `height` pixels, whose pixel (originX, originY) is the device's top
    // left: the window's client area, or the page's plot area. It has no device pixels until
    // the first SetRatio.
    Screen(int width, int height, int originX = 0, int originY = 0);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The canvas that the commands draw on, the layer that the preview shows on, and the one
    // that shows the parent curve y = x^(2/3), beneath the drawing and the preview where they
    // are black, over the guides.
    DevicePicture& Picture() { return picture_; }
    PreviewLayer& Preview() { return preview_; }
    PreviewLayer& Parent() { return parent_; }
    // The parent's whole points and their images on a curve, marked and joined by arrows, over
    // the parent curve.
    PreviewLayer& Matching() { return matching_; }
    // The target curve of a practice task, beneath the drawing, over the parent curve.
    PreviewLayer& Target() { return target_; }

    // The screen at `ratio` device pixels to the pixel, on the device size that the display
    // gives it (0: the picture's size times the ratio): everything painted again.
    void SetRatio(double ratio, int deviceWidth = 0, int deviceHeight = 0);
    double Ratio() const { return picture_.Ratio(); }
    bool HasPixels() const { return picture_.HasDevice(); }
    int DeviceWidth() const { return picture_.Device().Width(); }
    int DeviceHeight() const { return picture_.Device().Height(); }

    // The point explored, on the picture's `column` (-1: none). Its mark shows while the plot
    // area has the focus, and comes back with it.
    void SetMarker(int column);
    int Marker() const { return marker_; }
    // The point explored's coordinates ("x = 1,24; y = 3,57"), written beside its mark at the
    // top of the plot area while the mark shows; empty for none.
    void SetMarkerLabel(const std::string& text);
    void SetFocused(bool focused);
    // The least font size of labels in device pixels, where the view's own text is larger
    // than the window's (a phone): labels are never smaller than the text beside them.
    void SetLeastFontPixels(int pixels);

    // The numbers and the grid shown, at their scale.
    void SetGuides(const Guides& guides);
    const Guides& GuidesShown() const { return guides_; }

    // The points of interest marked with a ring and their coordinates, over the picture and
    // the preview where they are black, each text where no curve, number or other text goes:
    // beside its point, else as near to it as a free place is.
    void SetPoints(const std::vector<ScreenPoint>& points);
    // The points' texts as they are placed, each with its box in device pixels; a text that
    // found no free place is not among them.
    struct PlacedText {
        std::string text;
        PixelRect box;
    };
    const std::vector<PlacedText>& PlacedTexts() const { return placedTexts_; }

    // The preview's vertex label, where the preview shows one.
    const std::optional<ScreenLabel>& PreviewLabel();

    // The device pixels changed since the last call, labels' boxes included.
    PixelRect TakeChanged();
    // What the screen shows within `rect` (device pixels), as 0xFFRRGGBB values into `out`,
    // rows `stride` values apart, `out` the rect's top left.
    void Compose(PixelRect rect, std::uint32_t* out, std::size_t stride) const;

  private:
    // The marks' rectangles in device pixels.
    struct Mark {
        PixelRect rect;
        std::uint32_t value;
    };
    std::vector<Mark> Marks() const;
    // Where the marks were, `before` a change, and where they are now, changed.
    void MarksChanged(const std::vector<Mark>& before);
    // Places the preview's label anew where the picture or the layer changed.
    void PlaceLabel();
    // The layers shown beneath the drawing, where it is black: the target over the matching
    // points over the parent curve.
    std::vector<const PixelCanvas*> Beneath() const;
    // The device pixels inside the plot area's frame, where labels may stand.
    PixelRect Room() const;
    // Whether every device pixel of `box` is the plot area's black, the layer's too, and clear
    // of the points' rings and texts.
    bool Free(const PixelRect& box) const;
    void Changed(const PixelRect& rect);
    // The guides painted anew at the screen's resolution and font, all shown again.
    void PaintGuides();
    // The points' rings and texts placed anew, at the screen's resolution and font: the rings,
    // then each text where a free place is.
    void PlacePoints();
    void PlaceRings();
    void PlacePointTexts();

    int originX_, originY_;
    DevicePicture picture_;
    PreviewLayer preview_;
    PreviewLayer parent_;
    PreviewLayer matching_;
    PreviewLayer target_;
    int marker_ = -1;
    std::string markerLabel_;
    bool focused_ = false;
    int leastFont_ = 0;
    Guides guides_;
    PixelCanvas guideLayer_{0, 0}; // 0 where the guides show nothing; no pixels while off
    std::vector<ScreenPoint> points_;
    std::vector<Mark> pointMarks_;      // their rings and texts, in device pixels
    std::vector<PixelRect> pointBoxes_; // the rings' and the texts' boxes
    std::vector<PlacedText> placedTexts_;
    std::optional<ScreenLabel> label_;
    bool placed_ = true; // the label is placed for what the screen shows now
    PixelRect changed_;
};
