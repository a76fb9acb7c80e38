// The mouse over the window's plot area: the point under it, and a click that explores.
#include "Geometry.h"
#include "Unit1.h"

#include <QMouseEvent>

#include <algorithm>

bool TForm1::PointerEvent(QEvent* event) {
    const bool plotting = shown_.plotting;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (document_.PointerAt(at.x(), at.y())) {
            StatusBar1->showMessage(QString::fromStdString(document_.View().status));
        }
        const bool pressed = event->type() == QEvent::MouseButtonPress
                                 ? mouse->button() == Qt::LeftButton
                                 : (mouse->buttons() & Qt::LeftButton) != 0;
        if (!plotting || !pressed || at.y() < Geometry::PlotTop) {
            return false;
        }
        const int column = std::clamp(at.x(), 0, Geometry::PlotRight - 1);
        if (column != ClientArea->Marker() || event->type() == QEvent::MouseButtonPress) {
            if (document_.ExploreAt(column)) {
                ShowView();
            }
        }
        return false; // a press gives the plot area the focus, as a click does
    }
    case QEvent::Leave:
        if (document_.PointerLeft()) {
            StatusBar1->showMessage(QString::fromStdString(document_.View().status));
        }
        return false;
    default:
        return false;
    }
}
