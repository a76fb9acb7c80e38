// The plot document's guides: the numbers on the axes and the grid, the scale they follow,
// the pointer's coordinates over them, the parent curve with its matching points, and the
// curve's panel.
#include "PlotDocument.h"

#include "Arrows.h"
#include "DocumentParts.h"
#include "FloatFault.h"
#include "PointsOfInterest.h"
#include "Texts.h"
#include "Trace.h"
#include "Transformation.h"

#include <algorithm>

namespace {

// The parent curve y = x^(2/3) traced at `scale` as "Kresli" traces a = 1, b = 0, c = 0; none
// at no scale, or at one the trace faults at.
std::vector<CanvasCall> ParentCalls(std::int32_t scale) {
    if (scale <= 0) {
        return {};
    }
    PlotState parent; // a = 1, b = 0, c = 0
    parent.A = 1;
    parent.Scale = scale;
    RecordingCanvas record;
    try {
        Trace(parent, record);
    } catch (const FloatFault&) {
        return {};
    }
    return std::move(record.calls);
}

// The parent's whole points joined by arrows to their images on the curve of `texts`, where its
// scale is `scale` and both lie in the plot area.
std::vector<CanvasCall> MatchingCallsOf(const EntryTexts& texts, std::int32_t scale) {
    std::vector<CanvasCall> matching;
    PlotState entries;
    const std::optional<double> b = EntryNumber(texts.b);
    try {
        if (!b || ReadEntries(texts, entries) || entries.Scale != scale) {
            return {};
        }
    } catch (const FloatFault&) {
        return {};
    }
    for (const MatchingPoint& point : MatchingPoints(entries.A, *b, entries.C)) {
        const auto from = PixelOf({PointOfInterest::Kind::Vertex, point.x, point.y, ""}, scale);
        const auto to =
            PixelOf({PointOfInterest::Kind::Vertex, point.imageX, point.imageY, ""}, scale);
        if (from && to) {
            const auto calls = MatchingCalls(from->column, from->row, to->column, to->row);
            matching.insert(matching.end(), calls.begin(), calls.end());
        }
    }
    return matching;
}

} // namespace

void PlotDocument::SetNumbers(bool on, const EntryTexts& fields) {
    SwitchGuide(guides_.asked.numbers, on, fields);
}

void PlotDocument::SetGrid(bool on, const EntryTexts& fields) {
    SwitchGuide(guides_.asked.grid, on, fields);
}

void PlotDocument::SwitchGuide(bool& guide, bool on, const EntryTexts& fields) {
    Begin();
    guide = on;
    fields_.given = fields;
    told_.status.ShowPrompt();
    UpdateGuides(true);
    ShowMarkerLabels();
}

void PlotDocument::ShowMarkerLabels() {
    for (Screen* screen : outputs_.screens) {
        screen->SetMarkerLabel(guides_.asked.numbers ? exploring_.Label() : "");
    }
}

void PlotDocument::EntriesEdited(const EntryTexts& fields) {
    if (preview_.On()) {
        ShowPreview(fields);
        return;
    }
    Begin(); // a command of its own: what the last one reported was reported then
    const bool scaled = ScreenGuides().scale > 0;
    fields_.given = fields;
    UpdateGuides(scaled != (ScreenGuides().scale > 0)); // says so where the scale comes or goes
}

bool PlotDocument::Pointer(std::optional<PicturePixel> at) {
    using namespace Geometry;
    const Guides guides = ScreenGuides();
    const bool inside = at && at->column > PlotLeft + 1 && at->column < PlotRight - 2 &&
                        at->row > PlotTop + 1 && at->row < PlotBottom - 2;
    const std::string before = told_.status.Text();
    if (guides.numbers && guides.scale > 0 && inside) {
        told_.status.ShowPointer(Texts::PointerText(at->column, at->row, guides.scale));
    } else {
        told_.status.PointerLeft();
    }
    return told_.status.Text() != before;
}

std::int32_t PlotDocument::FollowedScale(bool previewed) const {
    if (previewed && preview_.Curve()) {
        return preview_.shown->scale;
    }
    for (auto draw = drawing_.draws.rbegin(); draw != drawing_.draws.rend(); ++draw) {
        if (draw->scale > 0) {
            return draw->scale;
        }
    }
    PlotState field;
    try {
        if (!ReadEntries({"0", "0", "0", fields_.given.scale}, field) && field.Scale > 0) {
            return field.Scale;
        }
    } catch (const FloatFault&) {
    }
    return 0;
}

Guides PlotDocument::ScreenGuides() const {
    Guides guides{guides_.asked.numbers, guides_.asked.grid, 0, {}};
    if (guides_.asked.numbers || guides_.asked.grid) { // else as the screens are without them
        guides.scale = FollowedScale(true);
    }
    return guides;
}

Guides PlotDocument::PictureGuides() const {
    Guides guides{guides_.asked.numbers, guides_.asked.grid, 0, {}};
    const std::int32_t scale = FollowedScale(false);
    if (guides_.asked.numbers || guides_.asked.grid) { // else as the screens are without them
        guides.scale = scale;
    }
    // The parent curve and the matching points of the last curve drawn, at that scale, in the
    // screen's colours: the screens' own where they show the same.
    const bool parent = guides_.asked.parent && scale > 0;
    const bool sameScale = scale == guides_.parent.scale;
    const std::vector<CanvasCall> parentCalls = !parent     ? std::vector<CanvasCall>{}
                                                : sameScale ? guides_.parent.calls
                                                            : ParentCalls(scale);
    const std::vector<CanvasCall> matching =
        !parent || drawing_.curves.empty() ? std::vector<CanvasCall>{}
        : sameScale && !preview_.Curve()   ? guides_.parent.matching
                                           : MatchingCallsOf(drawing_.curves.back().texts, scale);
    for (const auto& [calls, color] :
         {std::pair{&parentCalls, ParentColor}, std::pair{&matching, MatchColor}}) {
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
    guides_.panel = on;
    UpdateGuides(false);
}

void PlotDocument::SetParent(bool on, const EntryTexts& fields) {
    Begin();
    guides_.asked.parent = on;
    fields_.given = fields;
    UpdateGuides(false);
}

void PlotDocument::UpdateParent() {
    const std::int32_t scale = guides_.asked.parent ? FollowedScale(true) : 0;
    if (scale != guides_.parent.scale) {
        guides_.parent.scale = scale;
        std::vector<CanvasCall> calls = ParentCalls(scale);
        for (Screen* screen : outputs_.screens) {
            DocumentParts::ShowOrHide(screen->Parent(), calls);
        }
        guides_.parent.calls = std::move(calls);
    }
    // The parent's whole points and their images on the preview's curve, or the last drawn.
    std::vector<CanvasCall> matching;
    const bool previewed = preview_.Curve();
    if (scale > 0 && (previewed || !drawing_.curves.empty())) {
        matching =
            MatchingCallsOf(previewed ? preview_.texts : drawing_.curves.back().texts, scale);
    }
    for (Screen* screen : outputs_.screens) {
        DocumentParts::ShowOrHide(screen->Matching(), matching);
    }
    guides_.parent.matching = std::move(matching);
}

void PlotDocument::UpdateGuides(bool say) {
    const Guides guides = ScreenGuides();
    // While the numbers are on, the points of interest of the last curve drawn and of the
    // preview's, the preview's vertex without its coordinates, which its label gives.
    std::vector<ScreenPoint> points;
    const auto mark = [&](const CurvePoints& curve, bool previewed) {
        for (const PointsColumn& column : ColumnsInArea(curve.points, curve.scale)) {
            points.push_back(
                {column.column, column.row, previewed && column.vertex ? "" : column.coordinates});
        }
    };
    if (guides_.asked.numbers) {
        mark(drawing_.lastPoints, false);
        if (preview_.Curve()) {
            mark(PointsOf(preview_.texts), true);
        }
    }
    // While "Popis křivky" is open, each curve's number where it leaves the plot area, as
    // the panel lists them.
    for (std::size_t i = 0; guides_.panel && i < drawing_.curves.size(); ++i) {
        if (const std::optional<PlotPixel>& end = drawing_.curves[i].end) {
            points.push_back({end->column, end->row, std::to_string(i + 1), false, clLime});
        }
    }
    Guides shown = guides;
    shown.beneath.clear(); // the screens show those on layers of their own
    for (Screen* screen : outputs_.screens) {
        screen->SetGuides(shown);
        screen->SetPoints(points);
    }
    UpdateParent();
    const bool wanted = guides_.asked.numbers || guides_.asked.grid;
    if (told_.status.Text() == Texts::NoGuideScale && (!wanted || guides.scale > 0)) {
        told_.status.ShowPrompt(); // no longer so
    }
    if (!say || !wanted) {
        return;
    }
    if (guides.scale == 0) {
        told_.status.Show(Texts::NoGuideScale);
    } else if (std::any_of(drawing_.draws.begin(), drawing_.draws.end(), [&](const ReadDraw& draw) {
                   return draw.scale > 0 && draw.scale != guides.scale;
               })) {
        told_.status.Show(Texts::MixedScales(guides_.asked.numbers, guides.scale));
    }
}
