#include "Surface.h"

#include "PlotState.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

Surface::Surface(QWidget* parent)
    : QWidget(parent), canvas_(QSize(Geometry::ClientWidth, Geometry::PlotBottom)),
      device_(Geometry::ClientWidth, Geometry::PlotBottom) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::Fill(QColor color) {
    canvas_.Fill(color);
    const QRgb rgb = color.rgb();
    device_.Fill(
        Color{std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))});
    Changed();
}

void Surface::SetPenColor(Color color) {
    Each([&](Canvas& c) { c.SetPenColor(color); });
}

void Surface::SetPenWidth(int width) {
    Each([&](Canvas& c) { c.SetPenWidth(width); });
}

void Surface::SetBrushColor(Color color) {
    Each([&](Canvas& c) { c.SetBrushColor(color); });
}

void Surface::MoveTo(std::int32_t X, std::int32_t Y) {
    Each([&](Canvas& c) { c.MoveTo(X, Y); });
}

void Surface::LineTo(std::int32_t X, std::int32_t Y) {
    Each([&](Canvas& c) { c.LineTo(X, Y); });
    Changed();
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
    Each([&](Canvas& c) { c.Rectangle(left, top, right, bottom); });
    Changed();
}

void Surface::Changed() {
    const QRect dirty = canvas_.TakeDirty();
    if (!dirty.isEmpty()) {
        // A scaled pen reaches up to a device pixel past the pixels it stands for.
        update(device_.HasDevice() ? dirty.adjusted(-1, -1, 1, 1) : dirty);
    }
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1) {
        painter.drawImage(event->rect(), canvas_.image(), event->rect());
        return;
    }
    if (!device_.HasDevice() || device_.Ratio() != ratio) {
        device_.SetRatio(ratio); // a new screen or a new scale: the drawing painted again
    }
    PixelCanvas& pixels = device_.Device();
    QImage image(reinterpret_cast<const uchar*>(pixels.Pixels()), pixels.Width(), pixels.Height(),
                 pixels.Width() * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

void Surface::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey || contextMenuPolicy() == Qt::NoContextMenu) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint centre = rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
    QCoreApplication::sendEvent(this, &menu);
}
