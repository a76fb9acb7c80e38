#pragma once

#include "Canvas.h"

// Paints the plot area (a black inside with a white frame 3 pixels wide) and the yellow axes
// through the origin: x = 0 on column 228, y = 0 on row 245.
void PaintPlotArea(Canvas& canvas);
