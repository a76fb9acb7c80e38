// The web page's plot: the core's commands on a drawing surface of pixels, painted twice, as
// the desktop's surface (whose plot area is the picture that is copied and saved) and at the
// display's resolution (what the page shows). The page calls these functions and shows the
// RGBA pixels they leave in the module's memory.
#include "BothCanvases.h"
#include "DevicePicture.h"
#include "Entry.h"
#include "EntryReport.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "Listener.h"
#include "PixelCanvas.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "PrintedPlot.h"
#include "RecordingCanvas.h"
#include "Trace.h"
#include "VectorPicture.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

static_assert(PictureTop == Geometry::PlotTop - 1 && PictureWidth == Geometry::ClientWidth &&
              PictureTop + PictureHeight == Geometry::PlotBottom);

PlotState Plot;
PixelCanvas Surface(Geometry::ClientWidth, Geometry::PlotBottom);
DevicePicture Device(PictureWidth, PictureHeight, 0, PictureTop);
std::vector<std::uint8_t> PictureRgba, DeviceRgba, PrintRgba;
std::vector<CanvasCall> PlotCalls; // the calls since the plot area was painted, for printing
PixelCanvas Printed(1, 1);
std::string Message, Explanation, Shown, Svg;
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
Listener Curves([] { return std::make_unique<PageOutput>(); });
std::string PointText;

// What a draw ended in; app.js names the same numbers.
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

void Publish() {
    ToRgba(Surface, PictureTop, PictureHeight, PictureRgba);
    ToRgba(Device.Device(), 0, Device.Device().Height(), DeviceRgba);
}

} // namespace

extern "C" {

// "Parabola" and "Vymaž": the plot area and its axes over whatever was drawn.
EMSCRIPTEN_KEEPALIVE void PlotShowArea() {
    RecordingCanvas record;
    BothCanvases picture(Surface, Device);
    BothCanvases canvas(picture, record);
    PaintPlotArea(canvas);
    PlotCalls = std::move(record.calls);
    Curves.Clear();
    Publish();
}

// "Kresli": Drawn; Faulted, a fault ended the draw (PlotMessage and PlotExplanation say which
// and why; what it drew stays); or Rejected, a malformed entry (PlotMessage says which,
// PlotRejectedField gives its index a, b, c, scale = 0..3), and nothing is drawn.
EMSCRIPTEN_KEEPALIVE int PlotDraw(const char* a, const char* b, const char* c, const char* scale) {
    Message.clear();
    Explanation.clear();
    RejectedField = -1;
    const EntryTexts texts{a, b, c, scale};
    const char* labels[] = {"a", "b", "c", "Měřítko"};
    RecordingCanvas record; // the curve's calls, for its sound
    try {
        if (const auto rejection = ReadEntries(texts, Plot)) {
            RejectedField = static_cast<int>(rejection->field);
            const std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
            Message = EntryReport(*rejection, labels[RejectedField], *fields[RejectedField]);
            return Rejected;
        }
        BothCanvases picture(Surface, Device);
        BothCanvases canvas(picture, record);
        Trace(Plot, canvas);
        PlotCalls.insert(PlotCalls.end(), record.calls.begin(), record.calls.end());
        Curves.Add(Plot, record.calls);
        Publish();
        return Drawn;
    } catch (const FloatFault& fault) {
        PlotCalls.insert(PlotCalls.end(), record.calls.begin(), record.calls.end());
        Curves.Add(Plot, record.calls); // as far as the fault let it be drawn
        Message = std::string(fault.what()) + ".";
        Explanation = FaultExplanation(CauseOf(fault));
        Publish();
        return Faulted;
    }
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

// An entry as the reports and the description show it: a long one cut short after whole
// characters, as the window cuts it.
EMSCRIPTEN_KEEPALIVE const char* PlotShownText(const char* text) {
    Shown = ShownText(text);
    return Shown.c_str();
}

// The plot area's size in the display's device pixels (457 x 286 at ratio 1): the device
// picture is made again at that resolution from the calls since the plot area was painted.
EMSCRIPTEN_KEEPALIVE void PlotSetDeviceSize(int width, int height) {
    if (width < 1 || height < 1 || width > 16 * PictureWidth || height > 16 * PictureHeight) {
        width = PictureWidth;
        height = PictureHeight;
    }
    Device.SetRatio(double(width) / PictureWidth, width, height);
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

// The plot area for the printed sheet, `width` dots wide at `dpi` (PrintedPlot), as RGBA bytes
// from PlotPrintRgba, PlotPrintHeight dots high.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PlotPrintRgba(int width, int dpi) {
    Printed = PrintedPlot(PlotCalls, width, dpi > 0 ? dpi : 96);
    ToRgba(Printed, 0, Printed.Height(), PrintRgba);
    return PrintRgba.data();
}
EMSCRIPTEN_KEEPALIVE int PlotPrintHeight() {
    return Printed.Height();
}

// The plot area as an SVG document, described by `curves`: the curves' lines, one a line.
EMSCRIPTEN_KEEPALIVE const char* PlotSvg(const char* curves) {
    VectorCanvas vectors;
    Replay(PlotCalls, vectors);
    std::vector<std::string> lines;
    for (const char* line = curves; *line != '\0';) {
        const char* end = line;
        while (*end != '\0' && *end != '\n') {
            ++end;
        }
        lines.emplace_back(line, end);
        line = *end == '\n' ? end + 1 : end;
    }
    Svg = SvgOf(vectors.Shapes(), PictureTitle, lines);
    return Svg.c_str();
}

// Whether there is a curve to play and explore since the plot area was painted.
EMSCRIPTEN_KEEPALIVE int PlotHasCurves() {
    return Curves.HasCurves();
}

// The curves' samples (two channels at 44,100 Hz), made for PlotSoundSamples; their count.
EMSCRIPTEN_KEEPALIVE int PlotCurvesSound() {
    SoundSamples = Curves.Samples();
    return static_cast<int>(SoundSamples.size());
}

// Moves the exploring cursor by a step (0 Left, 1 Right, 2 Home, 3 End), or to a column
// (PlotExploreAt): the column, or -1 while there is no curve. PlotSoundSamples then holds the
// column's tone (none where the curve has no point), PlotPointText what a screen reader says.
EMSCRIPTEN_KEEPALIVE int PlotExplore(int step) {
    if (step < 0 || step > 3) {
        return -1;
    }
    const auto point = Curves.Step(static_cast<CurveSound::Step>(step));
    PointText = point ? point->text : "";
    return point ? point->column : -1;
}
EMSCRIPTEN_KEEPALIVE int PlotExploreAt(int column) {
    const auto point = Curves.At(column);
    PointText = point ? point->text : "";
    return point ? point->column : -1;
}
EMSCRIPTEN_KEEPALIVE const char* PlotPointText() {
    return PointText.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::int16_t* PlotSoundSamples() {
    return SoundSamples.data();
}
EMSCRIPTEN_KEEPALIVE int PlotSoundSampleCount() {
    return static_cast<int>(SoundSamples.size());
}
}
