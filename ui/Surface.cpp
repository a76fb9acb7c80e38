#include "Surface.h"

#include "PlotState.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

Surface::Surface(QWidget* parent)
    : QWidget(parent), canvas_(QSize(Geometry::ClientWidth, Geometry::PlotBottom)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::Fill(QColor color) {
    canvas_.Fill(color);
    Changed();
}

void Surface::LineTo(std::int32_t X, std::int32_t Y) {
    canvas_.LineTo(X, Y);
    Changed();
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
    canvas_.Rectangle(left, top, right, bottom);
    Changed();
}

void Surface::Changed() {
    const QRect dirty = canvas_.TakeDirty();
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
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
