#pragma once

#include "Canvas.h"

#include <QImage>
#include <QRect>

// A canvas that paints pixels into an image: 1-pixel-exact lines and rectangles, no
// antialiasing. Whatever lies outside the image is clipped.
class ImageCanvas : public Canvas {
  public:
    explicit ImageCanvas(QSize size);

    const QImage& image() const { return image_; }
    // Fills the whole image with one colour.
    void Fill(QColor color);
    // The part of the image changed since the last call.
    QRect TakeDirty();

    void SetPenColor(Color color) override { pen_ = ToQColor(color); }
    void SetPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void SetBrushColor(Color color) override { brush_ = ToQColor(color); }
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

    static QColor ToQColor(Color color) { return QColor(color.red, color.green, color.blue); }

  private:
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  QColor color);
    void PlotPen(std::int64_t x, std::int64_t y);

    QImage image_;
    QRect dirty_;
    QColor pen_{Qt::black};
    int penWidth_ = 1;
    QColor brush_{Qt::white};
    std::int32_t currentX_ = 0, currentY_ = 0;
};
