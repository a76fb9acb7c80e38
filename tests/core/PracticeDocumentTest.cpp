// "Najdi křivku" in the plot document: the target on the screen alone, the answers "Kresli"
// gives, the solution, the task's link, and leaving practice as it was before.
#include "CurveList.h"
#include "PlotDocument.h"
#include "Practice.h"
#include "Screen.h"
#include "ScreenPixels.h"
#include "Start.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::uint32_t Value(Color color) {
    return PixelCanvas::Value(color);
}

// A document that draws on a recording view and a screen of the page's plot area, its tasks'
// series seeded.
struct Practising {
    explicit Practising(std::uint64_t seed = 7) {
        screen.SetRatio(1);
        document.AddView(view);
        document.AddView(screen.Picture());
        document.AddScreen(screen);
        document.Run(Command::Parabola);
        CurveList seeded; // a link's or a command line's seed, without curves
        seeded.seed = seed;
        document.DrawList(seeded);
    }
    std::vector<std::uint32_t> All() const { return ScreenPixels(screen); }
    int Count(std::uint32_t value) const {
        const auto all = All();
        return static_cast<int>(std::count(all.begin(), all.end(), value));
    }
    PlotState state;
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    RecordingCanvas view;
    Screen screen{PictureWidth, PictureHeight, 0, PictureTop};
};

const EntryTexts Fields{"2", "-2", "-2", "25"};

// The entries of the target that a seed's series sets first at `level` and scale 25.
EntryTexts FirstTarget(std::uint64_t seed, int level) {
    return Practice::TextsOf(*Practice::Series(seed).Next(level, 25), 25);
}

TEST(Practice, TheTargetShowsOnTheScreenAloneWithItsEntriesUntold) {
    for (int level = 1; level <= Practice::Levels; ++level) {
        Practising plot;
        plot.document.Draw(Fields);
        plot.document.Run(LevelItem(level));
        plot.document.Switch(Command::Practice, true, Fields);
        const ViewState view = plot.document.View();
        ASSERT_TRUE(view.practice);
        EXPECT_EQ(view.level, level);
        // The pupil's curves are cleared; the fields begin at y = x^(2/3), at the scale.
        EXPECT_EQ(view.fields, (EntryTexts{"1", "0", "0", "25"}));
        EXPECT_TRUE(CurveLines(plot.document.Drawn()).empty());
        EXPECT_EQ(view.status, Practice::TaskPrompt(level));
        // The target's trace, in its colour, where "Kresli" would draw it.
        Practising drawn;
        drawn.document.Draw(FirstTarget(7, level));
        const auto shown = plot.All(), traced = drawn.All(), empty = Practising().All();
        int wrong = 0, target = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // (beneath the axes, where the drawn curve lies over them)
            const bool curve = traced[i] == Value(clLime) && empty[i] == Value(clBlack);
            wrong += curve != (shown[i] == Value(TargetColor));
            target += shown[i] == Value(TargetColor);
        }
        EXPECT_EQ(wrong, 0) << level;
        EXPECT_GT(target, 100) << level;
        // Nothing of it in what is copied, saved, printed or linked, and the description says
        // a target is shown without its entries.
        EXPECT_EQ(plot.document.Drawn().calls, Practising().document.Drawn().calls);
        EXPECT_EQ(view.fragment, "");
        const Practising unpractised;
        EXPECT_EQ(SvgOf(plot.document.Drawn(), plot.document.PictureGuides()),
                  SvgOf(unpractised.document.Drawn(), unpractised.document.PictureGuides()));
        EXPECT_NE(view.description.find(Practice::TaskDescription(level)), std::string::npos);
        const EntryTexts sought = FirstTarget(7, level);
        EXPECT_EQ(view.description.find("b = " + sought.b), std::string::npos);
        // It sounds and is explored as a drawn curve is, by its name alone.
        EXPECT_TRUE(view.curves);
        const auto point = plot.document.Explore(CurveSound::Step::Home);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->text.rfind(Texts::WalkedPoint(Practice::TargetName, ""), 0), 0u)
            << point->text;
    }
}

TEST(Practice, AnswersGetHintsTriesAndAtLastTheSolution) {
    Practising plot;
    plot.document.Run(LevelItem(1));
    plot.document.Switch(Command::Practice, true, Fields);
    const EntryTexts sought = FirstTarget(7, 1);
    const double b = std::stod(sought.b);
    EntryTexts left = sought, right = sought;
    left.b = std::to_string(b - 1), right.b = std::to_string(b + 1);
    struct Step {
        EntryTexts answer;
        std::string status;
        bool solution;
    };
    const std::string solution = "Řešení: a = 1, b = " + sought.b + ", c = 0.";
    const Step steps[] = {
        {left, "Ještě ne (1. pokus): Vrchol má ležet víc vpravo.", false},
        {right, "Ještě ne (2. pokus): Vrchol má ležet víc vlevo.", false},
        {right, "Ještě ne (3. pokus): Vrchol má ležet víc vlevo. Řešení ukáže „Ukázat řešení“.",
         true},
        {sought, "Správně! Na 4. pokus. Novou úlohu zadá „Další úloha“.", true},
    };
    for (const Step& step : steps) {
        if (!plot.document.View().solution) {
            plot.document.Run(Command::Solution); // nothing before its time
            EXPECT_NE(plot.document.View().status, solution);
        }
        plot.document.Draw(step.answer);
        const ViewState view = plot.document.View();
        EXPECT_EQ(view.status, step.status);
        EXPECT_EQ(view.announcement, step.status); // heard as it is read
        EXPECT_EQ(view.solution, step.solution);
        if (step.solution) {
            plot.document.Run(Command::Solution);
            EXPECT_EQ(plot.document.View().status, solution);
            EXPECT_EQ(plot.document.View().announcement, solution);
        }
    }
    // The next task begins its tries anew.
    plot.document.Run(Command::NextTask);
    EXPECT_FALSE(plot.document.View().solution);
    EXPECT_EQ(plot.document.View().status, Practice::TaskPrompt(1));
}

TEST(Practice, ClearingKeepsTheTargetAndTakingBackIsNoAnswer) {
    Practising plot;
    plot.document.Switch(Command::Practice, true, Fields);
    const int target = plot.Count(Value(TargetColor));
    plot.document.Draw({"1", "-3", "0", "25"});
    plot.document.Draw({"1", "-2", "0", "25"});
    plot.document.Run(Command::TakeBack);
    plot.document.Draw({"1", "-1", "0", "25"});
    EXPECT_EQ(plot.document.View().status.rfind("Ještě ne (3. pokus)", 0), 0u)
        << plot.document.View().status;
    plot.document.Run(Command::Parabola); // "Vymaž"
    EXPECT_TRUE(CurveLines(plot.document.Drawn()).empty());
    EXPECT_EQ(plot.Count(Value(TargetColor)), target);
    EXPECT_TRUE(plot.document.View().curves); // the target still sounds
    EXPECT_TRUE(plot.document.View().practice);
}

TEST(Practice, NextTaskNeverRepeatsTheLast) {
    Practising plot(11);
    plot.document.Switch(Command::Practice, true, Fields);
    std::string last = plot.document.View().taskFragment;
    for (int i = 0; i < 30; ++i) {
        // Three wrong answers show each target's solution, to tell them apart.
        for (int tries = 0; tries < 3; ++tries) {
            plot.document.Draw({"1", "0", "0", "25"});
        }
        plot.document.Run(Command::Solution);
        const std::string before = plot.document.View().status;
        plot.document.Run(Command::NextTask);
        for (int tries = 0; tries < 3; ++tries) {
            plot.document.Draw({"1", "0", "0", "25"});
        }
        plot.document.Run(Command::Solution);
        EXPECT_NE(plot.document.View().status, before);
        EXPECT_NE(plot.document.View().taskFragment, last);
        last = plot.document.View().taskFragment;
    }
}

TEST(Practice, ATaskLinkOpensTheSameTaskElsewhere) {
    for (int level = 1; level <= Practice::Levels; ++level) {
        Practising teacher(3), pupil(99);
        teacher.document.Run(LevelItem(level));
        // A link opens a task with the numbers and the grid, and the views the link names.
        for (const Command view : {Command::Numbers, Command::Grid, Command::Parent}) {
            teacher.document.Switch(view, true, Fields);
        }
        teacher.document.Switch(Command::Practice, true, Fields);
        teacher.document.Run(Command::NextTask);
        teacher.document.Run(Command::NextTask); // a task well into the series
        const std::string fragment = teacher.document.View().taskFragment;
        ASSERT_EQ(fragment.rfind("uloha=", 0), 0u);
        ASSERT_TRUE(StartOfFragment("#" + fragment).task);
        Open(pupil.document, StartOfFragment("#" + fragment), Fields);
        EXPECT_EQ(pupil.All(), teacher.All()) << level;
        EXPECT_EQ(pupil.document.View().level, level);
        EXPECT_EQ(pupil.document.View().taskFragment, fragment);
        EXPECT_TRUE(fragment.ends_with("&cisla&mrizka&zakladni")) << fragment;
        // And the tasks after it follow alike.
        teacher.document.Run(Command::NextTask);
        pupil.document.Run(Command::NextTask);
        EXPECT_EQ(pupil.All(), teacher.All()) << level;
    }
    Practising plot; // a link to curves is none to a task
    EXPECT_FALSE(StartOfFragment("#2,-2,-2,25").task);
    Open(plot.document, StartOfFragment("#2,-2,-2,25"), Fields);
    EXPECT_FALSE(plot.document.View().practice);
}

TEST(Practice, AScaleWithNoRoomSaysSoAndPracticeStaysOff) {
    for (const char* scale : {"0", "x", "500"}) {
        Practising plot;
        plot.document.Switch(Command::Practice, true, {"1", "0", "0", scale});
        EXPECT_FALSE(plot.document.View().practice) << scale;
        EXPECT_EQ(plot.document.View().status, Practice::NoRoom);
        EXPECT_EQ(plot.Count(Value(TargetColor)), 0);
    }
    Practising plot;
    ASSERT_TRUE(StartOfFragment("uloha=1,5,500").task);
    Open(plot.document, StartOfFragment("uloha=1,5,500"), Fields);
    EXPECT_FALSE(plot.document.View().practice);
    EXPECT_EQ(plot.document.View().status, Practice::NoRoom);
}

TEST(Practice, LeavingBringsBackTheCurvesTheFieldsAndEveryPixel) {
    Practising plot, never;
    for (Practising* each : {&plot, &never}) {
        each->document.Draw({"1", "0", "0", "25"});
        each->document.Draw(Fields);
    }
    const auto before = plot.All();
    plot.document.Switch(Command::Practice, true, Fields);
    plot.document.Draw({"1", "3", "0", "25"});
    plot.document.Switch(Command::Practice, false, {"1", "3", "0", "25"});
    const ViewState view = plot.document.View();
    EXPECT_FALSE(view.practice);
    EXPECT_EQ(view.fields, Fields);
    EXPECT_EQ(plot.All(), before);
    EXPECT_EQ(plot.document.Drawn().calls, never.document.Drawn().calls);
    EXPECT_EQ(CurveLines(plot.document.Drawn()), CurveLines(never.document.Drawn()));
    EXPECT_EQ(view.description, never.document.View().description);
    EXPECT_EQ(view.fragment, never.document.View().fragment);
    EXPECT_EQ(view.taskFragment, "");
    EXPECT_EQ(view.address, view.fragment);
}

} // namespace

namespace {

TEST(Practice, ACommandLinesSeedSetsTheSeries) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::uint64_t> seed;
        bool problem;
    } cases[] = {
        {{"--seed", "42"}, 42, false},
        {{"2", "-2", "--seed", "18446744073709551615", "-2", "25"}, 18446744073709551615u, false},
        {{"--seed"}, std::nullopt, true},
        {{"--seed", "-1"}, std::nullopt, true},
        {{"--seed", "18446744073709551616"}, std::nullopt, true},
        {{"--seed", "4x"}, std::nullopt, true},
    };
    for (const auto& each : cases) {
        const CurveList list = CurvesOfArguments(each.arguments);
        EXPECT_EQ(list.seed, each.seed) << each.arguments.back();
        EXPECT_EQ(!list.problem.empty(), each.problem) << list.problem;
    }
    EXPECT_EQ(CurvesOfArguments({"2", "-2", "--seed", "5", "-2", "25"}).curves.size(), 1u);
    // Two runs with the same seed set the same tasks.
    Practising one(0), two(1);
    for (Practising* plot : {&one, &two}) {
        plot->document.DrawList(CurvesOfArguments({"--seed", "42"}));
        plot->document.Switch(Command::Practice, true, Fields);
    }
    EXPECT_EQ(one.All(), two.All());
    EXPECT_EQ(one.document.View().taskFragment, "uloha=1,42,25");
    EXPECT_EQ(one.document.View().address, "uloha=1,42,25"); // a reload opens the same task
}

// The sheets of the task: its target traced as "Kresli" traces it, with the numbers and the
// grid, and blanks for what the level asks; its entries on the teacher's sheet alone.
TEST(Practice, TheTaskSheetHidesTheEntriesThatTheLevelAsksFor) {
    for (int level = 1; level <= Practice::Levels; ++level) {
        Practising plot;
        EXPECT_FALSE(plot.document.TaskSheet());
        plot.document.Run(LevelItem(level));
        plot.document.Switch(Command::Practice, true, Fields);
        const auto sheets = plot.document.TaskSheet();
        ASSERT_TRUE(sheets);
        Practising drawn;
        drawn.document.Draw(FirstTarget(7, level));
        EXPECT_EQ(sheets->calls, drawn.document.Drawn().calls);
        EXPECT_EQ(sheets->guides, (Guides{true, true, 25, {}}));
        const EntryTexts sought = FirstTarget(7, level);
        std::string pupil;
        for (const std::string& line : sheets->pupil) {
            pupil += line + "\n";
        }
        EXPECT_EQ(pupil.find(Texts::SheetLine("b = " + sought.b)), std::string::npos) << pupil;
        EXPECT_EQ(pupil.find(Texts::SheetLine("a = " + sought.a)) != std::string::npos, level < 3)
            << pupil;
        EXPECT_EQ(sheets->teacher, std::vector<std::string>{Texts::SheetLine(Practice::Solution(
                                       *Practice::Series(7).Next(level, 25), 25))});
        EXPECT_NE(sheets->teacher.front().find(", měřítko 25."), std::string::npos);
    }
}

} // namespace
