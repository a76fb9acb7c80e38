/*
 * Draws the filled, framed rectangle first and the axes over it, since the fill would cover lines
 * drawn earlier.
 */
#include "PlotArea.h"

#include "PlotState.h"

using namespace Geometry;

void PaintPlotArea(Canvas& canvas) {
    canvas.SetBrushColor(clBlack);
    canvas.SetPenColor(clWhite);
    canvas.SetPenWidth(3);
    canvas.Rectangle(PlotLeft, PlotTop, PlotRight, PlotBottom);
    canvas.SetPenColor(clYellow);
    canvas.SetPenWidth(1);
    canvas.MoveTo(OriginColumn, PlotTop);
    canvas.LineTo(OriginColumn, PlotBottom);
    canvas.MoveTo(PlotLeft, OriginRow);
    canvas.LineTo(PlotRight, OriginRow);
}
