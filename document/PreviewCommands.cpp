// The plot document's preview, "Kresli › Náhled": the curve that the fields would draw, shown
// on the preview's layers as they change, and what each step tells against the last curve.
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

#include <algorithm>

void PlotDocument::ShowPreview(const EntryTexts& texts) {
    Begin();
    // PreviewChanges asks preview_.Curve() and refills preview_.arrow, so the new preview is
    // stored before that call and the layers are shown after it.
    preview_.shown = PreviewOf(texts);
    preview_.texts = texts;
    const std::string changes = PreviewChanges(texts);
    fields_.given = texts;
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
    // Cleared first, so an early return leaves no arrow from the previous step.
    preview_.arrow.clear();
    if (!preview_.Curve()) {
        return {};
    }
    const CurvePoints now = PointsOf(texts);
    const std::optional<double> b = EntryNumber(texts.b);
    PlotState entries;
    // Entries that cannot be read end the comparison before preview_.shape is set, so the next
    // readable step is compared with the last readable one.
    if (!b || now.points.empty() || ReadEntries(texts, entries)) {
        return {};
    }
    std::vector<std::string> changes;
    const auto sign = [](std::int32_t a) { return (a > 0) - (a < 0); };
    // The sign of a to compare with: the last one previewed, or the last drawn curve's where no
    // preview has set any. With neither, no shape is told. After a = 2, an entry of 5 keeps the
    // sign 1 and tells nothing, while -1 changes it and adds "křivka klesá".
    std::optional<int> shape = preview_.shape;
    if (!drawing_.curves.empty()) {
        const CurvePoints drawn = PointsOf(drawing_.curves.back().texts);
        const std::optional<double> drawnB = EntryNumber(drawing_.curves.back().texts.b);
        PlotState drawnEntries;
        if (drawnB && !drawn.points.empty() &&
            !ReadEntries(drawing_.curves.back().texts, drawnEntries)) {
            // C is widened before the subtraction, since 2147483647 less -1 does not fit in 32
            // bits.
            const std::string move =
                Texts::VertexMove(*b - *drawnB, std::int64_t{entries.C} - drawnEntries.C);
            if (!move.empty()) {
                changes.push_back(move);
            }
            shape = shape.value_or(sign(drawnEntries.A));
            // The vertex's move on screen: an arrow from the drawn curve's to the preview's.
            const auto from = PixelOf(drawn.points.front(), drawn.scale);
            const auto to = PixelOf(now.points.front(), now.scale);
            // Each vertex was placed at its own curve's scale; if either has no pixel, the move is
            // still told in words but no arrow is made.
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
    // A preview without a curve hides the layers just as `false` does, so the curve of an earlier
    // step goes once the fields no longer give one.
    const bool curve = shown && preview_.Curve();
    std::vector<CanvasCall> calls;
    if (curve) {
        calls = preview_.shown->calls;
        // Appended last, so the arrow's calls come after the curve's.
        calls.insert(calls.end(), preview_.arrow.begin(), preview_.arrow.end());
    }
    for (Screen* screen : outputs_.screens) {
        PreviewLayer& layer = screen->Preview();
        if (curve) {
            layer.Show(calls, preview_.shown->vertex);
        } else if (layer.Shown()) {
            layer.Hide();
        }
    }
}
