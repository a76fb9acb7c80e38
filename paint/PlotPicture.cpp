#include "PlotPicture.h"

#include "Geometry.h"
#include "VectorPicture.h"

QImage PlotPicture(const QImage& surface, const Guides& guides) {
    // The 3-pixel frame is centred on the plot area's top edge, so it starts a row above it.
    QImage picture =
        surface
            .copy(Geometry::PlotLeft, PictureTop, Geometry::PlotRight - Geometry::PlotLeft,
                  Geometry::PlotBottom - PictureTop)
            .convertToFormat(QImage::Format_RGB32);
    ComposeGuides(guides, reinterpret_cast<std::uint32_t*>(picture.bits()), picture.width(),
                  picture.height(), std::size_t(picture.bytesPerLine() / 4), 1, Geometry::PlotLeft,
                  PictureTop);
    return picture;
}
