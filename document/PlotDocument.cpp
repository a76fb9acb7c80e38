/*
 * Paints the plot area, draws curves on it and takes them back, keeping the drawing, the sound and
 * the exploring cursor in step. Draw traces onto a recording and the views at once, and the
 * recording then feeds the kept calls, the sound and the outcome. Taking a curve back erases
 * nothing: the area is painted empty and the remaining draws run again from their texts. Commands
 * nest, and an inner one clears what was told before it, so an outer one sets its own announcement
 * last. View() gathers the state they leave into one ViewState.
 */
#include "PlotDocument.h"

#include "Arrows.h"
#include "Canvases.h"
#include "CurveSound.h"
#include "CzechNumbers.h"
#include "DocumentParts.h"
#include "EntryReport.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "PointsOfInterest.h"
#include "Texts.h"
#include "Trace.h"
#include "Transformation.h"

#include <algorithm>
#include <cmath>

namespace {

// The record of a command's calls, then each view: the record first, so that what a fault
// leaves on the views is in the record too.
std::vector<Canvas*> Targets(RecordingCanvas& record, const std::vector<Canvas*>& views) {
    // The list borrows `record` by address, so it must not be used after the record is gone.
    std::vector<Canvas*> targets{&record};
    targets.insert(targets.end(), views.begin(), views.end());
    return targets;
}

// Where a trace's calls leave the plot area: the last point they put in it, if any.
std::optional<PlotPixel> LastPoint(const std::vector<CanvasCall>& calls) {
    const auto rows = CurveSound::SoundingRows(calls);
    // Scanned from the right: the rightmost column with a sounding row decides, not the order in
    // which the calls were made.
    for (int column = CurveSound::Columns - 1; column >= 0; --column) {
        if (rows[std::size_t(column)] != CurveSound::NoRow) {
            return PlotPixel{column, rows[std::size_t(column)]};
        }
    }
    return std::nullopt;
}

} // namespace

// `state` is held by reference and must outlive the document; Draw reads the entries straight into
// it.
PlotDocument::PlotDocument(PlotState& state, Listener::OutputMaker makeOutput)
    : state_(state), sound_(std::move(makeOutput)) {}

void PlotDocument::AddView(Canvas& view) {
    outputs_.views.push_back(&view);
}

// fields_.set lasts for one command, while fields_.given stays, because FollowedScale falls back
// on its scale when no preview or draw gives one.
void PlotDocument::Begin() {
    told_.Begin();
    fields_.set.reset();
}

ViewState PlotDocument::View() const {
    ViewState view;
    view.status = told_.status.Text();
    view.description = drawing_.description;
    view.announcement = told_.announcement;
    view.atRest = told_.atRest;
    if (const std::optional<Listener::Point>& point = exploring_.Point()) {
        view.pointColumn = point->column;
        view.point = point->text;
    }
    view.explored = told_.explored;
    view.plotting = !drawing_.calls.empty(); // the area's own calls, from its first paint on
    view.curves = sound_.HasCurves();
    view.previewing = preview_.On();
    view.takeBack = !drawing_.draws.empty();
    const Guides guides = ScreenGuides();
    view.numbers = guides_.asked.numbers;
    view.grid = guides_.asked.grid;
    view.parent = guides_.asked.parent;
    view.panel = guides_.panel;
    if (guides_.panel) {
        view.panelContent = PanelContent();
    }
    if (guides.Shown()) {
        view.description += " " + Texts::GuidesDescription(guides.scale);
    }
    view.practice = practice_.session.On();
    view.level = practice_.session.Level();
    if (practice_.session.On()) {
        view.description +=
            " " + Practice::TaskDescription(practice_.session.Level()) +
            (practice_.session.Told().empty() ? "" : " " + practice_.session.Told());
        view.solution = practice_.session.SolutionAllowed();
        view.taskFragment =
            Practice::FragmentOf(practice_.session.Link()) + ViewsFragment(guides_.asked);
    }
    view.fields = fields_.set;
    view.fragment = FragmentOf(DrawnTexts(drawing_), guides_.asked);
    view.address = practice_.session.On() ? view.taskFragment : view.fragment;
    view.report = told_.report;
    // Comes after the other members are filled in, since the items' states are worked out from the
    // view itself.
    view.items = ItemStatesOf(view);
    return view;
}

// The formula, the sentence and the table are of a single curve, the preview's before the last one
// drawn; the list of curves holds drawn ones only. Where the texts give no transformation, the
// formula and the sentence stay empty.
CurvePanel PlotDocument::PanelContent() const {
    CurvePanel panel;
    const bool previewed = preview_.Curve();
    if (previewed || !drawing_.curves.empty()) {
        const EntryTexts& texts = previewed ? preview_.texts : drawing_.curves.back().texts;
        if (const auto transformation = TransformationOf(texts)) {
            panel.formula = transformation->formula;
            panel.sentence = transformation->sentence;
            panel.spoken = Spoken(transformation->sentence);
        }
        panel.rows = MatchingTable(texts);
    } else {
        panel.sentence = panel.spoken = Texts::NoCurveToDescribe;
    }
    for (const EntryTexts& texts : DrawnTexts(drawing_)) {
        const auto transformation = TransformationOf(texts);
        // An empty string holds the place of a curve without a formula, so the ones after it keep
        // their positions in the list.
        panel.curves.push_back(transformation ? transformation->formula : "");
    }
    return panel;
}

void PlotDocument::PaintArea() {
    Begin();
    RecordingCanvas record;
    const std::vector<Canvas*> targets = Targets(record, outputs_.views);
    Canvases canvas(targets);
    PaintPlotArea(canvas);
    // Assigned, not appended: the record starts anew with the area's own calls, and Keep adds each
    // draw's calls after them.
    drawing_.calls = std::move(record.calls);
    drawing_.curves.clear();
    // The draws go before UpdateGuides below, which would otherwise take its scale from a curve
    // that is no longer there.
    drawing_.draws.clear();
    exploring_.Clear();
    drawing_.lastPoints = {};
    sound_.Clear();
    ShowMarkerLabels();
    drawing_.description = Texts::EmptyPlot;
    told_.announcement = drawing_.description;
    // The prompt is set first because UpdateGuides(true) may replace it with the report that the
    // guides have no scale.
    told_.status.ShowPrompt();
    ShowOnLayers(true);
    UpdateGuides(true);
    // Comes after sound_.Clear(), which empties the sound that a task's target is also part of.
    ShowTarget();
}

void PlotDocument::Close() {
    // The preview is hidden first, because PaintArea shows the layers again and would bring it
    // back.
    if (preview_.On()) {
        HidePreview();
    }
    PaintArea();
    drawing_.calls.clear(); // the plotting look is gone (View().plotting)
}

// The calls are kept even where the sound finds nothing of them in the plot area. Only the walk is
// skipped then, so the exploring cursor is not given a curve it has no point on.
bool PlotDocument::Keep(const std::vector<CanvasCall>& calls, const std::string& line,
                        const CurvePoints& points) {
    drawing_.calls.insert(drawing_.calls.end(), calls.begin(), calls.end());
    std::vector<PointsColumn> columns = ColumnsInArea(points.points, points.scale);
    // `columns` is read here and moved into Walk below, so the sound has to come first.
    if (!sound_.Add(state_, calls, DocumentParts::SignalsOf(columns))) {
        return false;
    }
    exploring_.Walk(line, std::move(columns));
    return true;
}

// Reads the texts, traces the curve and keeps it, ending in one of three ways. A malformed entry
// returns early with nothing drawn or listed; a fault keeps the part already traced; a whole curve
// goes through KeepWhole and, at the end, answers the task.
DrawOutcome PlotDocument::Draw(const EntryTexts& texts) {
    Begin();
    DrawOutcome outcome;
    outcome.texts = texts;
    fields_.given = texts;
    // Declared outside the try because the fault branch still needs the calls made before the
    // throw.
    RecordingCanvas record;
    try {
        if (const auto rejection = ReadEntries(texts, state_)) {
            // The order has to match the values of Field, which index it: a field of value 2 picks
            // texts.c.
            const std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
            outcome.kind = DrawOutcome::Kind::Rejected;
            outcome.field = rejection->field;
            outcome.message = EntryReport(*rejection, Texts::FieldName(rejection->field),
                                          *fields[static_cast<std::size_t>(rejection->field)]);
            told_.report = ReportBox{ReportBox::Kind::Warning, outcome.message, {}, outcome.field};
            return outcome;
        }
        // Listed before the trace, so that a draw that faults is in the list too and TakeBack can
        // remove it or repeat it.
        drawing_.draws.push_back({texts, state_.Scale});
        const std::vector<Canvas*> targets = Targets(record, outputs_.views);
        Canvases canvas(targets);
        Trace(state_, canvas);
        outcome.status = KeepWhole(texts, record.calls);
    } catch (const FloatFault& fault) {
        // A curve cut short gets no entry in drawing_.curves and no points of interest; only its
        // calls and its sound are kept.
        Keep(record.calls, Texts::CurveLine(texts), {}); // as far as the fault let it be drawn
        outcome.kind = DrawOutcome::Kind::Faulted;
        outcome.fault = fault.what();
        outcome.message = outcome.fault + ".";
        outcome.explanation = FaultExplanation(CauseOf(fault));
        const std::string curves = DrawnDescription(drawing_);
        drawing_.description = (curves.empty() ? "" : curves + " ") +
                               Texts::FaultDescription(outcome.message, outcome.explanation);
        told_.report = ReportBox{ReportBox::Kind::Fault, outcome.message, outcome.explanation, {}};
    }
    // Moved out only now, after both branches above have copied what they keep.
    outcome.calls = std::move(record.calls);
    told_.status.Show(outcome.status);
    const bool drawn = outcome.kind == DrawOutcome::Kind::Drawn;
    if (drawn && preview_.On() && texts == preview_.texts) {
        ShowOnLayers(false); // drawn now, in lime
    }
    // The guides may speak only after a whole draw that left the status empty; otherwise their
    // note on mixed scales would replace the report of where the curve lies.
    UpdateGuides(outcome.status.empty() && drawn);
    if (drawn) {
        Answer(texts);
    }
    return outcome;
}

std::string PlotDocument::KeepWhole(const EntryTexts& texts, const std::vector<CanvasCall>& calls) {
    const std::string line = Texts::CurveLine(texts);
    drawing_.lastPoints = PointsOf(texts);
    const bool inArea = Keep(calls, line, drawing_.lastPoints);
    // Added before the texts below are built, since they count this curve: for the first one,
    // curves.size() is already 1.
    drawing_.curves.push_back({texts, line, LastPoint(calls), !inArea});
    drawing_.description = DrawnDescription(drawing_);
    told_.announcement = Texts::CurvesDescription({line}, {!inArea}); // the new curve alone
    const std::string points =
        Texts::PointsDescription(PointLines(drawing_.lastPoints), drawing_.curves.size());
    if (!points.empty()) {
        drawing_.description += " " + points;
    }
    return inArea ? "" : Texts::OutsideReport(WhereOutside(state_));
}

bool PlotDocument::TakeBack() {
    if (drawing_.draws.empty()) {
        return false;
    }
    // Taken out first, because DrawAgain paints the area, which empties drawing_.draws, and each
    // Draw then fills it again. Of draws 1, 2 and 3, the first two are made again.
    std::vector<ReadDraw> kept = std::move(drawing_.draws);
    kept.pop_back();
    // Each Draw overwrites fields_.given with its own texts, so what the fields really hold is
    // saved here and put back afterwards.
    const EntryTexts fields = fields_.given;
    DrawAgain(kept);
    fields_.given = fields;
    told_.status.Show(Texts::TakenBack);
    told_.announcement = drawing_.description;
    // Needed once more after the texts are put back: with no draw left and no preview, the guides
    // take their scale from them.
    UpdateGuides(false);
    return true;
}

// The list can turn guides on but not off. Drawing stops at the first curve that is not drawn
// whole, with those before it left in place, and the list's own problem is reported only if none
// stopped it. An empty list without a problem gives a default outcome: Drawn, with no texts.
DrawOutcome PlotDocument::DrawList(const CurveList& list) {
    // A list made with the numbers or the grid on is shown with them.
    guides_.asked.numbers = guides_.asked.numbers || list.numbers;
    guides_.asked.grid = guides_.asked.grid || list.grid;
    guides_.asked.parent = guides_.asked.parent || list.parent;
    if (list.seed) {
        SetSeed(*list.seed);
    }
    UpdateGuides(false);
    ShowMarkerLabels();
    DrawOutcome outcome;
    for (const EntryTexts& texts : list.curves) {
        outcome = Draw(texts);
        if (outcome.kind != DrawOutcome::Kind::Drawn) {
            return outcome;
        }
    }
    if (!list.problem.empty()) {
        outcome.kind = DrawOutcome::Kind::Rejected;
        // The problem belongs to no field. outcome.texts is left as it is, so it still holds the
        // last curve drawn, if there was one.
        outcome.field.reset();
        outcome.message = list.problem;
        outcome.calls.clear();
        told_.report = ReportBox{ReportBox::Kind::Warning, outcome.message, {}, {}};
    }
    if (!told_.report && list.curves.size() > 1) {
        told_.announcement = drawing_.description; // every curve of the list is new
    }
    return outcome;
}

void PlotDocument::Say(const std::string& said) {
    Begin();
    told_.status.Show(said);
    told_.announcement = said;
}

void PlotDocument::AddScreen(Screen& screen) {
    // Only the pointer is kept, so the screen must stay alive as long as the document uses it.
    outputs_.screens.push_back(&screen);
    Guides shown = ScreenGuides();
    shown.beneath.clear();
    screen.SetGuides(shown);
    // With 0 here, UpdateParent sees a changed scale and sends the curve out again; while the
    // parent curve is off, it compares 0 with 0 and sends no curve.
    guides_.parent.scale = 0; // shown anew on every screen
    UpdateParent();
}

// `draws` must not be drawing_.draws itself, which PaintArea empties before the loop runs. Each
// text is read anew, so state_ ends with the entries of the last draw made.
void PlotDocument::DrawAgain(const std::vector<ReadDraw>& draws) {
    PaintArea();
    drawing_.replaying = true; // drawn again, not answered again
    for (const ReadDraw& draw : draws) {
        Draw(draw.texts);
    }
    drawing_.replaying = false;
    Begin(); // what the draws told or reported was told before
}
