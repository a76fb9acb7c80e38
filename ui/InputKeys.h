/*
 * One table pairs Qt's key codes with the program's own keys, and both lookups search it from the
 * top: InputKey for a key event, QtKey for the code that a shortcut is made of. A pair added here
 * therefore works in both directions at once. InputModifiers gives the modifiers that go with the
 * key in the same terms.
 */
#pragma once

#include "Input.h"

#include <QKeyEvent>

#include <utility>

// Qt's keys in the terms of the input table (Input.h), and back.
inline constexpr std::pair<int, Input::Key> InputKeys[] = {{Qt::Key_H, Input::Key::H},
                                                           {Qt::Key_Left, Input::Key::Left},
                                                           {Qt::Key_Right, Input::Key::Right},
                                                           {Qt::Key_Home, Input::Key::Home},
                                                           {Qt::Key_End, Input::Key::End},
                                                           {Qt::Key_Up, Input::Key::Up},
                                                           {Qt::Key_Down, Input::Key::Down},
                                                           {Qt::Key_Menu, Input::Key::Menu},
                                                           {Qt::Key_F10, Input::Key::F10},
                                                           {Qt::Key_PageUp, Input::Key::PageUp},
                                                           {Qt::Key_PageDown, Input::Key::PageDown},
                                                           {Qt::Key_Z, Input::Key::Z},
                                                           {Qt::Key_F1, Input::Key::F1},
                                                           {Qt::Key_S, Input::Key::S},
                                                           {Qt::Key_P, Input::Key::P},
                                                           {Qt::Key_C, Input::Key::C}};

inline Input::Key InputKey(const QKeyEvent& event) {
    for (const auto& [code, key] : InputKeys) {
        if (event.key() == code) {
            return key;
        }
    }
    // A key without a pair, such as Qt::Key_A, ends here.
    return Input::Key::Other;
}

// The first pair with the key wins, so a second code for one key would be read by InputKey but not
// returned here.
inline int QtKey(Input::Key key) {
    for (const auto& [code, ours] : InputKeys) {
        if (ours == key) {
            return code;
        }
    }
    // Other comes here, as no pair holds it.
    return Qt::Key_unknown;
}

inline Input::Modifiers InputModifiers(const QInputEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    // The order must be that of the members of Input::Modifiers: all four values are bool, so the
    // compiler would accept a swap.
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
}
