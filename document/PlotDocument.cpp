#include "PlotDocument.h"

#include "Canvases.h"
#include "EntryReport.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "Texts.h"
#include "Trace.h"

namespace {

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
    sound_.Clear();
    description_ = Texts::EmptyPlot;
}

void PlotDocument::Keep(const std::vector<CanvasCall>& calls) {
    calls_.insert(calls_.end(), calls.begin(), calls.end());
    sound_.Add(state_, calls);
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
        Keep(record.calls);
        drawn_.push_back(texts);
        lines_.push_back(Texts::CurveLine(texts));
        description_ = Texts::CurvesDescription(lines_);
    } catch (const FloatFault& fault) {
        Keep(record.calls); // as far as the fault let it be drawn
        outcome.kind = DrawOutcome::Kind::Faulted;
        outcome.fault = fault.what();
        outcome.message = outcome.fault + ".";
        outcome.explanation = FaultExplanation(CauseOf(fault));
        const std::string curves = Texts::CurvesDescription(lines_);
        description_ = (curves.empty() ? "" : curves + " ") +
                       Texts::FaultDescription(outcome.message, outcome.explanation);
    }
    outcome.calls = std::move(record.calls);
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

std::vector<VectorShape> PlotDocument::Shapes() const {
    VectorCanvas vectors;
    Replay(calls_, vectors);
    return vectors.Shapes();
}

std::string PlotDocument::Svg() const {
    return SvgOf(Shapes(), PictureTitle, lines_);
}
