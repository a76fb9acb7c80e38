#pragma once

#include "PixelCanvas.h"

#include <QImage>
#include <QRect>

// A pixel canvas's buffer seen as an image without copying: 0xFFRRGGBB values are what
// Format_RGB32 holds. The image must not outlive the canvas, nor be painted on.
QImage ImageOf(const PixelCanvas& pixels);
// A Qt colour as the canvas's.
Color ColorOf(QColor color);

// A pixel canvas seen as an image: the buffer is painted by PixelCanvas and shown, copied
// and saved through a QImage that looks at it without copying.
class ImageCanvas : public Canvas {
  public:
    explicit ImageCanvas(QSize size);
    ImageCanvas(const ImageCanvas&) = delete; // the image looks at this canvas's buffer
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    const QImage& image() const { return image_; }
    // Fills the whole image with one colour.
    void Fill(QColor color);
    // The part of the image changed since the last call.
    QRect TakeDirty();

    void SetPenColor(Color color) override { pixels_.SetPenColor(color); }
    void SetPenWidth(int width) override { pixels_.SetPenWidth(width); }
    void SetBrushColor(Color color) override { pixels_.SetBrushColor(color); }
    void MoveTo(std::int32_t X, std::int32_t Y) override { pixels_.MoveTo(X, Y); }
    void LineTo(std::int32_t X, std::int32_t Y) override { pixels_.LineTo(X, Y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        pixels_.Rectangle(left, top, right, bottom);
    }

  private:
    PixelCanvas pixels_;
    QImage image_;
};
