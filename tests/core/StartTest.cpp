// What starts the program, from a command line or a link: the curves, a task, the window's size
// and the fields' texts, and what opening it leaves.
#include "Start.h"
#include "PlotDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(Start, ACommandLineAndALinkGiveTheSameParts) {
    const Practice::TaskLink task{2, 77, 25};
    const struct {
        std::vector<std::string> arguments;
        std::size_t curves;
        bool numbers;
        std::optional<Practice::TaskLink> task;
        std::string zoom;
        std::optional<EntryTexts> fields;
    } cases[] = {
        {{}, 0, false, {}, "", {}},
        {{"2", "-2", "-2", "25"}, 1, false, {}, "", {}},
        {{"--zvetseni", "2", "2", "-2", "-2", "25"}, 1, false, {}, "2", {}},
        {{"2", "-2", "-2", "25", "--zvetseni", "1.5"}, 1, false, {}, "1.5", {}},
        {{"--zvetseni"}, 0, false, {}, "", {}},
        {{"2", "-2", "-2", "25", "--pole", "1", "0.5", "0", "30"},
         1,
         false,
         {},
         "",
         EntryTexts{"1", "0.5", "0", "30"}},
        // "--pole" short of its four texts is four entries short of a curve.
        {{"--pole", "1", "0"}, 0, false, {}, "", {}},
        // A link: its task wins over the arguments' curves, whose views still apply.
        {{"--cisla", "1", "0", "0", "30", "https://example.cz/parabola/#uloha=2,77,25"},
         0,
         true,
         task,
         "",
         {}},
        {{"https://example.cz/#2,-2,-2,25;1,0,0,30&mrizka"}, 2, false, {}, "", {}},
        {{"--cisla", "#2,-2,-2,25"}, 1, true, {}, "", {}},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments) {
            line += argument + " ";
        }
        const Start start = StartOfArguments(c.arguments);
        EXPECT_EQ(start.curves.curves.size(), c.curves) << line;
        EXPECT_EQ(start.curves.numbers, c.numbers) << line;
        EXPECT_EQ(start.task, c.task) << line;
        EXPECT_EQ(start.zoom, c.zoom) << line;
        EXPECT_EQ(start.fields, c.fields) << line;
    }
    EXPECT_TRUE(StartOfArguments({"https://example.cz/#2,-2,-2,25;1,0,0,30&mrizka"}).curves.grid);
    EXPECT_FALSE(StartOfArguments({"--pole", "1", "0"}).curves.problem.empty());
    EXPECT_FALSE(StartOfArguments({}).Opens());
    EXPECT_EQ(StartOfFragment("#uloha=2,77,25").task, task);
    EXPECT_FALSE(StartOfFragment("#uloha=2,77,25").curves.curves.size());
    EXPECT_EQ(StartOfFragment("2,-2,-2,25").curves.curves.size(), 1u);
    EXPECT_FALSE(StartOfFragment("").Opens());
    EXPECT_FALSE(StartOfFragment("#uloha=9,77,25").task); // no such level: not a task
}

// Opening a start: a task's link practises, curves are drawn; the fields show the last curve's
// entries, or the fields' own texts where they are given.
TEST(Start, OpeningDrawsTheCurvesOrSetsTheTask) {
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    const EntryTexts fields{"2", "-2", "-2", "25"};
    EXPECT_EQ(
        Open(document, StartOfArguments({"2", "-2", "-2", "25", "1", "0", "0", "30"}), fields),
        (EntryTexts{"1", "0", "0", "30"}));
    EXPECT_EQ(CurveLines(document.Drawn()).size(), 2u);
    EXPECT_EQ(Open(document, StartOfArguments({"1", "0", "0", "30", "--pole", "3", "3", "3", "3"}),
                   fields),
              (EntryTexts{"3", "3", "3", "3"}));
    EXPECT_EQ(CurveLines(document.Drawn()).size(), 1u); // the area painted first
    const std::optional<EntryTexts> task =
        Open(document, StartOfArguments({"#uloha=1,5,25"}), fields);
    EXPECT_TRUE(document.View().practice);
    // A task shows the numbers and the grid, for reading the target's points.
    EXPECT_TRUE(document.View().numbers && document.View().grid);
    EXPECT_FALSE(document.View().parent);
    EXPECT_EQ(document.View().taskFragment, "uloha=1,5,25&cisla&mrizka");
    EXPECT_EQ(task, document.View().fields);
    EXPECT_TRUE(CurveLines(document.Drawn()).empty());
    // A link made with the parent curve on opens with it; what follows the task is its views.
    Open(document, StartOfFragment("#uloha=2,5,25&zakladni&cisla"), fields);
    EXPECT_EQ(document.View().level, 2);
    EXPECT_TRUE(document.View().parent);
    EXPECT_EQ(document.View().taskFragment, "uloha=2,5,25&cisla&mrizka&zakladni");
}

} // namespace
