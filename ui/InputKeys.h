#pragma once

#include "Input.h"

#include <QKeyEvent>

// Qt's keys in the terms of the input table (Input.h).
inline Input::Key InputKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_H:
        return Input::Key::H;
    case Qt::Key_Left:
        return Input::Key::Left;
    case Qt::Key_Right:
        return Input::Key::Right;
    case Qt::Key_Home:
        return Input::Key::Home;
    case Qt::Key_End:
        return Input::Key::End;
    case Qt::Key_Up:
        return Input::Key::Up;
    case Qt::Key_Down:
        return Input::Key::Down;
    case Qt::Key_Menu:
        return Input::Key::Menu;
    case Qt::Key_F10:
        return Input::Key::F10;
    default:
        return Input::Key::Other;
    }
}

inline Input::Modifiers InputModifiers(const QInputEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
}
