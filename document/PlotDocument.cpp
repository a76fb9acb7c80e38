#include "PlotDocument.h"

#include "Canvases.h"
#include "CurveSound.h"
#include "EntryReport.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "Texts.h"
#include "Trace.h"

#include <algorithm>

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

} // namespace

PlotDocument::PlotDocument(PlotState& state, Listener::OutputMaker makeOutput)
    : state_(state), sound_(std::move(makeOutput)) {}

void PlotDocument::AddView(Canvas& view) {
    views_.push_back(&view);
}

void PlotDocument::PaintArea() {
    RecordingCanvas record;
    const std::vector<Canvas*> targets = Targets(record, views_);
    Canvases canvas(targets);
    PaintPlotArea(canvas);
    calls_ = std::move(record.calls);
    drawn_.clear();
    lines_.clear();
    outside_.clear();
    walked_.clear();
    named_ = false;
    sound_.Clear();
    description_ = Texts::EmptyPlot;
    status_.ShowPrompt();
    ShowOnLayers(true);
}

bool PlotDocument::Keep(const std::vector<CanvasCall>& calls, const std::string& line) {
    calls_.insert(calls_.end(), calls.begin(), calls.end());
    if (!sound_.Add(state_, calls)) {
        return false;
    }
    walked_ = line;
    named_ = false;
    return true;
}

DrawOutcome PlotDocument::Draw(const EntryTexts& texts) {
    DrawOutcome outcome;
    outcome.texts = texts;
    RecordingCanvas record;
    try {
        if (const auto rejection = ReadEntries(texts, state_)) {
            const std::string* fields[] = {&texts.a, &texts.b, &texts.c, &texts.scale};
            outcome.kind = DrawOutcome::Kind::Rejected;
            outcome.field = rejection->field;
            outcome.message = EntryReport(*rejection, Texts::FieldName(rejection->field),
                                          *fields[static_cast<std::size_t>(rejection->field)]);
            return outcome;
        }
        const std::vector<Canvas*> targets = Targets(record, views_);
        Canvases canvas(targets);
        Trace(state_, canvas);
        const std::string line = Texts::CurveLine(texts);
        const bool inArea = Keep(record.calls, line);
        if (!inArea) {
            outcome.status = Texts::OutsideReport(WhereOutside(state_));
        }
        drawn_.push_back(texts);
        lines_.push_back(line);
        outside_.push_back(!inArea);
        description_ = Texts::CurvesDescription(lines_, outside_);
    } catch (const FloatFault& fault) {
        Keep(record.calls, Texts::CurveLine(texts)); // as far as the fault let it be drawn
        outcome.kind = DrawOutcome::Kind::Faulted;
        outcome.fault = fault.what();
        outcome.message = outcome.fault + ".";
        outcome.explanation = FaultExplanation(CauseOf(fault));
        const std::string curves = Texts::CurvesDescription(lines_, outside_);
        description_ = (curves.empty() ? "" : curves + " ") +
                       Texts::FaultDescription(outcome.message, outcome.explanation);
    }
    outcome.calls = std::move(record.calls);
    status_.Show(outcome.status);
    if (outcome.kind == DrawOutcome::Kind::Drawn && preview_ && texts == previewTexts_) {
        ShowOnLayers(false); // drawn now, in lime
    }
    return outcome;
}

DrawOutcome PlotDocument::DrawList(const CurveList& list) {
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
    }
    return outcome;
}

std::optional<Listener::Point> PlotDocument::Explore(CurveSound::Step step) {
    return Named(sound_.Step(step));
}

std::optional<Listener::Point> PlotDocument::ExploreAt(int column) {
    return Named(sound_.At(column));
}

std::optional<Listener::Point> PlotDocument::Named(std::optional<Listener::Point> point) {
    if (point && !named_) {
        point->text = Texts::WalkedPoint(walked_, point->text);
        named_ = true;
    }
    return point;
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
    preview.vertexText = Texts::VertexText(texts.b, state.C);
    const std::int64_t column = std::int64_t{StartColumn(state)} - 1;
    const std::int64_t row = Geometry::OriginRow - std::int64_t{state.C} * state.Scale;
    if (column >= 0 && column < Geometry::PlotRight && row >= Geometry::PlotTop &&
        row <= Geometry::PlotBottom) {
        preview.vertex = {{static_cast<int>(column), static_cast<int>(row)}};
        preview.label = PreviewLabelAt(int(column), int(row), state.A > 0);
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

void PlotDocument::ShowPreview(const EntryTexts& texts) {
    preview_ = PreviewOf(texts);
    previewTexts_ = texts;
    status_.Show(preview_->status);
    ShowOnLayers(true);
}

void PlotDocument::HidePreview() {
    preview_.reset();
    status_.ShowPrompt();
    ShowOnLayers(false);
}

void PlotDocument::ShowOnLayers(bool shown) {
    const bool curve = shown && preview_ && preview_->kind == Preview::Kind::Shown;
    for (PreviewLayer* layer : layers_) {
        if (curve) {
            layer->Show(preview_->calls, preview_->vertex);
        } else if (layer->Shown()) {
            layer->Hide();
        }
    }
}

std::vector<VectorShape> PlotDocument::Shapes() const {
    VectorCanvas vectors;
    Replay(calls_, vectors);
    return vectors.Shapes();
}

std::string PlotDocument::Svg() const {
    return SvgOf(Shapes(), PictureTitle, lines_);
}
