#include "PrintedPlot.h"

#include "ScaledCanvas.h"
#include "VectorPicture.h"

#include <algorithm>
#include <cmath>

PixelCanvas PrintedPlot(const std::vector<CanvasCall>& drawn, int width, double dpi) {
    width = std::clamp(width, 1, 16 * PictureWidth);
    const int height = static_cast<int>(std::lround(double(width) * PictureHeight / PictureWidth));
    PixelCanvas device(width, height);
    ScaledCanvas scaled(device, double(width) / PictureWidth, 0, PictureTop, dpi / 96.0);
    Replay(drawn, scaled);
    return device;
}
