/*
 * Holds the one table of menu items and answers two questions from it: which command a key press
 * gives in a scope, and which items are enabled and checked in a view. Both functions walk the
 * same table and keep nothing between calls. The table's order is part of its contract, since
 * ItemOf and the array of states are indexed by a command's number.
 */
#include "Commands.h"

#include "ViewState.h"

namespace {

using Kind = CommandItem::Kind;
using Scope = CommandKey::Scope;
using Key = Input::Key;

// An item given no key gets the default CommandKey, whose scope is None, so a lookup in one of the
// other three scopes passes over it.
constexpr CommandItem Item(Command command, std::string_view window, std::string_view page,
                           std::string_view caption, Kind kind = Kind::Plain, CommandKey key = {}) {
    return {command, window, page, caption, kind, key};
}

constexpr CommandKey ProgramKey(Key key) {
    return {Scope::Program, key, false};
}
constexpr CommandKey WindowKey(Key key, bool control = false) {
    return {Scope::Window, key, control};
}
constexpr CommandKey PlotAreaKey(Key key, bool control = false) {
    return {Scope::PlotArea, key, control};
}

} // namespace

// Row i must be the item of the command numbered i, in the order of the enum, or ItemOf returns
// another command's item. The array's size rejects a surplus row at compile time, but a forgotten
// one leaves an empty last item whose command is number 0, CopyLink.
const std::array<CommandItem, CommandCount> Commands = {{
    Item(Command::CopyLink, "", "link", "Kopírovat odkaz"),
    Item(Command::CopyTaskLink, "OdkazNaUlohu1", "odkaz-ulohy", "Kopírovat odkaz na úlohu"),
    Item(Command::Print, "Tisk1", "", "Tisk…", Kind::Plain, WindowKey(Key::P, true)),
    Item(Command::PrintPaper, "", "paper", "Tisk pro papír…"),
    Item(Command::PrintTask, "TiskUlohy1", "tisk-ulohy", "Tisk úlohy…"),
    Item(Command::Help, "Napoveda1", "napoveda", "Nápověda", Kind::Plain, ProgramKey(Key::F1)),
    Item(Command::Quit, "Konec1", "konec", "Konec"),
    Item(Command::Parabola, "Parabola1", "parabola", "Parabola"),
    Item(Command::Preview, "Nahled1", "nahled", "Náhled", Kind::Check),
    Item(Command::Play, "PlayCurves", "play", "Přehrát křivku", Kind::Plain, PlotAreaKey(Key::H)),
    Item(Command::TakeBack, "OdebratKrivku1", "odebrat", "Odebrat poslední křivku", Kind::Plain,
         PlotAreaKey(Key::Z, true)),
    Item(Command::Numbers, "Cisla1", "cisla", "Čísla na osách", Kind::Check),
    Item(Command::Grid, "Mrizka1", "mrizka", "Mřížka", Kind::Check),
    Item(Command::Parent, "ZakladniKrivka1", "zakladni", "Základní křivka", Kind::Check),
    Item(Command::Panel, "PopisKrivky1", "popis-item", "Popis křivky", Kind::Check),
    Item(Command::Practice, "NajdiKrivku1", "najdi", "Najdi křivku", Kind::Check),
    Item(Command::Level1, "Uroven1", "uroven-1", "Úroveň 1: b", Kind::Radio),
    Item(Command::Level2, "Uroven2", "uroven-2", "Úroveň 2: b a c", Kind::Radio),
    Item(Command::Level3, "Uroven3", "uroven-3", "Úroveň 3: a, b a c", Kind::Radio),
    Item(Command::NextTask, "DalsiUloha1", "dalsi", "Další úloha"),
    Item(Command::Solution, "UkazatReseni1", "reseni", "Ukázat řešení"),
    Item(Command::CopyPicture, "CopyPicture", "copy", "Kopírovat obrázek", Kind::Plain,
         PlotAreaKey(Key::C, true)),
    Item(Command::SavePicture, "SavePicture", "save", "Uložit obrázek…", Kind::Plain,
         WindowKey(Key::S, true)),
}};

// Scopes are compared for equality, not nested: a key of the whole window is not found by asking
// for PlotArea, so a caller asks once for each scope that applies. The first matching row wins, so
// a key must be unique within its scope.
std::optional<Command> CommandOfKey(Input::Key key, Input::Modifiers modifiers, Scope scope) {
    if (modifiers.alt || modifiers.meta) {
        return std::nullopt;
    }
    for (const CommandItem& item : Commands) {
        const CommandKey& given = item.key;
        // A letter alone is the same with Shift (Caps Lock); with Ctrl, Shift makes another key.
        const bool letter =
            key == Key::H || key == Key::Z || key == Key::S || key == Key::P || key == Key::C;
        // Shift+H therefore plays the curve just as H does, while Ctrl+Shift+S does not save and
        // Shift+F1 does not open the help.
        const bool shiftMatches = !modifiers.shift || (letter && !given.control);
        if (given.scope == scope && given.key == key && given.control == modifiers.control &&
            shiftMatches) {
            return item.command;
        }
    }
    return std::nullopt;
}

ItemStates ItemStatesOf(const ViewState& view) {
    ItemStates states;
    // Replaces both flags at once: a call without `checked` clears the mark.
    const auto set = [&states](Command command, bool enabled, bool checked = false) {
        states[static_cast<std::size_t>(command)] = {enabled, checked};
    };
    const bool on = view.plotting;
    // Order matters: this gives every item the common default, and the calls after it overwrite
    // the exceptions. A new command thus follows `plotting` until it gets a line of its own. The
    // marks come from the view even where the item is disabled.
    for (const CommandItem& item : Commands) {
        set(item.command, on);
    }
    set(Command::Help, true);
    set(Command::Quit, true);
    set(Command::Parabola, true);
    set(Command::CopyLink, on && !view.fragment.empty());
    set(Command::CopyTaskLink, on && view.practice);
    set(Command::PrintTask, on && view.practice);
    set(Command::NextTask, on && view.practice);
    set(Command::Solution, on && view.solution);
    set(Command::Play, on && view.curves);
    set(Command::TakeBack, on && view.takeBack);
    set(Command::Preview, on, view.previewing);
    set(Command::Numbers, on, view.numbers);
    set(Command::Grid, on, view.grid);
    set(Command::Parent, on, view.parent);
    set(Command::Panel, on, view.panel);
    set(Command::Practice, on, view.practice);
    set(Command::Level1, on, view.level == 1);
    set(Command::Level2, on, view.level == 2);
    set(Command::Level3, on, view.level == 3);
    return states;
}
