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
    device_.Fill(ColorOf(color));
    Changed();
}

void Surface::SetPenColor(Color color) {
    both_.SetPenColor(color);
}

void Surface::SetPenWidth(int width) {
    both_.SetPenWidth(width);
}

void Surface::SetBrushColor(Color color) {
    both_.SetBrushColor(color);
}

void Surface::MoveTo(std::int32_t X, std::int32_t Y) {
    both_.MoveTo(X, Y);
}

void Surface::LineTo(std::int32_t X, std::int32_t Y) {
    both_.LineTo(X, Y);
    Changed();
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
    both_.Rectangle(left, top, right, bottom);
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
    QImage image = ImageOf(device_.Device());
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
