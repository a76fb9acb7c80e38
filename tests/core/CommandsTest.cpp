// The table of the menus' items: one row a command, and each item's state in each state of the
// document.
#include "Commands.h"
#include "Choose.h"
#include "PlotDocument.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the command table on its own, then drives a PlotDocument without a window and compares
// the items' states in View() with expected sets. The tests of items and of steps each keep one
// document throughout, so every step builds on the state the earlier ones left, and their order
// matters.
TEST(Commands, TheTableHasARowForEachCommandAndNamesEachItemOnce) {
    std::set<std::string_view> names, ids, captions;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const CommandItem& item = Commands[i];
        // A command's number is its row's index. ExpectItems indexes view.items by the same
        // number, so a command added in the middle of the enum needs its row at the same place.
        EXPECT_EQ(static_cast<std::size_t>(item.command), i) << item.caption;
        EXPECT_FALSE(item.caption.empty()) << i;
        EXPECT_FALSE(item.window.empty() && item.page.empty()) << item.caption;
        // insert(...).second is false for a name already seen. Empty names are skipped first, or
        // two items without a window name would count as duplicates.
        EXPECT_TRUE(item.window.empty() || names.insert(item.window).second) << item.window;
        EXPECT_TRUE(item.page.empty() || ids.insert(item.page).second) << item.page;
        EXPECT_TRUE(captions.insert(item.caption).second) << item.caption;
    }
}

// The commands whose items are enabled, and those whose marks show, after each step.
struct Expected {
    std::set<Command> enabled, checked;
};

void ExpectItems(const ViewState& view, const Expected& expected, const char* what) {
    for (const CommandItem& item : Commands) {
        const ItemState& state = view.items[static_cast<std::size_t>(item.command)];
        // count is 0 or 1 in a set, so this checks both ways: a listed item must be enabled, and
        // one left out must be disabled.
        EXPECT_EQ(state.enabled, expected.enabled.count(item.command) == 1)
            << what << ": " << item.caption << " enabled";
        EXPECT_EQ(state.checked, expected.checked.count(item.command) == 1)
            << what << ": " << item.caption << " checked";
    }
}

TEST(Commands, EachItemIsEnabledAndCheckedAsTheDocumentIs) {
    PlotState state;
    // The maker gives no audio output, yet Play is expected to be enabled once a curve is drawn.
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    using C = Command;
    const std::set<Command> always{C::Help, C::Quit, C::Parabola};
    std::set<Command> plotting = always;
    plotting.insert({C::Print, C::PrintPaper, C::Preview, C::Numbers, C::Grid, C::Parent, C::Panel,
                     C::Practice, C::Level1, C::Level2, C::Level3, C::CopyPicture, C::SavePicture});
    // The set is taken by value, so the set passed in stays as it was and can be extended again.
    const auto with = [](std::set<Command> items, std::initializer_list<Command> more) {
        items.insert(more);
        return items;
    };
    ExpectItems(document.View(), {always, {C::Level1}}, "at start");
    document.Run(Command::Parabola);
    ExpectItems(document.View(), {plotting, {C::Level1}}, "the plotting look");
    document.Draw({"2", "-2", "-2", "25"});
    const std::set<Command> drawn = with(plotting, {C::Play, C::TakeBack, C::CopyLink});
    ExpectItems(document.View(), {drawn, {C::Level1}}, "a curve drawn");
    document.Switch(Command::Numbers, true, {"2", "-2", "-2", "25"});
    document.Switch(Command::Preview, true, {"2", "-2", "-2", "25"});
    ExpectItems(document.View(), {drawn, {C::Level1, C::Numbers, C::Preview}}, "views on");
    // Both views go off again, so that Level2 and Practice are the only marks expected while
    // practising.
    document.Switch(Command::Preview, false, {});
    document.Switch(Command::Numbers, false, {"2", "-2", "-2", "25"});
    document.Run(LevelItem(2));
    document.Switch(Command::Practice, true, {"2", "-2", "-2", "25"});
    // Built from plotting, not drawn: TakeBack and CopyLink are expected to be off again, although
    // a curve was drawn before practice began.
    const std::set<Command> practising =
        with(plotting, {C::NextTask, C::CopyTaskLink, C::PrintTask, C::Play}); // the target plays
    ExpectItems(document.View(), {practising, {C::Level2, C::Practice}}, "practising");
    for (int wrong = 0; wrong < Practice::TriesBeforeSolution; ++wrong) {
        document.Draw({"1", "9", "9", "25"});
    }
    ExpectItems(
        document.View(),
        {with(practising, {C::Solution, C::TakeBack, C::CopyLink}), {C::Level2, C::Practice}},
        "wrong answers");
}

// A step of a field turns the preview on, showing the stepped texts once the field holds them,
// in every front end alike; a malformed text stays, and the preview turns on all the same.
TEST(Commands, AStepTurnsThePreviewOn) {
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    document.Run(Command::Parabola);
    const EntryTexts fields{"2", "-2", "-2", "25"};
    // One small step up: -2 + 0.1 = -1.9. The step of C below is a large one down: -2 - 10 = -12.
    EXPECT_EQ(StepField(document, Field::B, fields, true, false), "-1.9");
    EXPECT_TRUE(document.View().previewing);
    document.EntriesEdited({"2", "-1.9", "-2", "25"});
    // The announcement writes a decimal comma and the minus sign U+2212, not the hyphen of the
    // entry texts.
    EXPECT_NE(document.View().announcement.find("[−1,9; −2]"), std::string::npos)
        << document.View().announcement;
    EXPECT_EQ(StepField(document, Field::C, fields, false, true), "-12");
    EXPECT_TRUE(document.View().previewing); // a step leaves it on
    // Without this the last check would prove nothing, as the preview would still be on from the
    // steps above.
    Choose(document, Command::Preview, fields);
    EXPECT_EQ(StepField(document, Field::A, {"x", "-2", "-2", "25"}, true, false), std::nullopt);
    EXPECT_TRUE(document.View().previewing);
}

} // namespace
