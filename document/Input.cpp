/*
 * Translates keys, a pointer's column and wheel notches into plain values for the caller to act
 * on; nothing is carried out here. The three key functions return at the first rule that matches,
 * and an empty Action (Kind::None) means that none did. Menu shortcuts are looked up through
 * CommandOfKey by scope, so their keys are not spelt out here. Of all this, only Wheel keeps state
 * between calls.
 */
#include "Input.h"

#include "Commands.h"
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace Input {

namespace {

// The Menu key counts whatever modifiers are held, F10 only with Shift alone, which leaves plain
// F10 to WindowKey for the menu bar.
bool OpensMenu(Key key, Modifiers modifiers) {
    return key == Key::Menu || (key == Key::F10 && modifiers.shift && !modifiers.control &&
                                !modifiers.alt && !modifiers.meta);
}

} // namespace

Action PlotAreaKey(Key key, Modifiers modifiers) {
    if (OpensMenu(key, modifiers)) {
        return {Action::Kind::OpenMenu};
    }
    if (const std::optional<Command> command =
            CommandOfKey(key, modifiers, CommandKey::Scope::PlotArea)) {
        Action action{Action::Kind::Command};
        action.command = *command;
        return action;
    }
    // Shift is not tested, so Shift+Left still reaches the switch and explores as Left does.
    if (modifiers.control || modifiers.alt || modifiers.meta) {
        return {};
    }
    using Step = CurveSound::Step;
    switch (key) {
    case Key::Left:
        return {Action::Kind::Explore, Step::Left};
    case Key::Right:
        return {Action::Kind::Explore, Step::Right};
    case Key::Home:
        return {Action::Kind::Explore, Step::Home};
    case Key::End:
        return {Action::Kind::Explore, Step::End};
    case Key::PageUp:
    case Key::PageDown: {
        Action jump{Action::Kind::Jump};
        jump.up = key == Key::PageUp;
        return jump;
    }
    case Key::Other:
    case Key::H:
    case Key::Z:
    case Key::S:
    case Key::P:
    case Key::C:
    case Key::Up:
    case Key::Down:
    case Key::Menu:
    case Key::F10:
    case Key::F1:
        break;
    }
    return {};
}

Action WindowKey(Key key, Modifiers modifiers, bool dialog) {
    // Program is tried first, so a key bound in both scopes gives the Program command.
    for (const CommandKey::Scope scope : {CommandKey::Scope::Program, CommandKey::Scope::Window}) {
        const std::optional<Command> command = CommandOfKey(key, modifiers, scope);
        if (command && (scope == CommandKey::Scope::Program || !dialog)) {
            Action action{Action::Kind::Command};
            action.command = *command;
            return action;
        }
    }
    if (dialog) {
        return {};
    }
    if (key == Key::F10 && !modifiers.shift && !modifiers.control && !modifiers.alt &&
        !modifiers.meta) {
        return {Action::Kind::MenuBar};
    }
    return {};
}

Action FieldKey(Key key, Modifiers modifiers) {
    if (OpensMenu(key, modifiers)) {
        return {Action::Kind::OpenMenu};
    }
    if ((key != Key::Up && key != Key::Down) || modifiers.control || modifiers.alt ||
        modifiers.meta) {
        return {};
    }
    Action action{Action::Kind::StepField};
    action.up = key == Key::Up;
    action.large = modifiers.shift;
    return action;
}

std::optional<int> PointerColumn(int column, int row, bool pressed, int explored) {
    if (row < Geometry::PlotTop) {
        return std::nullopt;
    }
    // Columns beyond the sides are pulled to the edge: -5 gives 0, and PlotRight or more gives
    // PlotRight - 1.
    const int within = std::clamp(column, 0, Geometry::PlotRight - 1);
    if (!pressed && within == explored) {
        return std::nullopt;
    }
    return within;
}

int Wheel::Turn(double notches) {
    // A NaN or an infinity added to rest_ would stay there and spoil each later turn.
    if (!std::isfinite(notches)) {
        return 0;
    }
    // Three turns of 0.4 give 0, 0 and 1, with about 0.2 kept; truncation is toward zero, so -1.2
    // gives -1 and keeps about -0.2.
    rest_ += notches;
    const double whole = std::trunc(rest_);
    rest_ -= whole;
    // Clamped before the cast, because converting a double outside int's range is undefined.
    return static_cast<int>(std::clamp(whole, -1000.0, 1000.0));
}

} // namespace Input
