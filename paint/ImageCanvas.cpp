#include "ImageCanvas.h"

ImageCanvas::ImageCanvas(QSize size)
    : pixels_(size.width(), size.height()),
      // 0xFFRRGGBB values are what Format_RGB32 holds; the image never writes to them, so it
      // never detaches from the buffer.
      image_(reinterpret_cast<const uchar*>(pixels_.Pixels()), pixels_.Width(), pixels_.Height(),
             pixels_.Width() * 4, QImage::Format_RGB32) {}

void ImageCanvas::Fill(QColor color) {
    const QRgb rgb = color.rgb();
    pixels_.Fill(
        Color{std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))});
}

QRect ImageCanvas::TakeDirty() {
    const PixelRect dirty = pixels_.TakeDirty();
    return dirty.Empty()
               ? QRect()
               : QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
}
