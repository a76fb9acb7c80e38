#pragma once

#include "Guides.h"
#include "PixelCanvas.h"
#include "RecordingCanvas.h"

#include <vector>

// The printed sheet's colours: the screen's, or the paper sheet's, which saves toner: the
// area white, its frame and axes black, the curves dark green.
enum class SheetColors { Screen, Paper };
constexpr Color PaperCurveColor{0x00, 0x64, 0x00};
constexpr Color PaperGridColor{0xC8, 0xC8, 0xC8};

// The calls with the colours of `colors`: unchanged for the screen's.
std::vector<CanvasCall> InSheetColors(std::vector<CanvasCall> calls, SheetColors colors);

// The plot area for paper: the calls since it was painted (`drawn`) painted again by the scaled
// painter `width` dots wide at `dpi` dots per inch, from its frame's top row down to the row
// above the status bar, its pens round(dpi / 96) dots wide, in `colors`. Plain C++, for the
// window's sheet and the page's. The guides lie beneath what is drawn: on the paper sheet a
// light grey grid and black numbers.
PixelCanvas PrintedPlot(const std::vector<CanvasCall>& drawn, int width, double dpi,
                        SheetColors colors = SheetColors::Screen, const Guides& guides = {});
