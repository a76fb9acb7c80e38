#pragma once

#include "Canvas.h"
#include "Entry.h"
#include "Guides.h"
#include "PointsOfInterest.h"
#include "VectorPicture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The points of interest of a curve drawn or previewed with four entry texts, at its scale;
// none where the texts do not read as a curve with a positive scale.
struct CurvePoints {
    std::vector<PointOfInterest> points;
    std::int32_t scale = 0;
};
CurvePoints PointsOf(const EntryTexts& texts);
// Their lines as the description and the trace tool list them (Texts::PointLine).
std::vector<std::string> PointLines(const CurvePoints& points);

// A curve drawn whole since the area was painted: its entries, its line of the description
// (Texts::CurveLine), where it leaves the plot area, and whether none of it lies there.
struct DrawnCurve {
    EntryTexts texts;
    std::string line;
    std::optional<PlotPixel> end;
    bool outside = false;
};

// A draw since the area was painted whose entries were read, drawn whole or ended by a fault:
// its entries and their scale.
struct ReadDraw {
    EntryTexts texts;
    std::int32_t scale = 0;
};

// What is drawn since the area was painted: its calls (the area's own among them), the curves
// drawn whole, the draws whose entries were read (to take back and draw again), what the plot
// area shows for screen readers (an empty area, the curves with their entries, and the fault
// that ended the last draw, if one did), the points of interest of the last curve drawn whole,
// and whether a command is drawing again what was drawn (no answers).
struct Drawing {
    std::vector<CanvasCall> calls;
    std::vector<DrawnCurve> curves;
    std::vector<ReadDraw> draws;
    std::string description;
    CurvePoints lastPoints;
    bool replaying = false;
};

// The entries of the curves drawn whole, and their lines (Texts::CurveLine), in order.
std::vector<EntryTexts> DrawnTexts(const Drawing& drawing);
std::vector<std::string> CurveLines(const Drawing& drawing);
// The curves' description: each curve's line, and where it lies.
std::string DrawnDescription(const Drawing& drawing);
// The drawing as shapes with `guides` beneath it, and as an SVG document described by the
// curves' lines.
std::vector<VectorShape> ShapesOf(const Drawing& drawing, const Guides& guides);
std::string SvgOf(const Drawing& drawing, const Guides& guides);
