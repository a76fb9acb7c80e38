// The web page's plot: the document's commands on a drawing surface of pixels, painted twice,
// as the desktop's surface (whose plot area is the picture that is copied and saved) and on the
// page's screen (PageScreen.cpp). The page calls these functions, shows the view state that
// each command leaves (PlotView) and the RGBA pixels they leave in the module's memory; the
// curves' sound plays through the page's Web Audio output from here.
#include "Choose.h"
#include "Input.h"
#include "Page.h"
#include "PictureFiles.h"
#include "PixelCanvas.h"
#include "PlotDocument.h"
#include "Practice.h"
#include "PrintedPlot.h"
#include "Start.h"
#include "Texts.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

// The page's audio output (sound.js), which the page sets as the module's `audio` once it has
// loaded: it plays `count` samples at `rate` from the module's memory, and tells whether it
// could.
EM_JS(int, PageAudioPlay, (const std::int16_t* samples, int count, int rate), {
    const audio = Module['audio'];
    return audio && audio.play(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate) ? 1 : 0;
});
EM_JS(void, PageAudioStop, (), {
    if (Module['audio'])
        Module['audio'].stop();
});
EM_JS(int, PageAudioPlaying, (), { return Module['audio'] && Module['audio'].playing ? 1 : 0; });

namespace {

// The listener's output on the page: Web Audio, through the page.
class PageOutput : public SoundOutput {
  public:
    bool Play(std::vector<std::int16_t> samples) override {
        return PageAudioPlay(samples.data(), static_cast<int>(samples.size()),
                             CurveSound::SampleRate) != 0;
    }
    void Stop() override { PageAudioStop(); }
    bool Playing() const override { return PageAudioPlaying() != 0; }
};

PixelCanvas Surface(Geometry::ClientWidth, Geometry::PlotBottom);
std::vector<std::uint8_t> PictureRgba, PrintRgba;
PixelCanvas Printed(1, 1);
PlotState Plot;
PlotDocument Document(Plot, [] { return std::make_unique<PageOutput>(); });

[[maybe_unused]] const bool ViewsAdded = [] {
    Document.AddView(Surface);
    Document.AddView(PageScreen().Picture());
    Document.AddScreen(PageScreen());
    return true;
}();

// A canvas's rows from `top` on, `height` of them, as the bytes R, G, B, A.
void ToRgba(const PixelCanvas& canvas, int top, int height, std::vector<std::uint8_t>& rgba) {
    const std::size_t count = std::size_t(canvas.Width()) * height;
    rgba.resize(count * 4);
    ToRgbaBytes(canvas.Pixels() + std::size_t(top) * canvas.Width(), count, rgba.data());
}

std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

// What "Kresli › Popis křivky" shows, as JSON: the rows as pairs of texts.
std::string PanelJson(const CurvePanel& panel) {
    std::string rows = "[";
    for (const MatchingRow& row : panel.rows) {
        rows += (rows.size() > 1 ? "," : "") + JsonStrings({row.parent, row.image});
    }
    return "{\"formula\":" + JsonString(panel.formula) +
           ",\"sentence\":" + JsonString(panel.sentence) +
           ",\"spoken\":" + JsonString(panel.spoken) + ",\"rows\":" + rows +
           "],\"curves\":" + JsonStrings(panel.curves) + "}";
}

EntryTexts Texts4(const char* a, const char* b, const char* c, const char* scale) {
    return {a, b, c, scale};
}

bool Tell(PageInput input, int first, int second, const EntryTexts& texts) {
    switch (input) {
    case PageInput::Clear:
        Document.Run(Command::Parabola);
        break;
    case PageInput::Close:
        Document.Close();
        break;
    case PageInput::Draw:
        Document.Draw(texts);
        break;
    case PageInput::EntriesEdited:
        Document.EntriesEdited(texts);
        break;
    case PageInput::PointerAt:
        return Document.Pointer(PicturePixel{first, second + PictureTop});
    case PageInput::PointerLeft:
        return Document.Pointer(std::nullopt);
    case PageInput::Explore:
        if (first >= 0 && first <= 3) {
            Document.Explore(static_cast<CurveSound::Step>(first));
        }
        break;
    case PageInput::PointerDown:
    case PageInput::PointerHeld: {
        const std::optional<int> column = Input::PointerColumn(
            first, second + PictureTop, input == PageInput::PointerDown, PageScreen().Marker());
        if (column) {
            Document.Explore(ToColumn{*column});
        }
        return column.has_value();
    }
    case PageInput::Jump:
        Document.Explore(ToPoint{first != 0});
        break;
    case PageInput::FocusLeft:
        Document.FocusLeft();
        break;
    case PageInput::Say:
        Document.Say(texts.a);
        break;
    }
    return false;
}

} // namespace

extern "C" {

// What the page tells the document, other than a menu's command (constants.inputs), with two
// numbers and four texts as it needs them: for the pointer, whether the status bar changed, or
// whether it explored.
EMSCRIPTEN_KEEPALIVE int PlotInput(int input, int first, int second, const char* a, const char* b,
                                   const char* c, const char* scale) {
    return Tell(static_cast<PageInput>(input), first, second, Texts4(a, b, c, scale)) ? 1 : 0;
}

// Whether a link's fragment opens anything (Start.h): a task, curves, or a problem to report;
// and it opened, with the fields' texts as they are: the texts the fields show after it, as a
// JSON array, or null where they stay as they are.
EMSCRIPTEN_KEEPALIVE int PlotLinkOpens(const char* fragment) {
    return StartOfFragment(fragment).Opens() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* PlotOpenLink(const char* fragment, const char* a, const char* b,
                                              const char* c, const char* scale) {
    static std::string json;
    const std::optional<EntryTexts> fields =
        Open(Document, StartOfFragment(fragment), Texts4(a, b, c, scale));
    json = fields ? JsonStrings({fields->a, fields->b, fields->c, fields->scale}) : "null";
    return json.c_str();
}

// A menu's command (constants.commands) chosen with the fields' texts, where its item is enabled
// and the document runs it (Choose): whether it ran.
EMSCRIPTEN_KEEPALIVE int PlotChoose(int command, const char* a, const char* b, const char* c,
                                    const char* scale) {
    if (command < 0 || command >= int(CommandCount)) {
        return 0;
    }
    return Choose(Document, static_cast<Command>(command), Texts4(a, b, c, scale)) ? 1 : 0;
}
// What the views show after the last command (ViewState), as a JSON object; the screen's
// marker goes to the point explored in it, as the page shows the view state whole.
EMSCRIPTEN_KEEPALIVE const char* PlotView() {
    static std::string json;
    const ViewState view = Document.View();
    PageScreen().SetMarker(view.pointColumn);
    json = "{\"status\":" + JsonString(view.status) +
           ",\"description\":" + JsonString(view.description) +
           ",\"announcement\":" + JsonString(view.announcement) +
           ",\"atRest\":" + JsonBool(view.atRest) +
           ",\"pointColumn\":" + std::to_string(view.pointColumn) +
           ",\"point\":" + JsonString(view.point) + ",\"explored\":" + JsonBool(view.explored) +
           ",\"curves\":" + JsonBool(view.curves) + ",\"previewing\":" + JsonBool(view.previewing) +
           ",\"takeBack\":" + JsonBool(view.takeBack) + ",\"numbers\":" + JsonBool(view.numbers) +
           ",\"grid\":" + JsonBool(view.grid) + ",\"parent\":" + JsonBool(view.parent) +
           ",\"panel\":" + JsonBool(view.panel) +
           ",\"panelContent\":" + PanelJson(view.panelContent) +
           ",\"practice\":" + JsonBool(view.practice) + ",\"level\":" + std::to_string(view.level) +
           ",\"solution\":" + JsonBool(view.solution) +
           ",\"taskFragment\":" + JsonString(view.taskFragment) + ",\"fields\":" +
           (view.fields
                ? JsonStrings({view.fields->a, view.fields->b, view.fields->c, view.fields->scale})
                : "null") +
           ",\"fragment\":" + JsonString(view.fragment) +
           ",\"address\":" + JsonString(view.address) + ",\"items\":[";
    for (const ItemState& item : view.items) {
        json += std::string(&item == view.items.data() ? "" : ",") +
                "{\"enabled\":" + JsonBool(item.enabled) +
                ",\"checked\":" + JsonBool(item.checked) + "}";
    }
    json += "],\"report\":";
    if (const auto& report = view.report) {
        json += "{\"kind\":" +
                JsonString(report->kind == ReportBox::Kind::Warning ? "warning" : "critical") +
                ",\"message\":" + JsonString(report->message) +
                ",\"explanation\":" + JsonString(report->explanation) + ",\"field\":" +
                std::to_string(report->field ? static_cast<int>(*report->field) : -1) + "}";
    } else {
        json += "null";
    }
    return (json += "}").c_str();
}

// A key on the plot area (`field` 0), in a field (1), anywhere in the window (2) or in a dialog
// (3) (constants.keys), with Shift, Ctrl, Alt and Meta as the bits 1, 2, 4 and 8: what it asks
// for (constants.actions), and for an exploring step, a field's step or a command, which.
EMSCRIPTEN_KEEPALIVE const char* PlotKey(int field, int key, int modifiers) {
    static std::string json;
    const Input::Modifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                                (modifiers & 8) != 0};
    const auto code = key >= 0 && key <= static_cast<int>(Input::LastKey)
                          ? static_cast<Input::Key>(key)
                          : Input::Key::Other;
    const Input::Action action = field >= 2   ? Input::WindowKey(code, held, field == 3)
                                 : field == 1 ? Input::FieldKey(code, held)
                                              : Input::PlotAreaKey(code, held);
    json = "{\"kind\":" + std::to_string(static_cast<int>(action.kind)) +
           ",\"step\":" + std::to_string(static_cast<int>(action.step)) +
           ",\"command\":" + std::to_string(static_cast<int>(action.command)) +
           ",\"up\":" + JsonBool(action.up) + ",\"large\":" + JsonBool(action.large) + "}";
    return json.c_str();
}

// A wheel's turn over a field in notches (away from the user positive): the whole steps that
// the turns so far add up to.
EMSCRIPTEN_KEEPALIVE int PlotWheel(double notches) {
    static Input::Wheel wheel;
    return wheel.Turn(notches);
}

// Up or Down (`up`) in the field `field` (a, b, c, scale = 0..3) of the four texts, ten steps
// where `large`: the stepped text (StepField), or "" where the text is malformed; the preview on.
EMSCRIPTEN_KEEPALIVE const char* PlotStep(int field, int up, int large, const char* a,
                                          const char* b, const char* c, const char* scale) {
    static std::string stepped;
    const auto step = field >= 0 && field <= 3
                          ? StepField(Document, static_cast<Field>(field), Texts4(a, b, c, scale),
                                      up != 0, large != 0)
                          : std::nullopt;
    stepped = step.value_or("");
    return stepped.c_str();
}

// A picture of the plot area as RGBA bytes, as {"pixels":…,"width":…,"height":…}: the plot
// area itself (`kind` 0, 457 x 286); or for the printed sheet, `width` dots wide at `dpi`
// (PrintedPlot), in the screen's colours or (`paper`) the paper sheet's, of what is drawn (1)
// or of the task's sheets (2, "Soubor › Tisk úlohy…": its target with the numbers and the grid;
// 0 dots high while no task is shown).
EMSCRIPTEN_KEEPALIVE const char* PlotPicture(int kind, int width, int dpi, int paper) {
    static std::string json;
    const SheetColors colors = paper ? SheetColors::Paper : SheetColors::Screen;
    dpi = dpi > 0 ? dpi : 96;
    if (kind == 0) {
        const std::vector<std::uint32_t> picture =
            PlotPicturePixels(Surface.Pixels(), Geometry::ClientWidth, Document.PictureGuides());
        PictureRgba.resize(picture.size() * 4);
        ToRgbaBytes(picture.data(), picture.size(), PictureRgba.data());
        json =
            "{\"pixels\":" + std::to_string(reinterpret_cast<std::uintptr_t>(PictureRgba.data())) +
            ",\"width\":" + std::to_string(PictureWidth) +
            ",\"height\":" + std::to_string(PictureHeight) + "}";
        return json.c_str();
    }
    const std::optional<TaskSheets> sheets = Document.TaskSheet();
    Printed = kind == 1 ? PrintedPlot(Document.Drawn().calls, width, dpi, colors,
                                      Document.PictureGuides())
              : sheets  ? PrintedPlot(sheets->calls, width, dpi, colors, sheets->guides)
                        : PixelCanvas(width, 0);
    ToRgba(Printed, 0, Printed.Height(), PrintRgba);
    json = "{\"pixels\":" + std::to_string(reinterpret_cast<std::uintptr_t>(PrintRgba.data())) +
           ",\"width\":" + std::to_string(Printed.Width()) +
           ",\"height\":" + std::to_string(Printed.Height()) + "}";
    return json.c_str();
}

// The lines beneath the printed plot area, as JSON: the curves' lines (`task` 0) as an array;
// the task's lines on the pupil's sheet and on the teacher's (1), as {"pupil":[…],"teacher":[…]}.
EMSCRIPTEN_KEEPALIVE const char* PlotSheetLines(int task) {
    static std::string json;
    if (!task) {
        json = JsonStrings(Texts::SheetLines(CurveLines(Document.Drawn())));
        return json.c_str();
    }
    const std::optional<TaskSheets> sheets = Document.TaskSheet();
    json = sheets ? "{\"pupil\":" + JsonStrings(sheets->pupil) +
                        ",\"teacher\":" + JsonStrings(sheets->teacher) + "}"
                  : "{\"pupil\":[],\"teacher\":[]}";
    return json.c_str();
}

// The plot area as an SVG document, described by the curves' lines.
EMSCRIPTEN_KEEPALIVE const char* PlotSvg() {
    static std::string svg;
    svg = SvgOf(Document.Drawn(), Document.PictureGuides());
    return svg.c_str();
}
}
