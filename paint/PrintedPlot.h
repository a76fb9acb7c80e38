#pragma once

#include "PixelCanvas.h"
#include "RecordingCanvas.h"

#include <vector>

// The plot area for paper: the calls since it was painted (`drawn`) painted again by the scaled
// painter `width` dots wide at `dpi` dots per inch, from its frame's top row down to the row
// above the status bar, its pens round(dpi / 96) dots wide. Plain C++, for the window's sheet
// and the page's.
PixelCanvas PrintedPlot(const std::vector<CanvasCall>& drawn, int width, double dpi);
