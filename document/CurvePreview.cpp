/*
 * Works out what drawing four entry texts would show, without touching the document: the entries
 * are read into a local state, traced onto a recording canvas, and the result is told as a
 * Preview. A rejected entry or an arithmetic fault returns early with just its kind and status;
 * what follows the try block is for a curve traced whole.
 */
#include "CurvePreview.h"

#include "CurveSound.h"
#include "EntryReport.h"
#include "FaultExplanation.h"
#include "FloatFault.h"
#include "PlotArea.h"
#include "PlotFault.h"
#include "RecordingCanvas.h"
#include "Texts.h"
#include "Trace.h"

#include <algorithm>

namespace {

// Whether a trace's calls put a point in the plot area, as the sound hears it.
bool HasPointInArea(const std::vector<CanvasCall>& calls) {
    const auto rows = CurveSound::SoundingRows(calls);
    return std::any_of(rows.begin(), rows.end(), [](int row) { return row != CurveSound::NoRow; });
}

} // namespace

Preview PreviewOf(const EntryTexts& texts) {
    Preview preview;
    PlotState state; // the document's own stays as "Kresli" left it
    RecordingCanvas record;
    try {
        if (const auto rejection = ReadEntries(texts, state)) {
            // Indexed by the rejected field's number, so the order must match that of the field
            // enum.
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
    // Moved only after the whole trace, so a fault midway leaves no partial curve.
    preview.calls = std::move(record.calls);
    preview.scale = state.Scale;
    preview.vertexText = Texts::VertexText(texts.b, state.C);
    // Widened to 64 bits before the arithmetic, so large entries cannot overflow. Rows grow
    // downward: with C = 2 and Scale = 25 the vertex lies 50 rows above OriginRow.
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
