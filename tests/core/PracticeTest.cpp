// "Najdi křivku": the targets of each level and seed, the answers checked against them, and
// the links to a task.
#include "Practice.h"
#include "CurveSound.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using Practice::Target;

TEST(Practice, EachAnswerAgainstItsTargetGetsItsHint) {
    const struct {
        EntryTexts answer;
        Target target;
        bool right;
        const char* hint;
    } cases[] = {
        // Right, in other forms than the target's own texts.
        {{"2", "1.5", "-1", "25"}, {2, 3, -1}, true, ""},
        {{"$2", "1.5", "-1", "40"}, {2, 3, -1}, true, ""},
        {{"1", ".5", "0", "25"}, {1, 1, 0}, true, ""},
        {{"1", "5e-1", "0", "25"}, {1, 1, 0}, true, ""},
        {{"1", "0.50", "$0", "25"}, {1, 1, 0}, true, ""},
        {{"-3", "-4", "2", "25"}, {-3, -8, 2}, true, ""},
        // Wrong in b, either way.
        {{"1", "0.4", "0", "25"}, {1, 1, 0}, false, "Vrchol má ležet víc vpravo."},
        {{"1", "0.6", "0", "25"}, {1, 1, 0}, false, "Vrchol má ležet víc vlevo."},
        // In c, either way, with b right.
        {{"1", "2", "0", "25"}, {1, 4, 3}, false, "Vrchol má ležet výš."},
        {{"1", "2", "4", "25"}, {1, 4, 3}, false, "Vrchol má ležet níž."},
        // In a's steepness, either way, and in its sign, either way or flat.
        {{"1", "2", "3", "25"}, {2, 4, 3}, false, "Křivka má být strmější."},
        {{"-3", "2", "3", "25"}, {-2, 4, 3}, false, "Křivka má být plošší."},
        {{"1", "2", "3", "25"}, {-1, 4, 3}, false, "Křivka má klesat, ne stoupat."},
        {{"-2", "2", "3", "25"}, {1, 4, 3}, false, "Křivka má stoupat, ne klesat."},
        {{"0", "2", "3", "25"}, {1, 4, 3}, false, "Křivka má stoupat, ne ležet vodorovně."},
        {{"0", "2", "3", "25"}, {-1, 4, 3}, false, "Křivka má klesat, ne ležet vodorovně."},
        // One entry at a time: the sign of a first, then b, then c, then the steepness.
        {{"2", "0", "0", "25"}, {-1, 4, 3}, false, "Křivka má klesat, ne stoupat."},
        {{"2", "0", "0", "25"}, {1, 4, 3}, false, "Vrchol má ležet víc vpravo."},
        {{"2", "2", "0", "25"}, {1, 4, 3}, false, "Vrchol má ležet výš."},
        // Very near is not right: b is compared exactly.
        {{"1", "0.5000000001", "0", "25"}, {1, 1, 0}, false, "Vrchol má ležet víc vlevo."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer.a + " " + each.answer.b + " " + each.answer.c);
        const Practice::Verdict verdict = Practice::Check(each.answer, each.target);
        EXPECT_EQ(verdict.right, each.right);
        EXPECT_EQ(verdict.hint, each.hint);
    }
}

TEST(Practice, AnAnswerThatDoesNotReadGetsNoHint) {
    const Practice::Verdict verdict = Practice::Check({"x", "1", "0", "25"}, {1, 2, 0});
    EXPECT_FALSE(verdict.right);
    EXPECT_EQ(verdict.hint, "");
}

TEST(Practice, TargetsTextsAreTheFieldsOwnForms) {
    const struct {
        Target target;
        EntryTexts texts;
    } cases[] = {
        {{1, 3, 0}, {"1", "1.5", "0", "25"}},   {{-2, -3, 4}, {"-2", "-1.5", "4", "25"}},
        {{1, -1, 0}, {"1", "-0.5", "0", "25"}}, {{3, 1, -5}, {"3", "0.5", "-5", "25"}},
        {{1, -16, 0}, {"1", "-8", "0", "25"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Practice::TextsOf(each.target, 25), each.texts);
        EXPECT_TRUE(Practice::Check(each.texts, each.target).right) << each.texts.b;
    }
}

// A target's curve as "Kresli" traces it: every column from the one right of its vertex to the
// plot area's right edge has its point inside the plot area.
void ExpectWhollyInArea(const Target& target, std::int32_t scale) {
    PlotState state;
    ASSERT_FALSE(ReadEntries(Practice::TextsOf(target, scale), state));
    const std::int32_t start = std::max(StartColumn(state), 0);
    RecordingCanvas record;
    Trace(state, record);
    const auto rows = CurveSound::SoundingRows(record.calls);
    ASSERT_LT(start, CurveSound::Columns - scale / 2);
    for (int column = start + 1; column < CurveSound::Columns; ++column) {
        ASSERT_NE(rows[std::size_t(column)], CurveSound::NoRow)
            << "column " << column << " of a = " << target.a << ", b = " << target.halvesB
            << "/2, c = " << target.c << " at " << scale;
    }
}

TEST(Practice, ASeededSeriesOfEachLevelLiesInThePlotAreaAndRepeats) {
    for (const std::int32_t scale : {25, 40, 12, 60}) {
        for (int level = 1; level <= Practice::Levels; ++level) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(scale));
            Practice::Series series(2027), again(2027), other(2028);
            std::vector<Target> first, second, third;
            for (int i = 0; i < 10; ++i) {
                const auto target = series.Next(level, scale);
                ASSERT_TRUE(target);
                first.push_back(*target);
                second.push_back(*again.Next(level, scale));
                third.push_back(*other.Next(level, scale));
                ExpectWhollyInArea(*target, scale);
                // The level's own entries, the others as the fields begin.
                EXPECT_TRUE(level == 3 || target->a == 1);
                EXPECT_TRUE(level >= 2 || target->c == 0);
                EXPECT_NE(target->a, 0);
                EXPECT_LE(std::abs(target->a), Practice::MostA);
            }
            EXPECT_EQ(first, second);
            EXPECT_NE(first, third);
        }
    }
}

TEST(Practice, ASeedGivesTheSameTargetsEverywhere) {
    // Pinned: a browser's standard library and a desktop's give these alike, which a standard
    // distribution would not.
    Practice::Series series(42);
    const Target expected[] = {{-2, 0, 5}, {1, 12, 0}, {-1, 9, 4}};
    for (const Target& target : expected) {
        EXPECT_EQ(series.Next(3, 25), target);
    }
    // The state goes on as a new series from it.
    Practice::Series from(series.State());
    EXPECT_EQ(from.Next(3, 25), series.Next(3, 25));
}

// A pupil's session on its own, without a plot area, as a class's server keeps one: its link
// sets the same target in another session; wrong answers count their tries up to the
// solution; the next target is another one, with no tries.
TEST(PracticeSession, SetsTargetsAndChecksAnswersWithoutAPlotArea) {
    Practice::Session pupil;
    EXPECT_FALSE(pupil.On());
    pupil.SetLevel(2);
    pupil.Seed(2027);
    pupil.Start(25);
    pupil.NextTarget(std::nullopt);
    ASSERT_TRUE(pupil.CurrentTarget());
    const Target target = *pupil.CurrentTarget();

    const Practice::TaskLink link = pupil.Link();
    EXPECT_EQ(link, (Practice::TaskLink{2, link.seed, 25}));
    Practice::Session other;
    other.SetLevel(link.level);
    other.Start(link.scale);
    other.Seed(link.seed);
    other.NextTarget(std::nullopt);
    EXPECT_EQ(other.CurrentTarget(), target);

    EntryTexts wrong = Practice::TextsOf(target, 25);
    wrong.c = std::to_string(target.c + 1);
    for (int tries = 1; tries <= Practice::TriesBeforeSolution; ++tries) {
        EXPECT_FALSE(pupil.SolutionAllowed()) << tries;
        EXPECT_EQ(pupil.Answer(wrong), Practice::Wrong(Practice::Check(wrong, target).hint, tries));
    }
    EXPECT_TRUE(pupil.SolutionAllowed());
    EXPECT_EQ(pupil.ShowSolution(), Practice::Solution(target));
    EXPECT_EQ(pupil.Answer(Practice::TextsOf(target, 25)), Practice::Solved(4));
    EXPECT_EQ(pupil.Told(), Practice::Solved(4));

    pupil.NextTarget(target);
    ASSERT_TRUE(pupil.CurrentTarget());
    EXPECT_NE(*pupil.CurrentTarget(), target);
    EXPECT_FALSE(pupil.SolutionAllowed());
    EXPECT_TRUE(pupil.Told().empty());
    pupil.Stop();
    EXPECT_FALSE(pupil.On());
    EXPECT_FALSE(pupil.CurrentTarget());
}

TEST(Practice, EveryLevelsRangeCoversTheAreaAtTheUsualScales) {
    // b in halves over most of the area, c both ways, a both ways up to 3.
    const auto targets = Practice::TargetsOf(3, 25);
    std::set<int> as, bs, cs;
    for (const Target& target : targets) {
        as.insert(target.a), bs.insert(target.halvesB), cs.insert(target.c);
    }
    EXPECT_EQ(as, (std::set<int>{-3, -2, -1, 1, 2, 3}));
    EXPECT_LE(*bs.begin(), -16);
    EXPECT_GE(*bs.rbegin(), 14);
    EXPECT_EQ(*cs.begin(), -Practice::MostC);
    EXPECT_EQ(*cs.rbegin(), Practice::MostC);
    // No room at a scale whose unit of curve leaves the area.
    EXPECT_TRUE(Practice::TargetsOf(1, 500).empty());
    EXPECT_TRUE(Practice::TargetsOf(1, 0).empty());
    EXPECT_FALSE(Practice::Series(1).Next(2, 500));
}

TEST(Practice, ATaskLinkReadsBackAndAMalformedOneIsNone) {
    const Practice::TaskLink link{2, 18446744073709551615u, 25};
    EXPECT_EQ(Practice::FragmentOf(link), "uloha=2,18446744073709551615,25");
    EXPECT_EQ(Practice::TaskOfFragment("#" + Practice::FragmentOf(link)), link);
    EXPECT_EQ(Practice::TaskOfFragment(Practice::FragmentOf(link)), link);
    for (const char* malformed :
         {"", "#", "uloha=", "uloha=2,5", "uloha=0,5,25", "uloha=4,5,25", "uloha=2,5,0",
          "uloha=2,-5,25", "uloha=2,5,25,1", "uloha=2,5,2147483648",
          "uloha=2,18446744073709551616,25", "uloha=2, 5,25", "2,-2,-2,25", "uloha=2,5,25x"}) {
        EXPECT_FALSE(Practice::TaskOfFragment(malformed)) << malformed;
    }
}

} // namespace
