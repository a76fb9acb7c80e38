/*
 * Cuts the plot area out of the surface's image by handing its raw pixels to PlotPicturePixels and
 * copying the result into a new QImage.
 */
#include "PlotPicture.h"

#include "VectorPicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

QImage PlotPicture(const QImage& surface, const Guides& guides) {
    const QImage pixels = surface.convertToFormat(QImage::Format_RGB32);
    const std::vector<std::uint32_t> picture =
        PlotPicturePixels(reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                          std::size_t(pixels.bytesPerLine() / 4), guides);
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int row = 0; row < PictureHeight; ++row) {
        std::copy_n(picture.data() + std::size_t(row) * PictureWidth, PictureWidth,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(row)));
    }
    return image;
}
