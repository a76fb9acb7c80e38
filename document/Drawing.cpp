/*
 * Derives from a drawing what is told or exported of it: texts, lines, a description, shapes and
 * an SVG document. Each result is built anew from the recorded calls and curves, and the drawing
 * is left unchanged.
 */
#include "Drawing.h"

#include "CzechNumbers.h"
#include "FloatFault.h"
#include "Texts.h"

#include <algorithm>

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
        // ReadEntries returns a rejection when an entry is malformed, so a true value here means
        // there is no curve.
        if (ReadEntries(texts, entries) || entries.Scale <= 0) {
            return {};
        }
    } catch (const FloatFault&) {
        return {};
    }
    // b is read again from its text as a double, while A and C come from the state.
    const std::optional<double> b = EntryNumber(texts.b);
    if (!b) {
        return {};
    }
    return {PointsOfInterest(entries.A, *b, entries.C, PointDecimals(entries.Scale)),
            entries.Scale};
}

std::vector<EntryTexts> DrawnTexts(const Drawing& drawing) {
    std::vector<EntryTexts> texts;
    for (const DrawnCurve& curve : drawing.curves) {
        texts.push_back(curve.texts);
    }
    return texts;
}

std::vector<std::string> CurveLines(const Drawing& drawing) {
    std::vector<std::string> lines;
    for (const DrawnCurve& curve : drawing.curves) {
        lines.push_back(curve.line);
    }
    return lines;
}

std::string DrawnDescription(const Drawing& drawing) {
    // Runs parallel to CurveLines: both follow the order of the curves, so flag i belongs to line
    // i.
    std::vector<bool> outside;
    for (const DrawnCurve& curve : drawing.curves) {
        outside.push_back(curve.outside);
    }
    return Texts::CurvesDescription(CurveLines(drawing), outside);
}

std::vector<VectorShape> ShapesOf(const Drawing& drawing, const Guides& guides) {
    VectorCanvas vectors;
    Replay(drawing.calls, vectors);
    std::vector<VectorShape> shapes = vectors.Shapes();
    // The guides beneath everything drawn: right after the plot area's black inside.
    const std::vector<VectorShape> beneath = GuideShapes(guides);
    const auto inside = std::find_if(shapes.begin(), shapes.end(), [](const VectorShape& shape) {
        return shape.kind == VectorShape::Kind::Area && shape.color == clBlack;
    });
    // With a frame, the black area and a curve, the guides go in at index 2, between area and
    // curve. Where no black area is found they go first.
    shapes.insert(inside == shapes.end() ? shapes.begin() : inside + 1, beneath.begin(),
                  beneath.end());
    return shapes;
}

std::string SvgOf(const Drawing& drawing, const Guides& guides) {
    return SvgOf(ShapesOf(drawing, guides), PictureTitle, CurveLines(drawing));
}
