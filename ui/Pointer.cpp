// The mouse over the window's plot area: the point under it, and a click that explores.
#include "Input.h"
#include "Unit1.h"

#include <QMouseEvent>

#include <optional>

bool TForm1::PointerEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (document_.Pointer(PicturePixel{at.x(), at.y()})) {
            StatusBar1->showMessage(QString::fromStdString(document_.View().status));
        }
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        const bool down =
            pressed ? mouse->button() == Qt::LeftButton : (mouse->buttons() & Qt::LeftButton) != 0;
        const std::optional<int> column =
            down ? Input::PointerColumn(at.x(), at.y(), pressed, ClientArea->Marker())
                 : std::nullopt;
        if (column && document_.Explore(ToColumn{*column})) {
            ShowView();
        }
        return false; // a press gives the plot area the focus, as a click does
    }
    case QEvent::Leave:
        if (document_.Pointer(std::nullopt)) {
            StatusBar1->showMessage(QString::fromStdString(document_.View().status));
        }
        return false;
    default:
        return false;
    }
}
