#pragma once

#include <QImage>
#include <QLabel>

// The formula picture for a display at `ratio`, in the display's pixels: the picture typeset
// for that scale where the program has one, else the nearest larger one reduced smoothly
// (beyond the largest, the largest enlarged).
QImage FormulaPicture(qreal ratio);

// The start-up formula, an image to screen readers. At 100 % it paints the bitmap, kept at one
// bit a pixel (it is black on white); on a scaled display it paints FormulaPicture for the
// display's ratio, each of its pixels on one of the display's, and paints again for a new
// ratio when the window moves to another screen.
class FormulaLabel : public QLabel {
    Q_OBJECT

  public:
    explicit FormulaLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    qreal ratio_ = 0;
};
