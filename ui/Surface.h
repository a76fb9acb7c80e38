#pragma once

#include "ImageCanvas.h"
#include "Screen.h"

#include <QWidget>

#include <array>
#include <memory>

// The window's drawing surface: what is drawn goes into an image, which is copied and saved,
// and onto the screen at the display's resolution, which the widget shows; a repaint by the
// system shows the drawing again instead of wiping it. Child widgets (the input panel) lie on
// top of it and are never painted over. Until the first drawing the surface is one colour and
// holds neither: the window starts without them.
class Surface : public QWidget, public Canvas {
    Q_OBJECT

  public:
    explicit Surface(QWidget* parent = nullptr);

    const QImage& image() { return Drawing().image(); }
    // Paints the whole surface in one colour, as a change of the window colour does.
    void Fill(QColor color);

    // What the plot area shows: the drawing, the preview and the marks over it.
    Screen& Shown() { return screen_; }
    // Shows what changed on the screen since it was last shown.
    void Refresh();

    // The point explored on `column`, or none for a negative one: shown while the surface has
    // the focus, never drawn.
    void SetMarker(int column);
    int Marker() const { return screen_.Marker(); }

    void SetPenColor(Color color) override { Both().SetPenColor(color); }
    void SetPenWidth(int width) override { Both().SetPenWidth(width); }
    void SetBrushColor(Color color) override { Both().SetBrushColor(color); }
    void MoveTo(std::int32_t X, std::int32_t Y) override { Both().MoveTo(X, Y); }
    void LineTo(std::int32_t X, std::int32_t Y) override { Both().LineTo(X, Y); }
    void Rectangle(int left, int top, int right, int bottom) override {
        Both().Rectangle(left, top, right, bottom);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The menu key and Shift+F10 open the context menu, as a right click does: the plot area's,
    // or that of the field on it that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // The focus ring and the point explored come and go with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The image, made in the colour of the last fill when it is first needed.
    ImageCanvas& Drawing();
    // The image and the screen, which every call goes to.
    Canvases Both();

    QColor fill_ = Qt::white;
    std::unique_ptr<ImageCanvas> canvas_;
    Screen screen_;
    std::array<Canvas*, 2> both_{nullptr, &screen_.Picture()}; // the image once there is one
};
