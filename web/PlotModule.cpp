// The web page's plot: the core's commands on a drawing surface of pixels, painted twice, as
// the desktop's surface (whose plot area is the picture that is copied and saved) and at the
// display's resolution (what the page shows). The page calls these functions and shows the
// RGBA pixels they leave in the module's memory.
#include "DevicePicture.h"
#include "EntryStep.h"
#include "PictureFiles.h"
#include "PixelCanvas.h"
#include "PlotDocument.h"
#include "PrintedPlot.h"
#include "ScreenMarks.h"
#include "Texts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

PixelCanvas Surface(Geometry::ClientWidth, Geometry::PlotBottom);
DevicePicture Device(PictureWidth, PictureHeight, 0, PictureTop);
std::vector<std::uint8_t> PictureRgba, DeviceRgba, PrintRgba;
PixelCanvas Printed(1, 1);
std::string Message, Explanation, Svg, Fragment, SheetLine;
int RejectedField = -1;

// The sound for the page to play through Web Audio: the curves' (PlotCurvesSound) or the tone
// of the column explored, which the listener hands to its output.
std::vector<std::int16_t> SoundSamples;
class PageOutput : public SoundOutput {
  public:
    bool Play(std::vector<std::int16_t> samples) override {
        SoundSamples = std::move(samples);
        return true;
    }
    void Stop() override { SoundSamples.clear(); }
    bool Playing() const override { return false; } // the page knows, not the module
};
PlotState Plot;
// What is drawn: painted on the surface and on the device picture.
PlotDocument Document(Plot, [] { return std::make_unique<PageOutput>(); });
std::string PointText;
EntryTexts LastTexts; // the entries of the curve that the last link's draw ended on
bool HasLastTexts = false;

// What a draw ended in; the page takes the numbers from PlotConstants.
enum DrawResult : int { Drawn = 0, Faulted = 1, Rejected = 2 };

// 0xFFRRGGBB pixels as the bytes R, G, B, A that the page's image data takes.
void ToRgba(const PixelCanvas& canvas, int top, int height, std::vector<std::uint8_t>& rgba) {
    rgba.resize(std::size_t(canvas.Width()) * height * 4);
    std::uint8_t* out = rgba.data();
    const std::uint32_t* in = canvas.Pixels() + std::size_t(top) * canvas.Width();
    for (std::size_t i = 0, n = std::size_t(canvas.Width()) * height; i < n; ++i, out += 4) {
        out[0] = std::uint8_t(in[i] >> 16);
        out[1] = std::uint8_t(in[i] >> 8);
        out[2] = std::uint8_t(in[i]);
        out[3] = 255;
    }
}

// The preview over the device picture, on screen only.
PreviewLayer Layer(PictureWidth, PictureHeight, 0, PictureTop);

// The device picture's RGBA bytes within `rect` made again, the preview's layer over them.
void PublishDevice(PixelRect rect) {
    const PixelCanvas& device = Device.Device();
    const PixelCanvas& layer = Layer.Layer();
    DeviceRgba.resize(std::size_t(device.Width()) * device.Height() * 4);
    const bool over = layer.Width() == device.Width() && layer.Height() == device.Height();
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, device.Width());
    rect.bottom = std::min(rect.bottom, device.Height());
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::size_t row = std::size_t(y) * device.Width();
        std::uint8_t* out = DeviceRgba.data() + (row + rect.left) * 4;
        for (int x = rect.left; x < rect.right; ++x, out += 4) {
            const std::uint32_t shown = over && layer.Pixels()[row + x] != 0
                                            ? layer.Pixels()[row + x]
                                            : device.Pixels()[row + x];
            out[0] = std::uint8_t(shown >> 16);
            out[1] = std::uint8_t(shown >> 8);
            out[2] = std::uint8_t(shown);
            out[3] = 255;
        }
    }
}

void Publish() {
    ToRgba(Surface, PictureTop, PictureHeight, PictureRgba);
    PublishDevice({0, 0, Device.Device().Width(), Device.Device().Height()});
}

// A text as a JSON string.
std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
        }
        json += c;
    }
    return json + "\"";
}

// What a draw ended in, for PlotMessage, PlotExplanation and PlotRejectedField.
int Outcome(const DrawOutcome& outcome) {
    Message = outcome.message;
    Explanation = outcome.explanation;
    RejectedField = outcome.field ? static_cast<int>(*outcome.field) : -1;
    Publish(); // a list may have drawn curves before the entry it rejects
    switch (outcome.kind) {
    case DrawOutcome::Kind::Drawn:
        return Drawn;
    case DrawOutcome::Kind::Faulted:
        return Faulted;
    case DrawOutcome::Kind::Rejected:
        return Rejected;
    }
    return Rejected;
}

[[maybe_unused]] const bool ViewsAdded = [] {
    Document.AddView(Surface);
    Document.AddView(Device);
    Document.AddPreviewLayer(Layer);
    return true;
}();

} // namespace

extern "C" {

// "Parabola" and "Vymaž": the plot area and its axes over whatever was drawn.
EMSCRIPTEN_KEEPALIVE void PlotShowArea() {
    Document.PaintArea();
    Publish();
}

// "Kresli": Drawn; Faulted, a fault ended the draw (PlotMessage and PlotExplanation say which
// and why; what it drew stays); or Rejected, a malformed entry (PlotMessage says which,
// PlotRejectedField gives its index a, b, c, scale = 0..3), and nothing is drawn.
EMSCRIPTEN_KEEPALIVE int PlotDraw(const char* a, const char* b, const char* c, const char* scale) {
    return Outcome(Document.Draw({a, b, c, scale}));
}

// The curves of a link's fragment drawn in turn, as PlotDraw draws each, up to the first that
// is rejected or faults: what the last ended in. Rejected with no field (-1) where a curve
// lacks entries; PlotEntry then gives the texts of the curve it ended on, for the fields.
EMSCRIPTEN_KEEPALIVE int PlotDrawLink(const char* fragment) {
    const CurveList list = CurvesOfFragment(fragment);
    LastTexts = {};
    if (list.curves.empty() && list.problem.empty()) {
        return -1; // no curves: nothing to do
    }
    const DrawOutcome outcome = Document.DrawList(list);
    HasLastTexts = outcome.texts.has_value();
    if (outcome.texts) {
        LastTexts = *outcome.texts;
    }
    return Outcome(outcome);
}

// A text of the curve that PlotDrawLink ended on (field 0..3), or null where it ended before
// any curve.
EMSCRIPTEN_KEEPALIVE const char* PlotEntry(int field) {
    const std::string* texts[] = {&LastTexts.a, &LastTexts.b, &LastTexts.c, &LastTexts.scale};
    return HasLastTexts && field >= 0 && field < 4 ? texts[field]->c_str() : nullptr;
}

// Whether the fragment holds curves for PlotDrawLink.
EMSCRIPTEN_KEEPALIVE int PlotLinkHasCurves(const char* fragment) {
    const CurveList list = CurvesOfFragment(fragment);
    return !list.curves.empty() || !list.problem.empty();
}

// The fragment of the link to the curves drawn whole since the plot area was painted (without
// '#'); empty for none.
EMSCRIPTEN_KEEPALIVE const char* PlotFragment() {
    Fragment = Document.Fragment();
    return Fragment.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* PlotMessage() {
    return Message.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* PlotExplanation() {
    return Explanation.c_str();
}
EMSCRIPTEN_KEEPALIVE int PlotRejectedField() {
    return RejectedField;
}
// The status bar's line (StatusLine): the commands set it; the page tells it what the copies
// and the sharing said, that the plot area lost the focus, and whether sound was heard.
EMSCRIPTEN_KEEPALIVE const char* PlotStatus() {
    return Document.Status().Text().c_str();
}
EMSCRIPTEN_KEEPALIVE void PlotSay(const char* said) {
    Document.Status().Show(said);
}
EMSCRIPTEN_KEEPALIVE void PlotFocusLeft() {
    Document.Status().FocusLeft();
}
EMSCRIPTEN_KEEPALIVE void PlotSoundOutput(int found) {
    Document.Status().SoundOutput(found != 0);
}

// What the plot area shows, for screen readers.
EMSCRIPTEN_KEEPALIVE const char* PlotDescription() {
    return Document.Description().c_str();
}

// The entries of the curves drawn whole since the plot area was painted, a line each.
EMSCRIPTEN_KEEPALIVE int PlotCurveCount() {
    return static_cast<int>(Document.CurveLines().size());
}
EMSCRIPTEN_KEEPALIVE const char* PlotCurveLine(int index) {
    const auto& lines = Document.CurveLines();
    return index >= 0 && std::size_t(index) < lines.size() ? lines[index].c_str() : "";
}

// The same line as the printed sheet shows it.
EMSCRIPTEN_KEEPALIVE const char* PlotSheetLine(int index) {
    SheetLine = Texts::SheetLine(PlotCurveLine(index));
    return SheetLine.c_str();
}

// What the page takes from the plot and the document, as a JSON object: the picture's size,
// PlotDraw's results, the sound's rate, PlotExplore's steps, the texts it shows as they are,
// and the picture file types.
EMSCRIPTEN_KEEPALIVE const char* PlotConstants() {
    static const std::string constants = [] {
        std::string json =
            "{\"pictureWidth\":" + std::to_string(PictureWidth) +
            ",\"pictureHeight\":" + std::to_string(PictureHeight) +
            ",\"drawn\":" + std::to_string(Drawn) + ",\"faulted\":" + std::to_string(Faulted) +
            ",\"rejected\":" + std::to_string(Rejected) +
            ",\"sampleRate\":" + std::to_string(CurveSound::SampleRate) + ",\"steps\":{";
        const std::pair<const char*, CurveSound::Step> steps[] = {
            {"left", CurveSound::Step::Left},
            {"right", CurveSound::Step::Right},
            {"home", CurveSound::Step::Home},
            {"end", CurveSound::Step::End}};
        for (const auto& [name, step] : steps) {
            json += std::string(name == steps[0].first ? "" : ",") + "\"" + name +
                    "\":" + std::to_string(static_cast<int>(step));
        }
        json += "},\"pictureCopied\":" + JsonString(Texts::PictureCopied) +
                ",\"pictureNotCopied\":" + JsonString(Texts::PictureNotCopied) + ",\"fileTypes\":[";
        for (const PictureFileType& type : PictureFileTypes) {
            json += std::string(&type == PictureFileTypes ? "" : ",") +
                    "{\"suffix\":" + JsonString(type.suffix) +
                    ",\"filter\":" + JsonString(type.filter) + "}";
        }
        return json + "]}";
    }();
    return constants.c_str();
}

// The plot area's size in the display's device pixels (457 x 286 at ratio 1): the device
// picture is made again at that resolution from the calls since the plot area was painted.
EMSCRIPTEN_KEEPALIVE void PlotSetDeviceSize(int width, int height) {
    if (width < 1 || height < 1 || width > 16 * PictureWidth || height > 16 * PictureHeight) {
        width = PictureWidth;
        height = PictureHeight;
    }
    Device.SetRatio(double(width) / PictureWidth, width, height);
    Layer.SetRatio(double(width) / PictureWidth, width, height);
    Publish();
}

// The picture of the plot area (457 x 286) and the device picture, as RGBA bytes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PlotPictureRgba() {
    return PictureRgba.data();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PlotDeviceRgba() {
    return DeviceRgba.data();
}
EMSCRIPTEN_KEEPALIVE int PlotDeviceWidth() {
    return Device.Device().Width();
}
EMSCRIPTEN_KEEPALIVE int PlotDeviceHeight() {
    return Device.Device().Height();
}

// The marks the page shows over the device picture (ScreenMarks), `width` x `height` device
// pixels, for the cursor on `column` (-1: none) and, where `focused`, the focus ring: their
// count, then for each its left, top, width, height and colour as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE const int* PlotScreenMarks(int column, int focused, int width, int height) {
    static std::vector<int> marks;
    marks.assign(1, 0);
    for (const ScreenMark& mark :
         ScreenMarks(column, focused != 0, width, height, double(width) / PictureWidth)) {
        const Color c = mark.color;
        marks.insert(marks.end(), {mark.left, mark.top, mark.width, mark.height,
                                   c.red << 16 | c.green << 8 | c.blue});
        ++marks[0];
    }
    return marks.data();
}

// The plot area for the printed sheet, `width` dots wide at `dpi` (PrintedPlot), in the screen's
// colours or (`paper`) the paper sheet's, as RGBA bytes from PlotPrintRgba, PlotPrintHeight
// dots high.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PlotPrintRgba(int width, int dpi, int paper) {
    Printed = PrintedPlot(Document.Calls(), width, dpi > 0 ? dpi : 96,
                          paper ? SheetColors::Paper : SheetColors::Screen);
    ToRgba(Printed, 0, Printed.Height(), PrintRgba);
    return PrintRgba.data();
}
EMSCRIPTEN_KEEPALIVE int PlotPrintHeight() {
    return Printed.Height();
}

// The plot area as an SVG document, described by the curves' lines.
EMSCRIPTEN_KEEPALIVE const char* PlotSvg() {
    Svg = Document.Svg();
    return Svg.c_str();
}

// Whether there is a curve to play and explore since the plot area was painted.
EMSCRIPTEN_KEEPALIVE int PlotHasCurves() {
    return Document.Sound().HasCurves();
}

// The curves' samples (two channels at 44,100 Hz), made for PlotSoundSamples; their count.
EMSCRIPTEN_KEEPALIVE int PlotCurvesSound() {
    SoundSamples = Document.Sound().Samples();
    return static_cast<int>(SoundSamples.size());
}

// Moves the exploring cursor by a step (0 Left, 1 Right, 2 Home, 3 End), or to a column
// (PlotExploreAt): the column, or -1 while there is no curve. PlotSoundSamples then holds the
// column's tone (none where the curve has no point), PlotPointText what a screen reader says.
EMSCRIPTEN_KEEPALIVE int PlotExplore(int step) {
    if (step < 0 || step > 3) {
        return -1;
    }
    const auto point = Document.Explore(static_cast<CurveSound::Step>(step));
    PointText = point ? point->text : "";
    return point ? point->column : -1;
}
EMSCRIPTEN_KEEPALIVE int PlotExploreAt(int column) {
    const auto point = Document.ExploreAt(column);
    PointText = point ? point->text : "";
    return point ? point->column : -1;
}
EMSCRIPTEN_KEEPALIVE const char* PlotPointText() {
    return PointText.c_str();
}
// Puts that point in the status bar's line: `noOutput`, its tone went unheard for want of an
// audio output.
EMSCRIPTEN_KEEPALIVE void PlotShowPoint(int noOutput) {
    Document.Status().ShowPoint(PointText, noOutput != 0);
}

EMSCRIPTEN_KEEPALIVE const std::int16_t* PlotSoundSamples() {
    return SoundSamples.data();
}
EMSCRIPTEN_KEEPALIVE int PlotSoundSampleCount() {
    return static_cast<int>(SoundSamples.size());
}

// "Kresli › Náhled": the preview of four entry texts shown (constants.drawn where it shows a
// curve; .faulted and .rejected where it cannot, PlotStatus saying why), or none.
EMSCRIPTEN_KEEPALIVE int PlotPreview(const char* a, const char* b, const char* c,
                                     const char* scale) {
    Document.ShowPreview({a, b, c, scale});
    PublishDevice(Layer.Changed());
    switch (Document.ShownPreview()->kind) {
    case Preview::Kind::Shown:
        return Drawn;
    case Preview::Kind::Faulted:
        return Faulted;
    case Preview::Kind::Rejected:
        return Rejected;
    }
    return Rejected;
}
EMSCRIPTEN_KEEPALIVE void PlotPreviewOff() {
    Document.HidePreview();
    PublishDevice(Layer.Changed());
}
EMSCRIPTEN_KEEPALIVE int PlotPreviewing() {
    return Document.ShownPreview().has_value();
}
// The vertex's label while the preview's curve is shown: its side (0 left, 1 below right,
// 2 above right; -1: no label), x and y in pixels of the picture (PreviewLabelAt), and its
// colour as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE const int* PlotPreviewLabelPlace() {
    static int place[4];
    const auto& preview = Document.ShownPreview();
    place[0] = -1;
    if (preview && preview->label && Layer.Shown()) {
        place[0] = static_cast<int>(preview->label->side);
        place[1] = preview->label->x;
        place[2] = preview->label->y - PictureTop;
        place[3] = PreviewMarkColor.red << 16 | PreviewMarkColor.green << 8 | PreviewMarkColor.blue;
    }
    return place;
}
EMSCRIPTEN_KEEPALIVE const char* PlotPreviewLabel() {
    const auto& preview = Document.ShownPreview();
    return preview ? preview->vertexText.c_str() : "";
}
// What a screen reader is told of the preview once it rests; empty where it shows no curve.
EMSCRIPTEN_KEEPALIVE const char* PlotPreviewAnnouncement() {
    const auto& preview = Document.ShownPreview();
    return preview ? preview->announcement.c_str() : "";
}

// Up or Down (`up`) in the field `field` (a, b, c, scale = 0..3) on `text`, ten steps where
// `large`: the stepped text (SteppedEntry), or "" where the text is malformed.
EMSCRIPTEN_KEEPALIVE const char* PlotStep(int field, const char* text, int up, int large) {
    static std::string stepped;
    const auto step = field >= 0 && field <= 3
                          ? SteppedEntry(static_cast<Field>(field), text, up != 0, large != 0)
                          : std::nullopt;
    stepped = step.value_or("");
    return stepped.c_str();
}
}
