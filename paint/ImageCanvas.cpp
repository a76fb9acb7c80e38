/*
 * Paints through a PixelCanvas and lets Qt read the same buffer as a QImage, turning colours and
 * the changed area from one side's types into the other's.
 */
#include "ImageCanvas.h"

QImage ImageOf(const PixelCanvas& pixels) {
    return QImage(reinterpret_cast<const uchar*>(pixels.Pixels()), pixels.Width(), pixels.Height(),
                  pixels.Width() * 4, QImage::Format_RGB32);
}

Color ColorOf(QColor color) {
    const QRgb rgb = color.rgb();
    return Color{std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
}

// The image never writes to the buffer, so it never detaches from it.
ImageCanvas::ImageCanvas(QSize size)
    : pixels_(size.width(), size.height()), image_(ImageOf(pixels_)) {}

void ImageCanvas::Fill(QColor color) {
    pixels_.Fill(ColorOf(color));
}

QRect ImageCanvas::TakeDirty() {
    const PixelRect dirty = pixels_.TakeDirty();
    // QRect takes a width and a height, so the exclusive edges become differences: 2, 3, 5, 7
    // gives 3 x 4 at (2, 3).
    return dirty.Empty()
               ? QRect()
               : QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
}
