#include "PlotDocument.h"

#include "Arrows.h"
#include "Canvases.h"
#include "CurveSound.h"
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
#include <cctype>
#include <cmath>

namespace {

// Whether a trace's calls put a point in the plot area, as the sound hears it.
bool HasPointInArea(const std::vector<CanvasCall>& calls) {
    const auto rows = CurveSound::SoundingRows(calls);
    return std::any_of(rows.begin(), rows.end(), [](int row) { return row != CurveSound::NoRow; });
}

// The record of a command's calls, then each view: the record first, so that what a fault
// leaves on the views is in the record too.
std::vector<Canvas*> Targets(RecordingCanvas& record, const std::vector<Canvas*>& views) {
    std::vector<Canvas*> targets{&record};
    targets.insert(targets.end(), views.begin(), views.end());
    return targets;
}

// Where a trace's calls leave the plot area: the last point they put in it, if any.
std::optional<PlotPixel> LastPoint(const std::vector<CanvasCall>& calls) {
    const auto rows = CurveSound::SoundingRows(calls);
    for (int column = CurveSound::Columns - 1; column >= 0; --column) {
        if (rows[std::size_t(column)] != CurveSound::NoRow) {
            return PlotPixel{column, rows[std::size_t(column)]};
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> PointLines(const CurvePoints& points) {
    std::vector<std::string> lines;
    for (const PointOfInterest& point : points.points) {
        lines.push_back(Texts::PointLine(point.text, !PixelOf(point, points.scale)));
    }
    return lines;
}

CurvePoints PointsOf(const EntryTexts& texts) {
    PlotState entries;
    try {
        if (ReadEntries(texts, entries) || entries.Scale <= 0) {
            return {};
        }
    } catch (const FloatFault&) {
        return {};
    }
    const std::optional<double> b = EntryNumber(texts.b);
    if (!b) {
        return {};
    }
    return {PointsOfInterest(entries.A, *b, entries.C), entries.Scale};
}

PlotDocument::PlotDocument(PlotState& state, Listener::OutputMaker makeOutput)
    : state_(state), sound_(std::move(makeOutput)) {}

void PlotDocument::AddView(Canvas& view) {
    views_.push_back(&view);
}

void PlotDocument::Begin() {
    told_.Begin();
    explored_ = false;
    fieldsSet_.reset();
}

ViewState PlotDocument::View() const {
    ViewState view;
    view.status = told_.status.Text();
    view.description = description_;
    view.announcement = told_.announcement;
    view.atRest = told_.atRest;
    if (const std::optional<Listener::Point>& point = exploring_.Point()) {
        view.pointColumn = point->column;
        view.point = point->text;
    }
    view.explored = explored_;
    view.plotting = !calls_.empty(); // the area's own calls, from its first paint on
    view.curves = sound_.HasCurves();
    view.previewing = preview_.On();
    view.takeBack = !draws_.empty();
    const Guides guides = GuidesNow();
    view.numbers = asked_.numbers;
    view.grid = asked_.grid;
    view.parent = asked_.parent;
    view.panel = panel_;
    if (panel_) {
        const bool previewed = preview_.Curve();
        CurvePanel& panel = view.panelContent;
        if (previewed || !drawn_.empty()) {
            const EntryTexts& texts = previewed ? preview_.texts : drawn_.back().texts;
            if (const auto transformation = TransformationOf(texts)) {
                panel.formula = transformation->formula;
                panel.sentence = transformation->sentence;
                panel.spoken = Spoken(transformation->sentence);
            }
            panel.rows = MatchingTable(texts);
        } else {
            panel.sentence = panel.spoken = Texts::NoCurveToDescribe;
        }
        for (const EntryTexts& texts : DrawnTexts()) {
            const auto transformation = TransformationOf(texts);
            panel.curves.push_back(transformation ? transformation->formula : "");
        }
    }
    if (guides.Shown()) {
        view.description += " " + Texts::GuidesDescription(guides.scale);
    }
    view.practice = practice_.On();
    view.level = practice_.Level();
    if (practice_.On()) {
        view.description += " " + Practice::TaskDescription(practice_.Level()) +
                            (practice_.Told().empty() ? "" : " " + practice_.Told());
        view.solution = practice_.SolutionAllowed();
        view.taskFragment = Practice::FragmentOf(practice_.Link());
    }
    view.fields = fieldsSet_;
    view.fragment = Fragment();
    view.address = practice_.On() ? view.taskFragment : view.fragment;
    view.report = told_.report;
    return view;
}

void PlotDocument::PaintArea() {
    Begin();
    RecordingCanvas record;
    const std::vector<Canvas*> targets = Targets(record, views_);
    Canvases canvas(targets);
    PaintPlotArea(canvas);
    calls_ = std::move(record.calls);
    drawn_.clear();
    draws_.clear();
    exploring_.Clear();
    lastPoints_ = {};
    sound_.Clear();
    ShowMarkerLabels();
    description_ = Texts::EmptyPlot;
    told_.announcement = description_;
    told_.status.ShowPrompt();
    ShowOnLayers(true);
    UpdateGuides(true);
    ShowTarget();
}

bool PlotDocument::Keep(const std::vector<CanvasCall>& calls, const std::string& line,
                        const CurvePoints& points) {
    calls_.insert(calls_.end(), calls.begin(), calls.end());
    std::vector<PointsColumn> columns = ColumnsInArea(points.points, points.scale);
    if (!sound_.Add(state_, calls, DocumentParts::SignalsOf(columns))) {
        return false;
    }
    exploring_.Walk(line, std::move(columns));
    return true;
}

DrawOutcome PlotDocument::Draw(const EntryTexts& texts) {
    Begin();
    DrawOutcome outcome;
    outcome.texts = texts;
    fields_ = texts;
    RecordingCanvas record;
    try {
        if (const auto rejection = ReadEntries(texts, state_)) {
            const std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
            outcome.kind = DrawOutcome::Kind::Rejected;
            outcome.field = rejection->field;
            outcome.message = EntryReport(*rejection, Texts::FieldName(rejection->field),
                                          *fields[static_cast<std::size_t>(rejection->field)]);
            told_.report = ReportBox{ReportBox::Kind::Warning, outcome.message, {}, outcome.field};
            return outcome;
        }
        draws_.push_back({texts, state_.Scale});
        const std::vector<Canvas*> targets = Targets(record, views_);
        Canvases canvas(targets);
        Trace(state_, canvas);
        const std::string line = Texts::CurveLine(texts);
        lastPoints_ = PointsOf(texts);
        const bool inArea = Keep(record.calls, line, lastPoints_);
        if (!inArea) {
            outcome.status = Texts::OutsideReport(WhereOutside(state_));
        }
        drawn_.push_back({texts, line, LastPoint(record.calls), !inArea});
        description_ = DrawnDescription();
        told_.announcement = Texts::CurvesDescription({line}, {!inArea}); // the new curve alone
        const std::string points = Texts::PointsDescription(PointLines(lastPoints_), drawn_.size());
        if (!points.empty()) {
            description_ += " " + points;
        }
    } catch (const FloatFault& fault) {
        Keep(record.calls, Texts::CurveLine(texts), {}); // as far as the fault let it be drawn
        outcome.kind = DrawOutcome::Kind::Faulted;
        outcome.fault = fault.what();
        outcome.message = outcome.fault + ".";
        outcome.explanation = FaultExplanation(CauseOf(fault));
        const std::string curves = DrawnDescription();
        description_ = (curves.empty() ? "" : curves + " ") +
                       Texts::FaultDescription(outcome.message, outcome.explanation);
        told_.report = ReportBox{ReportBox::Kind::Fault, outcome.message, outcome.explanation, {}};
    }
    outcome.calls = std::move(record.calls);
    told_.status.Show(outcome.status);
    if (outcome.kind == DrawOutcome::Kind::Drawn && preview_.On() && texts == preview_.texts) {
        ShowOnLayers(false); // drawn now, in lime
    }
    UpdateGuides(outcome.status.empty() && outcome.kind == DrawOutcome::Kind::Drawn);
    if (outcome.kind == DrawOutcome::Kind::Drawn) {
        Answer(texts);
    }
    return outcome;
}

bool PlotDocument::TakeBack() {
    if (draws_.empty()) {
        return false;
    }
    std::vector<ReadDraw> kept = std::move(draws_);
    kept.pop_back();
    const EntryTexts fields = fields_;
    DrawAgain(kept);
    fields_ = fields;
    told_.status.Show(Texts::TakenBack);
    told_.announcement = description_;
    UpdateGuides(false);
    return true;
}

DrawOutcome PlotDocument::DrawList(const CurveList& list) {
    // A list made with the numbers or the grid on is shown with them.
    asked_.numbers = asked_.numbers || list.numbers;
    asked_.grid = asked_.grid || list.grid;
    asked_.parent = asked_.parent || list.parent;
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
        outcome.field.reset();
        outcome.message = list.problem;
        outcome.calls.clear();
        told_.report = ReportBox{ReportBox::Kind::Warning, outcome.message, {}, {}};
    }
    if (!told_.report && list.curves.size() > 1) {
        told_.announcement = description_; // every curve of the list is new
    }
    return outcome;
}

std::optional<Listener::Point> PlotDocument::Explore(CurveSound::Step step) {
    Begin();
    return Named(sound_.Step(step));
}

std::optional<Listener::Point> PlotDocument::ExploreAt(int column) {
    Begin();
    return Named(sound_.At(column));
}

std::optional<Listener::Point> PlotDocument::Jump(bool previous) {
    // Along the points of the curve that exploring walks, from the point explored.
    if (!sound_.HasCurves()) {
        return std::nullopt;
    }
    const PointsColumn* chosen = exploring_.Next(previous);
    if (chosen == nullptr) {
        return std::nullopt;
    }
    Begin();
    std::optional<Listener::Point> point = sound_.At(chosen->column);
    if (!point) {
        return point;
    }
    point->text = chosen->text;
    point->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(point->text[0])));
    point = Named(point);
    // Beside the mark, the point's coordinates: "[−2; −2]" read as "x = −2; y = −2".
    const std::string& text = chosen->coordinates;
    const std::size_t middle = text.find("; ");
    exploring_.SetLabel("x = " + text.substr(1, middle - 1) +
                        "; y = " + text.substr(middle + 2, text.size() - middle - 3));
    ShowMarkerLabels();
    return point;
}

std::optional<Listener::Point> PlotDocument::Named(std::optional<Listener::Point> point) {
    if (!point) {
        return point;
    }
    point = exploring_.Name(*point);
    explored_ = true;
    ShowMarkerLabels();
    told_.status.ShowPoint(point->text, point->noOutput);
    if (point->noOutput) {
        told_.announcement = Texts::NoSoundOutput; // the point itself is the plot area's value
    }
    return point;
}

Listener::Outcome PlotDocument::PlayOrStop() {
    Begin();
    const Listener::Outcome outcome = sound_.PlayOrStop();
    const bool heard = outcome != Listener::Outcome::NoOutput;
    told_.status.SoundOutput(heard);
    if (!heard) {
        told_.announcement = Texts::NoSoundOutput;
    }
    return outcome;
}

void PlotDocument::FocusLeft() {
    Begin();
    told_.status.FocusLeft();
}

void PlotDocument::Say(const std::string& said) {
    Begin();
    told_.status.Show(said);
    told_.announcement = said;
}

Preview PlotDocument::PreviewOf(const EntryTexts& texts) const {
    Preview preview;
    PlotState state; // the document's own stays as "Kresli" left it
    RecordingCanvas record;
    try {
        if (const auto rejection = ReadEntries(texts, state)) {
            const std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
            const std::string report =
                EntryReport(*rejection, Texts::FieldName(rejection->field),
                            *fields[static_cast<std::size_t>(rejection->field)]);
            preview.kind = Preview::Kind::Rejected;
            preview.status = Texts::OneLine(report);
            return preview;
        }
        Trace(state, record);
    } catch (const FloatFault& fault) {
        preview.kind = Preview::Kind::Faulted;
        preview.status =
            Texts::OneLine(std::string(fault.what()) + ". " + FaultExplanation(CauseOf(fault)));
        return preview;
    }
    preview.calls = std::move(record.calls);
    preview.scale = state.Scale;
    preview.vertexText = Texts::VertexText(texts.b, state.C);
    const std::int64_t column = std::int64_t{StartColumn(state)} - 1;
    const std::int64_t row = Geometry::OriginRow - std::int64_t{state.C} * state.Scale;
    if (column >= 0 && column < Geometry::PlotRight && row >= Geometry::PlotTop &&
        row <= Geometry::PlotBottom) {
        preview.vertex = PreviewVertex{static_cast<int>(column), static_cast<int>(row),
                                       preview.vertexText, state.A > 0};
    }
    const bool inArea = HasPointInArea(preview.calls);
    if (!inArea) {
        preview.status = Texts::OutsideReport(WhereOutside(state));
    }
    preview.announcement = Texts::PreviewAnnouncement(preview.vertexText, inArea);
    return preview;
}

void PlotDocument::AddPreviewLayer(PreviewLayer& layer) {
    layers_.push_back(&layer);
}

void PlotDocument::AddScreen(Screen& screen) {
    AddPreviewLayer(screen.Preview());
    screens_.push_back(&screen);
    Guides shown = GuidesNow();
    shown.beneath.clear();
    screen.SetGuides(shown);
    parentShown_.scale = 0; // shown anew on every screen
    UpdateParent();
}

void PlotDocument::SetNumbers(bool on, const EntryTexts& fields) {
    SwitchGuide(asked_.numbers, on, fields);
}

void PlotDocument::SetGrid(bool on, const EntryTexts& fields) {
    SwitchGuide(asked_.grid, on, fields);
}

void PlotDocument::SwitchGuide(bool& guide, bool on, const EntryTexts& fields) {
    Begin();
    guide = on;
    fields_ = fields;
    told_.status.ShowPrompt();
    UpdateGuides(true);
    ShowMarkerLabels();
}

void PlotDocument::ShowMarkerLabels() {
    for (Screen* screen : screens_) {
        screen->SetMarkerLabel(asked_.numbers ? exploring_.Label() : "");
    }
}

void PlotDocument::EntriesEdited(const EntryTexts& fields) {
    Begin(); // a command of its own: what the last one reported was reported then
    const bool scaled = GuidesNow().scale > 0;
    fields_ = fields;
    UpdateGuides(scaled != (GuidesNow().scale > 0)); // says so where the scale comes or goes
}

bool PlotDocument::PointerAt(int column, int row) {
    using namespace Geometry;
    const Guides guides = GuidesNow();
    const bool inside = column > PlotLeft + 1 && column < PlotRight - 2 && row > PlotTop + 1 &&
                        row < PlotBottom - 2;
    if (!guides.numbers || guides.scale <= 0 || !inside) {
        return PointerLeft();
    }
    const std::string before = told_.status.Text();
    told_.status.ShowPointer(Texts::PointerText(column, row, guides.scale));
    return told_.status.Text() != before;
}

bool PlotDocument::PointerLeft() {
    const std::string before = told_.status.Text();
    told_.status.PointerLeft();
    return told_.status.Text() != before;
}

std::int32_t PlotDocument::FollowedScale() const {
    if (preview_.Curve()) {
        return preview_.shown->scale;
    }
    for (auto draw = draws_.rbegin(); draw != draws_.rend(); ++draw) {
        if (draw->scale > 0) {
            return draw->scale;
        }
    }
    PlotState field;
    try {
        if (!ReadEntries({"0", "0", "0", fields_.scale}, field) && field.Scale > 0) {
            return field.Scale;
        }
    } catch (const FloatFault&) {
    }
    return 0;
}

Guides PlotDocument::GuidesNow() const {
    Guides guides{asked_.numbers, asked_.grid, 0, {}};
    if (asked_.numbers || asked_.grid) { // else as the screens are without them
        guides.scale = FollowedScale();
    }
    // The parent curve and the matching points in the screen's colours, for the pictures.
    for (const auto& [calls, color] : {std::pair{&parentShown_.calls, ParentColor},
                                       std::pair{&parentShown_.matching, MatchColor}}) {
        for (CanvasCall call : *calls) {
            if (call.op == CanvasCall::Op::PenColor || call.op == CanvasCall::Op::BrushColor) {
                call.v[0] = color.red, call.v[1] = color.green, call.v[2] = color.blue;
            }
            guides.beneath.push_back(call);
        }
    }
    return guides;
}

void PlotDocument::SetPanel(bool on) {
    Begin();
    panel_ = on;
    UpdateGuides(false);
}

void PlotDocument::SetParent(bool on, const EntryTexts& fields) {
    Begin();
    asked_.parent = on;
    fields_ = fields;
    UpdateGuides(false);
}

void PlotDocument::UpdateParent() {
    const std::int32_t scale = asked_.parent ? FollowedScale() : 0;
    if (scale != parentShown_.scale) {
        parentShown_.scale = scale;
        std::vector<CanvasCall> calls;
        if (scale > 0) {
            PlotState parent; // a = 1, b = 0, c = 0
            parent.A = 1;
            parent.Scale = scale;
            RecordingCanvas record;
            try {
                Trace(parent, record);
                calls = std::move(record.calls);
            } catch (const FloatFault&) {
                // no parent curve at a scale the trace faults at
            }
        }
        for (Screen* screen : screens_) {
            DocumentParts::ShowOrHide(screen->Parent(), calls);
        }
        parentShown_.calls = std::move(calls);
    }
    // The parent's whole points and their images on the preview's curve, or the last drawn.
    std::vector<CanvasCall> matching;
    const bool previewed = preview_.Curve();
    if (scale > 0 && (previewed || !drawn_.empty())) {
        const EntryTexts& texts = previewed ? preview_.texts : drawn_.back().texts;
        PlotState entries;
        const std::optional<double> b = EntryNumber(texts.b);
        try {
            if (b && !ReadEntries(texts, entries) && entries.Scale == scale) {
                for (const MatchingPoint& point : MatchingPoints(entries.A, *b, entries.C)) {
                    const auto from =
                        PixelOf({PointOfInterest::Kind::Vertex, point.x, point.y, ""}, scale);
                    const auto to = PixelOf(
                        {PointOfInterest::Kind::Vertex, point.imageX, point.imageY, ""}, scale);
                    if (from && to) {
                        const auto calls =
                            MatchingCalls(from->column, from->row, to->column, to->row);
                        matching.insert(matching.end(), calls.begin(), calls.end());
                    }
                }
            }
        } catch (const FloatFault&) {
        }
    }
    for (Screen* screen : screens_) {
        DocumentParts::ShowOrHide(screen->Matching(), matching);
    }
    parentShown_.matching = std::move(matching);
}

void PlotDocument::UpdateGuides(bool say) {
    const Guides guides = GuidesNow();
    // While the numbers are on, the points of interest of the last curve drawn and of the
    // preview's, the preview's vertex without its coordinates, which its label gives.
    std::vector<ScreenPoint> points;
    const auto mark = [&](const CurvePoints& curve, bool previewed) {
        for (const PointsColumn& column : ColumnsInArea(curve.points, curve.scale)) {
            points.push_back(
                {column.column, column.row, previewed && column.vertex ? "" : column.coordinates});
        }
    };
    if (asked_.numbers) {
        mark(lastPoints_, false);
        if (preview_.Curve()) {
            mark(PointsOf(preview_.texts), true);
        }
    }
    // While "Popis křivky" is open, each curve's number where it leaves the plot area, as
    // the panel lists them.
    for (std::size_t i = 0; panel_ && i < drawn_.size(); ++i) {
        if (const std::optional<PlotPixel>& end = drawn_[i].end) {
            points.push_back({end->column, end->row, std::to_string(i + 1), false, clLime});
        }
    }
    Guides shown = guides;
    shown.beneath.clear(); // the screens show those on layers of their own
    for (Screen* screen : screens_) {
        screen->SetGuides(shown);
        screen->SetPoints(points);
    }
    UpdateParent();
    const bool wanted = asked_.numbers || asked_.grid;
    if (told_.status.Text() == Texts::NoGuideScale && (!wanted || guides.scale > 0)) {
        told_.status.ShowPrompt(); // no longer so
    }
    if (!say || !wanted) {
        return;
    }
    if (guides.scale == 0) {
        told_.status.Show(Texts::NoGuideScale);
    } else if (std::any_of(draws_.begin(), draws_.end(), [&](const ReadDraw& draw) {
                   return draw.scale > 0 && draw.scale != guides.scale;
               })) {
        told_.status.Show(Texts::MixedScales(asked_.numbers, guides.scale));
    }
}

void PlotDocument::ShowPreview(const EntryTexts& texts) {
    Begin();
    preview_.shown = PreviewOf(texts);
    preview_.texts = texts;
    const std::string changes = PreviewChanges(texts);
    fields_ = texts;
    told_.status.Show(preview_.shown->status);
    ShowOnLayers(true);
    UpdateGuides(preview_.shown->status.empty());
    // Told once the entries rest: what the preview shows and what changed, or why it shows
    // nothing.
    told_.announcement =
        preview_.Curve() ? preview_.shown->announcement + (changes.empty() ? "" : "; " + changes)
                         : preview_.shown->status;
    told_.atRest = true;
}

std::string PlotDocument::PreviewChanges(const EntryTexts& texts) {
    preview_.arrow.clear();
    if (!preview_.Curve()) {
        return {};
    }
    const CurvePoints now = PointsOf(texts);
    const std::optional<double> b = EntryNumber(texts.b);
    PlotState entries;
    if (!b || now.points.empty() || ReadEntries(texts, entries)) {
        return {};
    }
    std::vector<std::string> changes;
    const auto sign = [](std::int32_t a) { return (a > 0) - (a < 0); };
    std::optional<int> shape = preview_.shape;
    if (!drawn_.empty()) {
        const CurvePoints drawn = PointsOf(drawn_.back().texts);
        const std::optional<double> drawnB = EntryNumber(drawn_.back().texts.b);
        PlotState drawnEntries;
        if (drawnB && !drawn.points.empty() && !ReadEntries(drawn_.back().texts, drawnEntries)) {
            const std::string move =
                Texts::VertexMove(*b - *drawnB, std::int64_t{entries.C} - drawnEntries.C);
            if (!move.empty()) {
                changes.push_back(move);
            }
            shape = shape.value_or(sign(drawnEntries.A));
            // The vertex's move on screen: an arrow from the drawn curve's to the preview's.
            const auto from = PixelOf(drawn.points.front(), drawn.scale);
            const auto to = PixelOf(now.points.front(), now.scale);
            if (from && to) {
                preview_.arrow = MatchingCalls(from->column, from->row, to->column, to->row, false);
            }
        }
    }
    if (shape && *shape != sign(entries.A)) {
        changes.push_back(Texts::Shape(entries.A));
    }
    preview_.shape = sign(entries.A);
    std::string joined;
    for (const std::string& change : changes) {
        joined += (joined.empty() ? "" : "; ") + change;
    }
    return joined;
}

void PlotDocument::HidePreview() {
    Begin();
    preview_.Off();
    told_.status.ShowPrompt();
    ShowOnLayers(false);
    UpdateGuides(true);
}

void PlotDocument::ShowOnLayers(bool shown) {
    const bool curve = shown && preview_.Curve();
    std::vector<CanvasCall> calls;
    if (curve) {
        calls = preview_.shown->calls;
        calls.insert(calls.end(), preview_.arrow.begin(), preview_.arrow.end());
    }
    for (PreviewLayer* layer : layers_) {
        if (curve) {
            layer->Show(calls, preview_.shown->vertex);
        } else if (layer->Shown()) {
            layer->Hide();
        }
    }
}

std::vector<VectorShape> PlotDocument::Shapes() const {
    VectorCanvas vectors;
    Replay(calls_, vectors);
    std::vector<VectorShape> shapes = vectors.Shapes();
    // The guides beneath everything drawn: right after the plot area's black inside.
    const std::vector<VectorShape> guides = GuideShapes(GuidesNow());
    const auto inside = std::find_if(shapes.begin(), shapes.end(), [](const VectorShape& shape) {
        return shape.kind == VectorShape::Kind::Area && shape.color == clBlack;
    });
    shapes.insert(inside == shapes.end() ? shapes.begin() : inside + 1, guides.begin(),
                  guides.end());
    return shapes;
}

std::vector<std::string> PlotDocument::SheetLines() const {
    return Texts::SheetLines(CurveLines());
}

std::string PlotDocument::Svg() const {
    return SvgOf(Shapes(), PictureTitle, CurveLines());
}

std::vector<std::string> PlotDocument::CurveLines() const {
    std::vector<std::string> lines;
    for (const DrawnCurve& curve : drawn_) {
        lines.push_back(curve.line);
    }
    return lines;
}

std::vector<EntryTexts> PlotDocument::DrawnTexts() const {
    std::vector<EntryTexts> texts;
    for (const DrawnCurve& curve : drawn_) {
        texts.push_back(curve.texts);
    }
    return texts;
}

std::string PlotDocument::DrawnDescription() const {
    std::vector<bool> outside;
    for (const DrawnCurve& curve : drawn_) {
        outside.push_back(curve.outside);
    }
    return Texts::CurvesDescription(CurveLines(), outside);
}

void PlotDocument::DrawAgain(const std::vector<ReadDraw>& draws) {
    PaintArea();
    replaying_ = true; // drawn again, not answered again
    for (const ReadDraw& draw : draws) {
        Draw(draw.texts);
    }
    replaying_ = false;
    Begin(); // what the draws told or reported was told before
}
