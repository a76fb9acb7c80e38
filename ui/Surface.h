#pragma once

#include "DevicePicture.h"
#include "ImageCanvas.h"
#include "PreviewLayer.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

// The window's drawing surface: what is drawn goes into an image that the widget shows, so a
// repaint by the system shows the drawing again instead of wiping it. Child widgets (the
// input panel) lie on top of it and are never painted over. On a scaled display the widget
// shows the same drawing painted at the display's resolution (made on the first paint there);
// the image, which is copied and saved, stays in pixels. The preview, and with the focus a ring
// over the plot area's edge, are shown over it, never put in the image. Until the first drawing the
// surface is one colour and holds no image: the window starts without one.
class Surface : public QWidget, public Canvas {
    Q_OBJECT

  public:
    explicit Surface(QWidget* parent = nullptr);

    const QImage& image() { return Drawing().image(); }
    // Paints the whole surface in one colour, as a change of the window colour does.
    void Fill(QColor color);

    // A thin marker over the plot band at `column`, or none for a negative one. It is shown, not
    // drawn: the image stays as it is.
    void SetMarker(int column);
    int Marker() const { return marker_; }

    // The preview's layer, shown over the drawing at the display's resolution, never in the
    // image; its vertex's label, at the vertex (column, row) where it has one.
    PreviewLayer& Preview() { return preview_; }
    // Shows the layer as it is now, with the vertex's `label` at `place`, where it has one.
    void ShowPreview(const QString& label, std::optional<PreviewLabelPlace> place);

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(Color color) override;
    void MoveTo(std::int32_t X, std::int32_t Y) override;
    void LineTo(std::int32_t X, std::int32_t Y) override;
    void Rectangle(int left, int top, int right, int bottom) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The menu key and Shift+F10 open the context menu, as a right click does: the plot area's,
    // or that of the field on it that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // The focus ring comes and goes with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The image, made in the colour of the last fill when it is first needed.
    ImageCanvas& Drawing();
    // Makes a call on the image, then on the drawing at the display's resolution.
    template <typename Call> void Each(Call call) {
        call(static_cast<Canvas&>(Drawing()));
        call(static_cast<Canvas&>(device_));
    }
    void Changed();
    QRect MarkerRect() const;

    QColor fill_ = Qt::white;
    std::unique_ptr<ImageCanvas> canvas_;
    DevicePicture device_;
    PreviewLayer preview_;
    QString previewLabel_;
    std::optional<PreviewLabelPlace> previewPlace_;
    int marker_ = -1;
};
