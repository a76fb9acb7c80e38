#pragma once

#include "Command.h"
#include "Input.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

struct ViewState;

// The menus' items, written once: each command's name in the window and id in the page, its
// caption, its key, and when it is enabled and checked. The window and the page make their
// items from this table and set their states from the view state in one loop.

// A key that gives a command: where it works, the key itself, and whether Ctrl is held.
struct CommandKey {
    enum class Scope {
        None,     // no key
        Program,  // anywhere in the program, its dialogs too
        Window,   // anywhere in the window, its fields too, while no dialog is open
        PlotArea, // on the plot area alone: a field keeps the key for itself
    } scope = Scope::None;
    Input::Key key = Input::Key::Other;
    bool control = false;
};

struct CommandItem {
    Command command;
    // The item's object name in the window and its element's id in the page; empty where that
    // front end has no such item.
    std::string_view window, page;
    std::string_view caption;
    enum class Kind { Plain, Check, Radio } kind = Kind::Plain;
    CommandKey key;
};

extern const std::array<CommandItem, CommandCount> Commands;

inline const CommandItem& ItemOf(Command command) {
    return Commands[static_cast<std::size_t>(command)];
}

// The command whose key, where it works, this is, if any: with exactly its modifiers held, but
// that a letter without Ctrl is the same with Shift.
std::optional<Command> CommandOfKey(Input::Key key, Input::Modifiers modifiers,
                                    CommandKey::Scope scope);

// An item's state in a view: whether it can be chosen, and whether its mark shows.
struct ItemState {
    bool enabled = false;
    bool checked = false;
    friend bool operator==(const ItemState&, const ItemState&) = default;
};
using ItemStates = std::array<ItemState, CommandCount>;

// Every item's state from what a view shows: before the plotting look only "Parabola",
// "Nápověda" and "Konec" can be chosen; in it, every item whose command has something to
// act on.
ItemStates ItemStatesOf(const ViewState& view);
