// The input table: what each key does on the plot area and in a field, and the wheel's notches.
#include "Input.h"
#include "Geometry.h"

#include <gtest/gtest.h>

namespace {

using Input::Action;
using Input::Key;
using Kind = Input::Action::Kind;
using Step = CurveSound::Step;

// A key that chooses a menu's command.
Action Chosen(Command command) {
    Action action{Kind::Command};
    action.command = command;
    return action;
}

TEST(Input, EachKeyOnThePlotAreaAndInAFieldAsksForItsCommand) {
    const Input::Modifiers none, shift{true}, control{false, true}, alt{false, false, true},
        meta{false, false, false, true};
    const struct {
        const char* what;
        bool field;
        Key key;
        Input::Modifiers held;
        Action action;
    } cases[] = {
        {"H plays", false, Key::H, none, Chosen(Command::Play)},
        {"Shift+H too (Caps Lock)", false, Key::H, shift, Chosen(Command::Play)},
        {"Ctrl+H is not H", false, Key::H, control, {}},
        {"Left", false, Key::Left, none, {Kind::Explore, Step::Left}},
        {"Right", false, Key::Right, none, {Kind::Explore, Step::Right}},
        {"Home", false, Key::Home, none, {Kind::Explore, Step::Home}},
        {"End", false, Key::End, none, {Kind::Explore, Step::End}},
        {"Alt+Left goes back, not left", false, Key::Left, alt, {}},
        {"Meta+End", false, Key::End, meta, {}},
        {"PageUp to the previous point", false, Key::PageUp, none, {Kind::Jump, Step::Left, true}},
        {"PageDown to the next", false, Key::PageDown, none, {Kind::Jump}},
        {"Ctrl+PageDown changes tabs", false, Key::PageDown, control, {}},
        {"PageUp in a field", true, Key::PageUp, none, {}},
        {"Ctrl+Z takes back the last curve", false, Key::Z, control, Chosen(Command::TakeBack)},
        {"Z alone", false, Key::Z, none, {}},
        {"Ctrl+Shift+Z", false, Key::Z, {true, true}, {}},
        {"Ctrl+Z in a field undoes its typing", true, Key::Z, control, {}},
        {"Ctrl+C copies the picture", false, Key::C, control, Chosen(Command::CopyPicture)},
        {"C alone", false, Key::C, none, {}},
        {"Ctrl+C in a field copies its text", true, Key::C, control, {}},
        {"Up on the plot area", false, Key::Up, none, {}},
        {"the menu key", false, Key::Menu, none, {Kind::OpenMenu}},
        {"Shift+F10", false, Key::F10, shift, {Kind::OpenMenu}},
        {"F10 alone goes to the menu bar, in the window", false, Key::F10, none, {}},
        {"Ctrl+S saves, in the window", false, Key::S, control, {}},
        {"Ctrl+Shift+F10", false, Key::F10, {true, true}, {}},
        {"another key", false, Key::Other, none, {}},
        {"Up in a field", true, Key::Up, none, {Kind::StepField, Step::Left, true, false}},
        {"Shift+Down", true, Key::Down, shift, {Kind::StepField, Step::Left, false, true}},
        {"Ctrl+Up", true, Key::Up, control, {}},
        {"H in a field is a letter", true, Key::H, none, {}},
        {"Left in a field moves the caret", true, Key::Left, none, {}},
        {"the menu key in a field", true, Key::Menu, none, {Kind::OpenMenu}},
    };
    for (const auto& test : cases) {
        const Action action = test.field ? Input::FieldKey(test.key, test.held)
                                         : Input::PlotAreaKey(test.key, test.held);
        EXPECT_EQ(action, test.action) << test.what;
    }
}

// Anywhere in the window: F1 opens the guide, Ctrl+S saves, Ctrl+P prints, F10 goes to the menu
// bar; with other modifiers, or any other key, nothing. In a dialog, F1 alone.
TEST(Input, TheWindowsKeysWorkAnywhere) {
    const Input::Modifiers none, shift{true}, control{false, true}, alt{false, false, true};
    const struct {
        Key key;
        Input::Modifiers held;
        Action action;
    } cases[] = {
        {Key::F1, none, Chosen(Command::Help)},
        {Key::F1, shift, {}},
        {Key::F1, control, {}},
        {Key::S, control, Chosen(Command::SavePicture)},
        {Key::S, {true, true}, {}},
        {Key::S, none, {}},
        {Key::P, control, Chosen(Command::Print)},
        {Key::P, {false, true, true}, {}},
        {Key::F10, none, {Kind::MenuBar}},
        {Key::F10, shift, {}},
        {Key::F10, alt, {}},
        {Key::H, none, {}},
        {Key::Z, control, {}},
        {Key::C, control, {}}, // the plot area's: a field copies its own text
    };
    for (const auto& test : cases) {
        // In a dialog, the guide alone.
        const bool help = test.action.kind == Kind::Command && test.action.command == Command::Help;
        EXPECT_EQ(Input::WindowKey(test.key, test.held, true), help ? test.action : Action{});
        EXPECT_EQ(Input::WindowKey(test.key, test.held), test.action)
            << Input::KeyNames[static_cast<int>(test.key)] << " shift " << test.held.shift
            << " control " << test.held.control << " alt " << test.held.alt;
    }
}

// The main button explores the column under it, below the plot area's top, within its columns;
// held, only a column not explored yet.
TEST(Input, TheMainButtonExploresTheColumnUnderIt) {
    const int top = Geometry::PlotTop;
    const struct {
        int column, row;
        bool pressed;
        int explored;
        std::optional<int> explores;
    } cases[] = {
        {100, top + 10, true, -1, 100},  {100, top, true, 100, 100}, // a press, again too
        {100, top - 1, true, -1, {}},                                // on the panel
        {100, top + 10, false, 100, {}}, {101, top + 10, false, 100, 101},
        {-5, top + 10, false, 3, 0},     {900, top + 10, true, -1, Geometry::PlotRight - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Input::PointerColumn(c.column, c.row, c.pressed, c.explored), c.explores)
            << c.column << " " << c.row << " " << c.pressed << " " << c.explored;
    }
}

// Whole notches step at once; parts wait for the rest of their notch, either way.
TEST(Input, TheWheelsTurnsAddUpToNotches) {
    // One Wheel serves all the turns, since it carries the unfinished part of a notch from each to
    // the next; the rows depend on their order.
    Input::Wheel wheel;
    // After 3.5 gives 3, the 0.5 left over and 0.4 make 0.9, still no step. 0.0 / 0.0 is NaN: it
    // gives 0 and must not stay in the carried part, or the last turn could not give 1000, where
    // 1e300 is cut off.
    const std::pair<double, int> turns[] = {{1, 1},         {0.5, 0},     {0.5, 1}, {-2, -2},
                                            {-0.25, 0},     {-0.75, -1},  {3.5, 3}, {0.4, 0},
                                            {0.0 / 0.0, 0}, {1e300, 1000}};
    for (const auto& [notches, steps] : turns) {
        EXPECT_EQ(wheel.Turn(notches), steps) << notches;
    }
}

} // namespace
