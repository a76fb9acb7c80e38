#pragma once

#include "Command.h"
#include "CurveSound.h"

#include <cstddef>
#include <iterator>
#include <optional>

// The keys and the wheel, below the views: what a key does on the plot area and in the fields,
// and how a wheel's turn over a field adds up to steps. The window and the page only turn their
// own key codes and wheel units into these terms.
namespace Input {

// How long the entries rest before what a command tells at rest is told (ViewState::atRest).
inline constexpr int RestMilliseconds = 500;

// The keys that do something here; every other is Other.
enum class Key {
    Other,
    H,
    Left,
    Right,
    Home,
    End,
    Up,
    Down,
    Menu,
    F10,
    PageUp,
    PageDown,
    Z,
    F1,
    S,
    P,
    C
};
inline constexpr Key LastKey = Key::C;
// Their names, in that order: the page's key codes and the guide's table of keys use them.
inline constexpr const char* KeyNames[] = {"other", "h",    "left", "right", "home",   "end",
                                           "up",    "down", "menu", "f10",   "pageUp", "pageDown",
                                           "z",     "f1",   "s",    "p",     "c"};
static_assert(std::size(KeyNames) == static_cast<std::size_t>(LastKey) + 1);

struct Modifiers {
    bool shift = false, control = false, alt = false, meta = false;
};

// What a key asks for.
struct Action {
    enum class Kind {
        None,      // nothing: the view handles the key as it would
        Command,   // the menus' `command`, where its item is enabled (Commands.h)
        MenuBar,   // the menu bar, or back from it
        Explore,   // the exploring cursor moved by `step`
        StepField, // the field's value a step `up` or down, ten steps where `large`
        OpenMenu,  // the context menu, as a right click opens it
        Jump,      // to the previous (`up`) or the next of the last curve's points of interest
    } kind = Kind::None;
    CurveSound::Step step = CurveSound::Step::Left;
    bool up = false, large = false;
    ::Command command = ::Command::Help;
    friend bool operator==(const Action&, const Action&) = default;
};

// A key on the plot area: the keys of the menus' items that work there (H plays, Ctrl+Z takes
// back the last curve); Left, Right, Home and End explore the last curve, PageUp and PageDown
// jump along its points of interest; the menu key and Shift+F10 open its menu. With Ctrl, Alt
// or Meta held, none of the others.
Action PlotAreaKey(Key key, Modifiers modifiers);
// A key anywhere in the window, or (`dialog`) in a dialog of the program: the keys of the
// menus' items that work there (F1 opens the guide everywhere; Ctrl+S saves the picture and
// Ctrl+P prints, outside dialogs), and F10, which goes to the menu bar from outside them. The
// plot area's and the fields' own keys below are asked for only where this asks for nothing.
Action WindowKey(Key key, Modifiers modifiers, bool dialog = false);
// A key in a field: Up and Down step its value, ten steps with Shift; the menu key and
// Shift+F10 open the field's own menu.
Action FieldKey(Key key, Modifiers modifiers);

// The main button at the picture's pixel (column, row), rows from the client area's top: pressed
// there (`pressed`), or held as the pointer moves. The column it explores: below the plot
// area's top, the column within the plot area's; a held button only where that column is not
// `explored` (the column explored now, -1 for none). None where it explores nothing.
std::optional<int> PointerColumn(int column, int row, bool pressed, int explored);

// A wheel's turns over a field, in notches (away from the user positive): the whole notches
// they add up to, each a step; what is short of a notch waits for the next turn (a touchpad
// turns in small parts).
class Wheel {
  public:
    int Turn(double notches);

  private:
    double rest_ = 0;
};

} // namespace Input
