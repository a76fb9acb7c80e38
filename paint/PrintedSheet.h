#pragma once

#include "PrintedPlot.h"
#include "RecordingCanvas.h"

#include <QStringList>

#include <vector>

class QPainter;

// The printed sheet of the plot, for an A4 page held portrait, as SheetLayout places it: the
// heading "Parabola", the formula, the plot area 15 cm wide, and below it the lines `curves`,
// one a curve. The
// painter paints in device pixels at `dpi` dots per inch from the page's top left corner (a
// full page); the plot area is painted at that resolution by the scaled painter from the
// calls since it was painted (`drawn`), its lines round(dpi / 96) dots wide, in the palette's
// colours only, or in those for paper; with `guides` beneath what is drawn.
void PaintSheet(QPainter& painter, int dpi, const std::vector<CanvasCall>& drawn,
                const QStringList& curves, SheetColors colors = SheetColors::Screen,
                const Guides& guides = {});
