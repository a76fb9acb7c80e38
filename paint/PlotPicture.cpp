#include "PlotPicture.h"

#include "Geometry.h"

QImage PlotPicture(const QImage& surface) {
    // The 3-pixel frame is centred on the plot area's top edge, so it starts a row above it.
    constexpr int top = Geometry::PlotTop - 1;
    return surface.copy(Geometry::PlotLeft, top, Geometry::PlotRight - Geometry::PlotLeft,
                        Geometry::PlotBottom - top);
}
