#pragma once

#include "Guides.h"

#include <QImage>

// The picture of the plot area as the window shows it: all its columns, from the top row of
// the white frame down to the row above the status bar, taken from the drawing surface's
// image (457 x 385, the client area above the status bar), with `guides` beneath what is
// drawn.
QImage PlotPicture(const QImage& surface, const Guides& guides = {});
