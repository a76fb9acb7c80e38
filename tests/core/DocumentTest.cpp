// The plot document: its commands, what it keeps of them, the texts it builds, and the curves
// of links and command lines.
#include "Choose.h"
#include "CurveList.h"
#include "DevicePicture.h"
#include "PictureFiles.h"
#include "PlotDocument.h"
#include "PreviewLayer.h"
#include "Screen.h"
#include "Texts.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>

namespace {

using Kind = DrawOutcome::Kind;

// A document with one recording view, the plot area painted.
class DocumentTest : public ::testing::Test {
  protected:
    // The view is attached before the area is painted, so it records from the first call on. The
    // tests below rely on this when they compare view.calls with the document's whole record.
    DocumentTest() {
        document.AddView(view);
        document.Run(Command::Parabola);
    }
    // Declared before the document, which is built on it and writes accepted entries into it;
    // members are constructed in this order. Tests read A and Scale here to see what a draw took
    // over.
    PlotState state;
    // The factory returns a null pointer, so these tests run with no sound output at all. The
    // curves to be heard are kept regardless, as HasCurves shows after a draw.
    PlotDocument document{state, [] { return std::unique_ptr<SoundOutput>(); }};
    RecordingCanvas view;
};

// The state that each later test starts from: the area's calls are on record, but no curve is, so
// there are no lines to print and no link.
TEST_F(DocumentTest, PaintingTheAreaLeavesTheEmptyPlotAndItsCallsOnly) {
    EXPECT_EQ(document.Drawn().calls, view.calls);
    // The area's painting opens with a brush colour. PaintingAgainForgetsTheCurves looks for the
    // same first call to see that the record starts with the area.
    EXPECT_EQ(view.calls.front().op, CanvasCall::Op::BrushColor);
    EXPECT_EQ(document.Drawn().description, "Prázdná oblast grafu s osou x a osou y.");
    EXPECT_TRUE(CurveLines(document.Drawn()).empty());
    EXPECT_EQ(document.View().fragment, "");
}

TEST_F(DocumentTest, ADrawDrawsTheTraceOnTheViewAndKeepsIt) {
    // The number of calls the area took marks where the curve's calls begin in the view's list.
    const std::size_t area = view.calls.size();
    const DrawOutcome outcome = document.Draw({"2", "-2", "-2", "25"});
    EXPECT_EQ(outcome.kind, Kind::Drawn);
    // TracedCalls traces the same texts apart from this document, so the draw is compared with an
    // independent run and not with its own record.
    EXPECT_EQ(outcome.calls, TracedCalls({"2", "-2", "-2", "25"}));
    EXPECT_EQ(std::vector<CanvasCall>(view.calls.begin() + area, view.calls.end()), outcome.calls);
    EXPECT_EQ(document.Drawn().calls, view.calls);
    // An accepted draw writes its entries into the shared state.
    // ARejectionDrawsNothingAndChangesNothing shows the other side: there the values of the last
    // accepted draw stay.
    EXPECT_EQ(state.A, 2);
    EXPECT_EQ(state.Scale, 25);
    EXPECT_TRUE(document.Sound().HasCurves());
    // The named points can be worked out by hand: 2·(x + 2)^(2/3) = 2 gives x + 2 = 1, so the
    // x-axis is met at −1; at x = 0 the height is 2·2^(2/3) − 2 = 1.1748, read as 1,17. The
    // entries appear as typed, with hyphens, while the computed points have minus signs and
    // decimal commas.
    EXPECT_EQ(document.Drawn().description,
              "Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = -2, měřítko 25. Význačné "
              "body křivky: vrchol [−2; −2], průsečík s osou x [−1; 0], průsečík s osou y [0; "
              "1,17].");
    // The printed sheet's line has minus signs where the entries have hyphens.
    EXPECT_EQ(Texts::SheetLines(CurveLines(document.Drawn())),
              std::vector<std::string>{"a = 2, b = −2, c = −2, měřítko 25"});
}

TEST_F(DocumentTest, AFaultKeepsWhatItDrewAndSaysWhy) {
    // A curve drawn whole comes first, so that the description, the lines and the link have
    // something to keep when the next draw faults.
    document.Draw({"1", "0", "0", "25"});
    // b = 10^8 at scale 25 puts the start column beyond the 32-bit range.
    const DrawOutcome outcome = document.Draw({"2", "1e8", "-2", "25"});
    EXPECT_EQ(outcome.kind, Kind::Faulted);
    // 10^8 · 25 = 2.5 · 10^9 is more than 2147483647, and rounding such a value to 32 bits raises
    // this fault.
    EXPECT_EQ(outcome.fault, "Invalid floating point operation");
    // The message is the fault's text made into a sentence with a full stop. The explanation stays
    // separate, and the description below joins the two with a space.
    EXPECT_EQ(outcome.message, "Invalid floating point operation.");
    EXPECT_NE(outcome.explanation, "");
    // The faulted curve is not listed among the curves, and no notable points are given for it;
    // the description names the curve drawn before and ends with the reason.
    EXPECT_EQ(document.Drawn().description,
              "Křivka y = a·(x − b)^(2/3) + c pro a = 1, b = 0, c = 0, měřítko 25. "
              "Kreslení skončilo chybou: Invalid floating point operation. " +
                  outcome.explanation);
    EXPECT_EQ(CurveLines(document.Drawn()).size(),
              1u); // a curve that faulted is not one drawn whole
    // The link carries only the curve drawn whole, so opening it does not bring the fault back.
    EXPECT_EQ(document.View().fragment, "1,0,0,25");
}

// At scale 1 neighbouring columns are one unit apart. For x − b = 2 the height is 2^30 · 1.587,
// about 1.70 · 10^9, which still fits; for x − b = 3 it is 2^30 · 2.080, about 2.23 · 10^9, which
// does not. So the trace stops after it has begun to draw.
TEST_F(DocumentTest, AFaultPartWayKeepsTheLinesDrawnBeforeIt) {
    // Scale 1 with a = 2^30: the height overflows 32 bits once (x − b)^(2/3) reaches 2.
    const DrawOutcome outcome = document.Draw({"1073741824", "-3", "0", "1"});
    EXPECT_EQ(outcome.kind, Kind::Faulted);
    // Asserted first, because with no calls the comparison below would set one empty range against
    // another and hold for any record.
    ASSERT_FALSE(outcome.calls.empty());
    // The calls made before the fault must be the tail of the document's record: they are on the
    // picture, so they stay part of what is kept.
    EXPECT_EQ(std::vector<CanvasCall>(document.Drawn().calls.end() - outcome.calls.size(),
                                      document.Drawn().calls.end()),
              outcome.calls);
}

TEST_F(DocumentTest, ARejectionDrawsNothingAndChangesNothing) {
    // An accepted draw first, so that a rejected one has a state, a picture and a description it
    // could disturb.
    document.Draw({"2", "-2", "-2", "25"});
    // A copy, as auto drops the reference; it keeps the calls as they are now for the comparison
    // after the loop.
    const auto calls = view.calls;
    const std::string description = document.Drawn().description;
    // Each case has one bad entry, in a different field each time, and the outcome must name that
    // field. The messages give just the beginning of the expected text.
    const struct {
        EntryTexts texts;
        Field field;
        const char* message;
    } cases[] = {
        {{"2.5", "0", "0", "25"}, Field::A, "V poli „a“ je „2.5“: zde je třeba celé číslo"},
        {{"1", "-2,5", "0", "25"}, Field::B, "V poli „b“ je „-2,5“: desetinným oddělovačem"},
        {{"1", "0", "x", "25"}, Field::C, "V poli „c“ je „x“: to není celé číslo."},
        {{"1", "0", "0", ""}, Field::Scale, "Pole „Měřítko“ je prázdné."},
    };
    for (const auto& test : cases) {
        const DrawOutcome outcome = document.Draw(test.texts);
        EXPECT_EQ(outcome.kind, Kind::Rejected);
        EXPECT_EQ(outcome.field, test.field);
        // Searching backwards from position 0 can match at the very start only, so the result is 0
        // exactly when the message begins with the expected text. The same idiom is used
        // throughout these tests.
        EXPECT_EQ(outcome.message.rfind(test.message, 0), 0u) << outcome.message;
        EXPECT_TRUE(outcome.calls.empty());
    }
    EXPECT_EQ(view.calls, calls);
    EXPECT_EQ(document.Drawn().calls, calls);
    EXPECT_EQ(document.Drawn().description, description);
    // In three of the cases a is a valid \"1\", yet A is still 2: a bad later field must not leave
    // the earlier ones already written to the state.
    EXPECT_EQ(state.A, 2);
}

TEST_F(DocumentTest, CurveLinesCutLongEntriesAsReportsDo) {
    // This b is 62 characters long. The line keeps the first 40, which are \"0.\" and 38 ones, and
    // puts an ellipsis after them.
    const std::string b = "0." + std::string(60, '1');
    document.Draw({"1", b, "0", "25"});
    ASSERT_EQ(CurveLines(document.Drawn()).size(), 1u);
    EXPECT_EQ(CurveLines(document.Drawn())[0],
              "a = 1, b = " + b.substr(0, 40) + "…, c = 0, měřítko 25");
    EXPECT_EQ(document.View().fragment, "1," + b + ",0,25"); // the link keeps the whole text
}

TEST_F(DocumentTest, PaintingAgainForgetsTheCurves) {
    document.Draw({"2", "-2", "-2", "25"});
    // Painting the area covers all the curves, so the document drops what it kept of them, the
    // sound and the link included, and its record begins anew with the area's calls.
    document.Run(Command::Parabola);
    EXPECT_FALSE(document.Sound().HasCurves());
    EXPECT_TRUE(CurveLines(document.Drawn()).empty());
    EXPECT_EQ(document.View().fragment, "");
    EXPECT_EQ(document.Drawn().description, Texts::EmptyPlot);
    EXPECT_EQ(document.Drawn().calls.front().op, CanvasCall::Op::BrushColor);
}

TEST_F(DocumentTest, AListIsDrawnUpToItsFirstFailure) {
    // In each case, lines counts the curves drawn whole and lastA tells which curve the outcome
    // belongs to. In the second and third cases the curve with a = 3 is valid but comes after the
    // failure, so it is not drawn. In the fourth the incomplete curve has no texts to report, so
    // the outcome carries those of the curve before it.
    const struct {
        const char* fragment;
        Kind kind;
        std::size_t lines;
        const char* lastA; // the curve the outcome is of, or null for none
    } cases[] = {
        {"2,-2,-2,25;1,0,0,30", Kind::Drawn, 2, "1"},
        {"2,-2,-2,25;1,x,0,30;3,0,0,25", Kind::Rejected, 1, "1"},
        {"2,-2,-2,25;1,0,0,0;3,0,0,25", Kind::Faulted, 1, "1"},
        {"2,-2,-2,25;1,0", Kind::Rejected, 1, "2"},
        {"1,0", Kind::Rejected, 0, nullptr},
    };
    for (const auto& test : cases) {
        // Painting first clears the curves of the previous case, so that the count of lines
        // belongs to this one.
        document.Run(Command::Parabola);
        const DrawOutcome outcome = document.DrawList(CurvesOfFragment(test.fragment));
        EXPECT_EQ(outcome.kind, test.kind) << test.fragment;
        EXPECT_EQ(CurveLines(document.Drawn()).size(), test.lines) << test.fragment;
        // The texts must be there exactly when the case names a curve. The condition that follows
        // keeps a failure here from reading an empty optional.
        EXPECT_EQ(outcome.texts.has_value(), test.lastA != nullptr) << test.fragment;
        if (outcome.texts && test.lastA) {
            EXPECT_EQ(outcome.texts->a, test.lastA) << test.fragment;
        }
    }
}

// A curve of which nothing lies in the plot area is drawn, and said to lie outside it: in the
// description, and in the status bar's report, which says which way.
TEST_F(DocumentTest, ACurveOutsideThePlotAreaIsSaidToBeSo) {
    // With the origin at column 228 and row 245, c = 100 at scale 25 puts the vertex at row 245 −
    // 2500 = −2255, and b = 9.2 puts it at column 228 + 230 = 458, past the last column, 456. For
    // a = 1000, c = −1800 at scale 1, column 230 gets row 458 and column 231 row −35, so the curve
    // passes the area between two columns.
    const struct {
        EntryTexts texts;
        const char* where; // the report's place, or null for a curve in the area
    } cases[] = {
        {{"2", "-2", "-2", "25"}, nullptr},
        {{"1", "0", "100", "25"}, "celá nad oblastí grafu"},
        {{"-1", "0", "-100", "25"}, "celá pod oblastí grafu"},
        {{"1", "-20", "-100", "25"}, "celá pod oblastí grafu"}, // the vertex far to the left
        {{"1", "9.2", "0", "25"}, "celá vpravo od oblasti grafu"},
        {{"1", "1e9", "0", "1"}, "celá vpravo od oblasti grafu"},
        {{"1000", "0", "-1800", "1"}, "přeskočí oblast grafu mezi dvěma sloupci"},
        {{"1", "9", "0", "25"}, nullptr}, // the last two columns only
    };
    for (const auto& test : cases) {
        document.Run(Command::Parabola);
        const DrawOutcome outcome = document.Draw(test.texts);
        const std::string line = Texts::CurveLine(test.texts);
        // Lying outside is no failure: the draw still ends as Drawn, and only the status and the
        // description tell the difference.
        ASSERT_EQ(outcome.kind, Kind::Drawn) << line << " " << outcome.message;
        // A curve in the area leaves the status empty, and its description goes straight on to the
        // notable points, without the mark for lying outside.
        if (!test.where) {
            EXPECT_EQ(outcome.status, "") << line;
            EXPECT_EQ(document.Drawn().description.rfind("Křivka y = a·(x − b)^(2/3) + c pro " +
                                                             line + ". Význačné body křivky: ",
                                                         0),
                      0u)
                << document.Drawn().description;
            continue;
        }
        EXPECT_NE(outcome.status.find(test.where), std::string::npos)
            << line << ": " << outcome.status;
        EXPECT_NE(outcome.status.find("není vidět"), std::string::npos) << outcome.status;
        const std::string curve =
            "Křivka y = a·(x − b)^(2/3) + c pro " + line + " (mimo oblast grafu).";
        // Comparing the leading part as a string, and not through a search, shows both texts when
        // the check fails.
        EXPECT_EQ(document.Drawn().description.substr(0, curve.size()), curve);
    }
    // Among others, only the curve outside is marked.
    document.Run(Command::Parabola);
    // The first curve lies in the area and the second above it, so the mark must follow the second
    // alone. As b = 0, its vertex is also where it meets the y-axis, and as its height is never
    // below 100, no crossing with the x-axis is named.
    document.Draw({"2", "-2", "-2", "25"});
    document.Draw({"1", "0", "100", "25"});
    EXPECT_EQ(document.Drawn().description,
              "Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = -2, měřítko 25; pro a = 1, "
              "b = 0, c = 100, měřítko 25 (mimo oblast grafu). Význačné body poslední křivky: "
              "vrchol [0; 100] (mimo oblast grafu), průsečík s osou y [0; 100] (mimo oblast "
              "grafu).");
}

// An audio output that is there or not, as a step of a test sets it.
struct SwitchedOutput : SoundOutput {
    // Keeps a reference to the test's flag and not its value, so a step can take the output away
    // or bring it back for an output already made. The flag must outlive this object.
    explicit SwitchedOutput(const bool& present) : present(present) {}
    // Assigns and returns in one expression: with no output present, Play reports failure and
    // nothing counts as playing. The samples are ignored.
    bool Play(std::vector<std::int16_t>) override { return playing = present; }
    void Stop() override { playing = false; }
    // Nothing here ends by itself: once started, the sound counts as playing until Stop or a Play
    // that fails.
    bool Playing() const override { return playing; }
    const bool& present;
    bool playing = false;
};

// The status bar's line through what a user does, in order: each step and the line it leaves.
TEST(DocumentStatus, TheStatusLineFollowsTheCommandsTheFocusAndTheSound) {
    // The lines the steps expect. The point's line comes with the curve's name the first time and
    // without it afterwards.
    const std::string prompt = Texts::Prompt, none = Texts::NoSoundOutput;
    const std::string named = "Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,92; y = −1,63";
    // One column to the right of the first point: column 181 gives x = (181 − 228) / 25 = −1.88.
    const std::string point = "x = −1,88; y = −1,51";
    const std::string above = Texts::OutsideReport(Outside::Above);
    // Declared before the document, whose factory captures it by reference; the steps below flip
    // it to take the output away and bring it back.
    bool output = true;
    PlotState state;
    PlotDocument document{state, [&] { return std::make_unique<SwitchedOutput>(output); }};
    document.Run(Command::Parabola);
    // The steps build on each other: each starts from what the ones before it left, so moving or
    // removing one changes what the later ones should show.
    const struct {
        const char* step;
        std::function<void()> act;
        std::string line;
    } steps[] = {
        {"a draw in the area",
         [&] {
             document.Draw({"2", "-2", "-2", "25"});
         },
         prompt},
        {"the point explored", [&] { document.Explore(CurveSound::Step::Home); }, named},
        {"the focus leaves", [&] { document.FocusLeft(); }, prompt},
        {"a copy", [&] { document.Say(Texts::PictureCopied); }, Texts::PictureCopied},
        {"the focus leaves a copy's word", [&] { document.FocusLeft(); }, Texts::PictureCopied},
        {"a draw above the area",
         [&] {
             // The vertex is far above the area, so the report of that takes the place of the
             // message about the copy.
             document.Draw({"1", "0", "100", "25"});
         },
         above},
        {"a rejected draw",
         [&] {
             // A rejected draw leaves the line alone, so it still shows the report of the draw
             // before it.
             document.Draw({"x", "0", "0", "25"});
         },
         above},
        {"a point unheard",
         [&] {
             // The point moves even though it can't be heard, and the line says both. The walk is
             // still on the first curve, one column on from Home, because the curve drawn since
             // has no point in the area.
             output = false;
             document.Explore(CurveSound::Step::Right);
         },
         Texts::PointStatus(point, true)},
        {"the curves unheard", [&] { document.Run(Command::Play); }, none},
        {"the focus leaves the sound's word", [&] { document.FocusLeft(); }, none},
        {"the curves heard",
         [&] {
             // Once the curves are heard, the word about the missing output is out of date and the
             // prompt returns. Two steps later the same command leaves the line of a point as it
             // was.
             output = true;
             document.Run(Command::Play);
         },
         prompt},
        {"a point heard", [&] { document.Explore(CurveSound::Step::Right); },
         "x = −1,84; y = −1,41"},
        {"the sound heard keeps the point", [&] { document.Run(Command::Play); },
         "x = −1,84; y = −1,41"},
        {"a faulting draw",
         [&] {
             // A fault puts the prompt back in place of the point's line; its message does not go
             // to the status line.
             document.Draw({"2", "1e8", "-2", "25"});
         },
         prompt},
        {"a copy", [&] { document.Say(Texts::PictureNotCopied); }, Texts::PictureNotCopied},
        {"Vymaž", [&] { document.Run(Command::Parabola); }, prompt},
    };
    // Painting the area alone leaves the prompt, which is the starting point for the steps.
    EXPECT_EQ(document.View().status, prompt);
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(document.View().status, step.line) << "after " << step.step;
    }
}

// What each command leaves for the views: what is told to screen readers, and when; the box
// it ends in; the point explored; the curves and the link.
TEST(DocumentView, EachCommandLeavesOneViewState) {
    // Read through the factory's output at each Play, so the step that sets it to false makes the
    // next point unheard.
    bool output = true;
    PlotState state;
    PlotDocument document{state, [&] { return std::make_unique<SwitchedOutput>(output); }};
    // What is announced is the sentence on the curve alone; the notable points are left to the
    // description.
    const std::string worked = "Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = -2, "
                               "měřítko 25.";
    // What a view gets after each step. A pointColumn of −1 means that no point is explored, and
    // an empty report that no box is shown. As the steps run on one document, the point and the
    // link carry over from step to step until the area is painted again.
    const struct {
        const char* step;
        std::function<void()> act;
        std::string announcement;
        bool atRest;
        std::optional<ReportBox::Kind> report;
        int pointColumn;
        bool curves;
        const char* fragment;
    } steps[] = {
        {"Parabola",
         [&] { document.Run(Command::Parabola); },
         Texts::EmptyPlot,
         false,
         {},
         -1,
         false,
         ""},
        {"Kresli",
         [&] {
             document.Draw({"2", "-2", "-2", "25"});
         },
         worked,
         false,
         {},
         -1,
         true,
         "2,-2,-2,25"},
        {"Kresli again: the new curve alone",
         [&] {
             // The announcement tells of the curve just added, while the link holds both curves,
             // in the order they were drawn.
             document.Draw({"1", "0", "100", "25"});
         },
         "Křivka y = a·(x − b)^(2/3) + c pro a = 1, b = 0, c = 100, měřítko 25 (mimo oblast "
         "grafu).",
         false,
         {},
         -1,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a malformed entry",
         [&] {
             // What is wrong goes into the box and is not announced as well. The curves and the
             // link stay those of the accepted draws.
             document.Draw({"2", "-2,5", "-2", "25"});
         },
         "", false, ReportBox::Kind::Warning, -1, true, "2,-2,-2,25;1,0,100,25"},
        {"a point",
         [&] { document.Explore(ToColumn{200}); },
         "",
         false,
         {},
         200,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a point unheard",
         [&] {
             // A point that is heard announces nothing, as the step before shows. Without an
             // output the missing sound is announced, and the point still moves to column 201.
             output = false;
             document.Explore(ToColumn{201});
         },
         Texts::NoSoundOutput,
         false,
         {},
         201,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a preview",
         [&] {
             // The last curve drawn has its vertex at [0; 100] and the preview's is at [0; 0],
             // hence a move of 100 down. Previews are announced at rest, as atRest says; the draws
             // and paints here are not.
             document.Switch(Command::Preview, true, {"1", "0", "0", "25"});
         },
         "Náhled: vrchol [0; 0], křivka v oblasti grafu; posun o 100 dolů",
         true,
         {},
         201,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a malformed preview",
         [&] {
             // Unlike a rejected draw, a rejected preview opens no box: its message is announced
             // instead, again at rest.
             document.Switch(Command::Preview, true, {"1", "0,", "0", "25"});
         },
         PreviewOf({"1", "0,", "0", "25"}).status,
         true,
         {},
         201,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a copy",
         [&] { document.Say(Texts::PictureCopied); },
         Texts::PictureCopied,
         false,
         {},
         201,
         true,
         "2,-2,-2,25;1,0,100,25"},
        {"a fault",
         [&] {
             // The box now holds the fault. The point stays at column 201 and the link is
             // unchanged, because the faulted curve is not kept as a curve.
             document.Draw({"2", "1e8", "-2", "25"});
         },
         "", false, ReportBox::Kind::Fault, 201, true, "2,-2,-2,25;1,0,100,25"},
        {"Vymaž",
         [&] { document.Run(Command::Parabola); },
         Texts::EmptyPlot,
         false,
         {},
         -1,
         false,
         ""},
    };
    for (const auto& step : steps) {
        step.act();
        // Taken once per step, so that all the checks below look at the same state.
        const ViewState view = document.View();
        EXPECT_EQ(view.announcement, step.announcement) << step.step;
        EXPECT_EQ(view.atRest, step.atRest) << step.step;
        // Reduced to its kind, since a step can only say which box it expects, not the text in it.
        EXPECT_EQ(view.report ? std::optional(view.report->kind) : std::nullopt, step.report)
            << step.step;
        EXPECT_EQ(view.pointColumn, step.pointColumn) << step.step;
        EXPECT_EQ(view.curves, step.curves) << step.step;
        EXPECT_EQ(view.fragment, step.fragment) << step.step;
        EXPECT_EQ(view.description, document.Drawn().description) << step.step;
    }
    EXPECT_EQ(document.View().report, std::nullopt);
}

// Exploring names the curve it walks on its first point: the last curve drawn with a point
// in the plot area, again after each new one.
TEST_F(DocumentTest, ExploringNamesItsCurveFirst) {
    // Reports each sound as accepted, so exploring gives the plain text of a point without a word
    // about a missing output.
    struct Silent : SoundOutput {
        bool Play(std::vector<std::int16_t>) override { return true; }
        void Stop() override {}
        bool Playing() const override { return false; }
    };
    // A second document, with an output, built on the fixture's state; the fixture's own document
    // has none and is not used here.
    PlotDocument heard{state, [] { return std::make_unique<Silent>(); }};
    heard.Run(Command::Parabola);
    EXPECT_FALSE(heard.Explore(CurveSound::Step::Home)); // nothing to walk
    heard.Draw({"2", "-2", "-2", "25"});
    // The first point is at column 180, where x = (180 − 228) / 25 = −1.92 and y = 2·0.08^(2/3) −
    // 2 = −1.63.
    const std::string first = "Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,92; y = −1,63";
    EXPECT_EQ(heard.Explore(CurveSound::Step::Home)->text, first);
    EXPECT_EQ(heard.Explore(CurveSound::Step::Right)->text, "x = −1,88; y = −1,51");
    // Going straight to column 180 reads the same point as Home did, now without the name, which
    // has already been said.
    EXPECT_EQ(heard.Explore(ToColumn{180})->text, "x = −1,92; y = −1,63");
    heard.Draw({"1", "0", "100", "25"}); // outside: the walk and its name stay
    EXPECT_EQ(heard.Explore(CurveSound::Step::Home)->text, "x = −1,92; y = −1,63");
    // This curve has points in the area, so the walk moves over to it and its name is due again.
    heard.Draw({"-1", "0.5", "3", "30"});
    EXPECT_EQ(heard.Explore(ToColumn{300})
                  ->text.rfind("Křivka a = -1, b = 0.5, c = 3, měřítko 30: x = ", 0),
              0u);
    // Painting forgets the curve walked and that its name was said, so the same entries are named
    // once more.
    heard.Run(Command::Parabola);
    heard.Draw({"2", "-2", "-2", "25"});
    EXPECT_EQ(heard.Explore(CurveSound::Step::Home)->text, first);
}

// The preview of the entries: the curve "Kresli" would draw, its vertex and what is said of
// it, with nothing drawn, kept or read into the plot state.
TEST_F(DocumentTest, APreviewIsTheDrawThatWouldBeAndChangesNothing) {
    // Values unlike those of any case below, so that a preview which wrote its entries to the
    // state would show up in A and Scale at the end.
    document.Draw({"1", "0", "0", "30"});
    const std::vector<CanvasCall> calls = document.Drawn().calls, shown = view.calls;
    const std::string description = document.Drawn().description;
    // The vertex is expected at column 228 + b·scale and row 245 − c·scale: for −2, −2 and 25 that
    // is 178 and 295, for .5, 3 and 30 it is 243 and 155. \"$A\" is a hexadecimal 10. At c = 1000
    // the vertex lies outside, so there is no place for its mark, but its text remains.
    const struct {
        EntryTexts texts;
        Preview::Kind kind;
        const char* vertexText;
        std::optional<std::pair<int, int>> vertex;
        const char* status; // the start of the status bar's line
        const char* announcement;
    } cases[] = {
        {{"2", "-2", "-2", "25"},
         Preview::Kind::Shown,
         "V[−2; −2]",
         {{178, 295}},
         "",
         "Náhled: vrchol [−2; −2], křivka v oblasti grafu"},
        {{"-1", " .5", "3", "30"},
         Preview::Kind::Shown,
         "V[0,5; 3]",
         {{243, 155}},
         "",
         "Náhled: vrchol [0,5; 3], křivka v oblasti grafu"},
        {{"1", "-2.5e0", "$A", "1"},
         Preview::Kind::Shown,
         "V[−2,5e0; 10]",
         {{225, 235}},
         "",
         "Náhled: vrchol [−2,5e0; 10], křivka v oblasti grafu"},
        {{"1", "0", "1000", "25"},
         Preview::Kind::Shown,
         "V[0; 1000]",
         std::nullopt,
         "Křivka leží celá nad oblastí grafu",
         "Náhled: vrchol [0; 1000], křivka mimo oblast grafu"},
        {{"2", "-2,5", "-2", "25"},
         Preview::Kind::Rejected,
         "",
         std::nullopt,
         "V poli „b“ je „-2,5“: desetinným oddělovačem je tečka, ne čárka. Zadejte",
         ""},
        {{"2", "-2", "-2", "0"},
         Preview::Kind::Faulted,
         "",
         std::nullopt,
         "Floating point division by zero. Měřítko je 0",
         ""},
    };
    for (const auto& test : cases) {
        const Preview preview = PreviewOf(test.texts);
        const std::string line = Texts::CurveLine(test.texts);
        EXPECT_EQ(preview.kind, test.kind) << line;
        EXPECT_EQ(preview.vertexText, test.vertexText) << line;
        // Column and row are taken out as a pair so that the whole optional can be compared, a
        // missing vertex included.
        EXPECT_EQ(preview.vertex
                      ? std::optional(std::pair(preview.vertex->column, preview.vertex->row))
                      : std::nullopt,
                  test.vertex)
            << line;
        if (preview.vertex) {
            EXPECT_EQ(preview.vertex->text, test.vertexText) << line;
        }
        EXPECT_EQ(preview.status.rfind(test.status, 0), 0u) << line << ": " << preview.status;
        // The status bar has one line, so the fault and its explanation must be joined without a
        // line break.
        EXPECT_EQ(preview.status.find('\n'), std::string::npos) << preview.status;
        EXPECT_EQ(preview.announcement, test.announcement) << line;
        // A shown preview carries the very calls a draw would make. One that is rejected or faults
        // carries none, not even those made before the fault.
        if (test.kind == Preview::Kind::Shown) {
            EXPECT_EQ(preview.calls, TracedCalls(test.texts)) << line;
        } else {
            EXPECT_TRUE(preview.calls.empty()) << line;
        }
    }
    EXPECT_EQ(document.Drawn().calls, calls);
    EXPECT_EQ(view.calls, shown);
    EXPECT_EQ(document.Drawn().description, description);
    EXPECT_EQ(state.A, 1);
    EXPECT_EQ(state.Scale, 30);
}

// The preview on screen is the curve that "Kresli" then draws, pixel for pixel at every
// scale, in the preview's colour: for the worked entries and twenty drawn at random.
TEST(PreviewLayer, ShowsThePixelsThatKresliThenDraws) {
    std::vector<EntryTexts> entries = {{"2", "-2", "-2", "25"},
                                       {"-1", "0.5", "3", "30"},
                                       {"1", "-2.5e0", "$2", "20"},
                                       {"3", "9", "0", "25"}};
    // The seed is fixed, so that a failing set of entries comes up again on the next run with the
    // same standard library.
    std::mt19937 random(20261218);
    const auto whole = [&](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    for (int i = 0; i < 20; ++i) {
        const int tenths = std::uniform_int_distribution<int>(-99, 99)(random);
        // The braces evaluate their elements from left to right, so the random numbers are used in
        // a fixed order. The digit after the point needs abs: −57 gives −5 and a remainder of −7,
        // and so \"-5.7\". The scale is at least 5, so no case divides by zero.
        entries.push_back(
            {whole(-5, 5),
             std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10)),
             whole(-5, 5), whole(5, 60)});
    }
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const EntryTexts& texts : entries) {
            const std::string line = Texts::CurveLine(texts) + " at " + std::to_string(ratio);
            // Everything is made anew for each ratio and curve, so no pixel of an earlier curve
            // can be counted.
            PlotState state;
            PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
            Screen screen(PictureWidth, PictureHeight, 0, PictureTop);
            screen.SetRatio(ratio);
            // References into the screen, so they show what it holds after each later step.
            const DevicePicture& picture = screen.Picture();
            const PreviewLayer& layer = screen.Preview();
            document.AddView(screen.Picture());
            document.AddScreen(screen);
            document.Run(Command::Parabola);
            document.Switch(Command::Preview, true, texts);
            ASSERT_TRUE(layer.Shown()) << line;
            // A copy, and it has to be one: the draw below hides the preview and clears its layer,
            // so a reference would then read transparent pixels only.
            const PixelCanvas shown = layer.Layer();
            // The preview's status reports a curve that lies outside the area or fails. Empty, it
            // means that some of the curve should be visible.
            const bool inArea = PreviewOf(texts).status.empty();
            ASSERT_EQ(document.Draw(texts).kind, DrawOutcome::Kind::Drawn) << line;
            const PixelCanvas& drawn = picture.Device();
            ASSERT_EQ(shown.Width(), drawn.Width());
            ASSERT_EQ(shown.Height(), drawn.Height());
            int curve = 0, wrong = 0;
            for (int y = 0; y < drawn.Height(); ++y) {
                for (int x = 0; x < drawn.Width(); ++x) {
                    const std::uint32_t mine = shown.Pixel(x, y);
                    if (mine == PixelCanvas::Value(PreviewMarkColor)) {
                        continue; // the vertex's cross, over the curve
                    }
                    // Apart from the cross, the layer has just two values: 0, which is
                    // transparent, and the preview's colour.
                    EXPECT_TRUE(mine == 0 || mine == PixelCanvas::Value(PreviewColor));
                    const bool lime = drawn.Pixel(x, y) == PixelCanvas::Value(clLime);
                    curve += lime;
                    // Counts a mismatch either way: a lime pixel the preview lacked, and a preview
                    // pixel that the draw did not colour.
                    wrong += lime != (mine != 0);
                }
            }
            // Without this check, a preview and a draw that both show nothing would agree in every
            // pixel and pass.
            EXPECT_EQ(curve > 0, inArea) << line; // some lie wholly outside the area
            EXPECT_EQ(wrong, 0) << line;
            // Drawn now, the preview's curve gives way to the lime one.
            EXPECT_FALSE(layer.Shown()) << line;
        }
    }
}

// What the layers and the status line show as the texts change, are drawn and the area is
// painted, and when previewing ends.
TEST(PreviewLayer, FollowsTheTextsTheDrawsAndThePaints) {
    PlotState state;
    PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
    Screen screen(PictureWidth, PictureHeight, 0, PictureTop);
    screen.SetRatio(1);
    const PreviewLayer& layer = screen.Preview();
    document.AddView(screen.Picture());
    document.AddScreen(screen);
    document.Run(Command::Parabola);
    const std::string prompt = Texts::Prompt;
    // The texts previewed and later drawn. The layer gives way only to a draw of these same texts.
    const EntryTexts worked{"2", "-2", "-2", "25"};
    // The steps run in order on one document and one screen, so each expects the preview as the
    // step before left it.
    const struct {
        const char* step;
        std::function<void()> act;
        bool shown;
        std::string status; // the start of the status line
    } steps[] = {
        {"a preview", [&] { document.Switch(Command::Preview, true, worked); }, true, prompt},
        {"a malformed b",
         [&] {
             // Texts that make no curve hide the layer, and the status line says why. Previewing
             // itself stays on, as the later steps show.
             document.Switch(Command::Preview, true, {"2", "-2,5", "-2", "25"});
         },
         false, "V poli „b“ je „-2,5“"},
        {"a fault",
         [&] {
             document.Switch(Command::Preview, true, {"2", "-2", "-2", "0"});
         },
         false, "Floating point division by zero."},
        {"above the area",
         [&] {
             // The layer counts as shown even though the curve has no pixel in the area; the
             // status line tells where the curve is.
             document.Switch(Command::Preview, true, {"1", "0", "1000", "25"});
         },
         true, "Křivka leží celá nad oblastí grafu"},
        {"the worked entries", [&] { document.Switch(Command::Preview, true, worked); }, true,
         prompt},
        {"Kresli of other texts",
         [&] {
             // The curve drawn differs from the one previewed, so the preview stays. The next step
             // draws the previewed texts and hides it, and painting the area brings it back, as
             // the lime curve is then gone.
             document.Draw({"1", "0", "0", "25"});
         },
         true, prompt},
        {"Kresli", [&] { document.Draw(worked); }, false, prompt},
        {"Vymaž", [&] { document.Run(Command::Parabola); }, true, prompt},
        {"Náhled off", [&] { document.Switch(Command::Preview, false, {}); }, false, prompt},
        {"Vymaž without previewing", [&] { document.Run(Command::Parabola); }, false, prompt},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(layer.Shown(), step.shown) << step.step;
        EXPECT_EQ(document.View().status.rfind(step.status, 0), 0u)
            << step.step << ": " << document.View().status;
    }
    // A hidden layer is transparent throughout.
    const PixelCanvas& pixels = layer.Layer();
    EXPECT_TRUE(std::all_of(pixels.Pixels(), pixels.Pixels() + pixels.Width() * pixels.Height(),
                            [](std::uint32_t pixel) { return pixel == 0; }));
}

TEST(Texts, CountTakesTheCzechPluralForms) {
    // One form is for 1, one for 2 to 4 and one for the rest, 0 included. The choice goes by the
    // whole number and not its last digit: 22 takes the same form as 5, not that of 2.
    const std::pair<long long, const char*> cases[] = {
        {0, "0 údajů"}, {1, "1 údaj"},  {2, "2 údaje"},   {3, "3 údaje"},
        {4, "4 údaje"}, {5, "5 údajů"}, {11, "11 údajů"}, {22, "22 údajů"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(Texts::Count(count, "údaj", "údaje", "údajů"), text);
    }
}

TEST(CurveList, FragmentsAreDecodedAsBrowsersDecodeThem) {
    // The first entry of a link and the text it must decode to. A percent sequence that is not
    // valid UTF-8 is kept as written and does not make the link fail: %ED%A0%80 would be U+D800
    // and %F4%90%80%80 would be U+110000, neither of which UTF-8 allows.
    const std::pair<const char*, const char*> cases[] = {
        {"#2,-2,-2,25", "2"},
        {"%2D2,0,0,1", "-2"},
        {"%E2%88%922,0,0,1", "−2"},       // a minus sign, three bytes
        {"%F0%9F%98%80,0,0,1", "😀"},      // beyond the BMP, four bytes
        {"2%,0,0,1", "2%"},               // a stray percent sign stands for itself
        {"%2,0,0,1", "%2"},               // one digit only
        {"%ZZ,0,0,1", "%ZZ"},             // no hexadecimal digits
        {"%C0%80,0,0,1", "%C0%80"},       // an overlong form
        {"%ED%A0%80,0,0,1", "%ED%A0%80"}, // a surrogate
        {"%E2%88,0,0,1", "%E2%88"},       // a sequence cut short
        {"%80,0,0,1", "%80"},
        {"%F4%90%80%80,0,0,1", "%F4%90%80%80"}, // beyond U+10FFFF
        {"%E0%80%80,0,0,1",
         "%E0%80%80"}, // an overlong form of three bytes             // a continuation byte alone
        {"a%20b,0,0,1", "a b"},
    };
    for (const auto& [fragment, a] : cases) {
        const CurveList list = CurvesOfFragment(fragment);
        // Asserted, since the next line reads the first curve.
        ASSERT_EQ(list.curves.size(), 1u) << fragment;
        EXPECT_EQ(list.curves[0].a, a) << fragment;
        EXPECT_EQ(list.problem, "") << fragment;
    }
}

TEST(CurveList, ACurveWithoutFourEntriesEndsTheList) {
    // The curves before the bad one are kept and nothing after it is read, as the last case shows.
    // A semicolon at the end starts another curve whose single entry is empty, so it is counted as
    // having 1. An empty link is no error: it has no curves and no problem.
    const struct {
        const char* fragment;
        std::size_t curves;
        const char* problem;
    } cases[] = {
        {"", 0, ""},
        {"#", 0, ""},
        {"2,-2,-2,25;1,0,0,30", 2, ""},
        {"1,2", 0,
         "Křivka v odkazu má 2 údaje; každá má čtyři: a, b, c a měřítko, oddělené "
         "čárkami."},
        {"2,-2,-2,25;", 1,
         "Křivka v odkazu má 1 údaj; každá má čtyři: a, b, c a měřítko, "
         "oddělené čárkami."},
        {"1,2,3,4,5;1,0,0,1", 0,
         "Křivka v odkazu má 5 údajů; každá má čtyři: a, b, c a "
         "měřítko, oddělené čárkami."},
    };
    for (const auto& test : cases) {
        const CurveList list = CurvesOfFragment(test.fragment);
        EXPECT_EQ(list.curves.size(), test.curves) << test.fragment;
        EXPECT_EQ(list.problem, test.problem) << test.fragment;
    }
}

TEST(CurveList, FragmentsEncodeAsEncodeUriComponentAndReadBack) {
    // Texts that would break the link if written as they are: a comma separates entries, a
    // semicolon separates curves and a percent sign starts an escape. They need not be numbers,
    // because the link carries whatever was typed.
    const std::vector<EntryTexts> curves{{"2", "-2.5", "a b", "1,2"},
                                         {"−1", "%", "x;y", "A-z_0.9!~*'()"}};
    EXPECT_EQ(FragmentOf(curves), "2,-2.5,a%20b,1%2C2;%E2%88%921,%25,x%3By,A-z_0.9!~*'()");
    const CurveList back = CurvesOfFragment(FragmentOf(curves));
    ASSERT_EQ(back.curves.size(), 2u);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(back.curves[i].a, curves[i].a);
        EXPECT_EQ(back.curves[i].b, curves[i].b);
        EXPECT_EQ(back.curves[i].c, curves[i].c);
        EXPECT_EQ(back.curves[i].scale, curves[i].scale);
    }
}

TEST(CurveList, ArgumentsComeInFours) {
    EXPECT_EQ(CurvesOfArguments({"2", "-2", "-2", "25", "1", "0", "0", "30"}).curves.size(), 2u);
    // Arguments are taken whole or not at all: the first four would make a curve, but with five
    // nothing is drawn. A link in the same position keeps its complete curves.
    const CurveList odd = CurvesOfArguments({"2", "-2", "-2", "25", "1"});
    EXPECT_TRUE(odd.curves.empty());
    EXPECT_EQ(odd.problem, "Na příkazovém řádku má každá křivka čtyři údaje: a, b, c a měřítko "
                           "(zadáno 5). Nic se nekreslí.");
}

// Links and command lines carry the numbers and the grid; links made before open as they did,
// and a view this program does not know is passed over.
TEST(CurveList, ViewsTravelWithTheCurves) {
    // The views follow the curves, each after an '&' and in any order. An unknown name gives
    // neither a view nor a problem.
    const struct {
        const char* fragment;
        bool numbers, grid;
        std::size_t curves;
    } cases[] = {
        {"2,-2,-2,25", false, false, 1},
        {"2,-2,-2,25;1,0,0,30&cisla", true, false, 2},
        {"2,-2,-2,25&mrizka&cisla", true, true, 1},
        {"2,-2,-2,25&budouci", false, false, 1},
        {"2,-2,-2,25%26cisla", false, false, 1}, // an encoded '&' belongs to the scale's text
    };
    for (const auto& c : cases) {
        const CurveList list = CurvesOfFragment(c.fragment);
        EXPECT_EQ(list.numbers, c.numbers) << c.fragment;
        EXPECT_EQ(list.grid, c.grid) << c.fragment;
        EXPECT_EQ(list.curves.size(), c.curves) << c.fragment;
        EXPECT_TRUE(list.problem.empty()) << c.fragment;
    }
    // The link is split at '&' before it is decoded, so the encoded one ends up in the text of the
    // scale.
    EXPECT_EQ(CurvesOfFragment("2,-2,-2,25%26cisla").curves[0].scale, "25&cisla");
    // The views are written in a fixed order, numbers before the grid, whatever order they were
    // read in.
    EXPECT_EQ(FragmentOf({{"2", "-2", "-2", "25"}}, {true, true}), "2,-2,-2,25&cisla&mrizka");
    EXPECT_EQ(FragmentOf({{"2", "-2", "-2", "25"}}, {false, false, true}), "2,-2,-2,25&zakladni");
    EXPECT_TRUE(CurvesOfFragment("2,-2,-2,25&zakladni").parent);
    EXPECT_TRUE(CurvesOfArguments({"2", "-2", "-2", "25", "--zakladni"}).parent);
    // With no curves there is no link, even when views are switched on.
    EXPECT_EQ(FragmentOf({}, {true, true}), "");
    // On the command line a view may stand before the entries, and it is not counted among the
    // fours.
    const CurveList arguments = CurvesOfArguments({"--mrizka", "2", "-2", "-2", "25"});
    EXPECT_TRUE(arguments.grid);
    EXPECT_FALSE(arguments.numbers);
    EXPECT_EQ(arguments.curves.size(), 1u);

    PlotState state;
    PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
    document.Run(Command::Parabola);
    // Drawing a list also switches its views on in the document, which then writes them into its
    // own link.
    document.DrawList(CurvesOfFragment("2,-2,-2,25&cisla"));
    EXPECT_TRUE(document.View().numbers);
    EXPECT_FALSE(document.View().grid);
    EXPECT_EQ(document.View().fragment, "2,-2,-2,25&cisla");
}

TEST(PictureFiles, TheSuffixChoosesTheType) {
    // Only the last suffix of the file's own name counts, in capitals or not: \"plot.svg.png\" is
    // a PNG, and the dot in a folder's name is ignored. No suffix or an unknown one gives PNG.
    const std::pair<const char*, PictureFormat> cases[] = {
        {"plot.svg", PictureFormat::Svg},     {"plot.SVG", PictureFormat::Svg},
        {"a/b.pdf", PictureFormat::Pdf},      {"plot.png", PictureFormat::Png},
        {"plot", PictureFormat::Png},         {"plot.jpg", PictureFormat::Png},
        {"dir.svg/plot", PictureFormat::Png}, {"plot.svg.png", PictureFormat::Png},
    };
    for (const auto& [name, format] : cases) {
        EXPECT_EQ(PictureFileTypeOf(name).format, format) << name;
    }
}

// The preview's announcement says how far its vertex moved from the last curve drawn's, and the
// curve's shape where that changed since the step before; an arrow shows the move.
TEST(PreviewAnnouncement, SaysTheMoveAndTheShapeWhenItChanges) {
    PlotState state;
    PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
    Screen screen(PictureWidth, PictureHeight, 0, PictureTop);
    screen.SetRatio(1);
    document.AddView(screen.Picture());
    document.AddScreen(screen);
    document.Run(Command::Parabola);
    // The only curve drawn in this test before the steps, so every move below is measured from its
    // vertex at [0; 0], and not from the preview before. It also sets the first shape, a rising
    // curve.
    document.Draw({"1", "0", "0", "25"});
    // The first step rises like the curve drawn, so no shape is said. With a = 0 it becomes a
    // horizontal ray and with a = −1 it falls; a = −2 falls as well and says nothing new. The last
    // step is back at [0; 0], so there is no move to tell, only that the curve rises again.
    const std::pair<EntryTexts, const char*> steps[] = {
        {{"1", "0.5", "0", "25"},
         "Náhled: vrchol [0,5; 0], křivka v oblasti grafu; posun o 0,5 "
         "doprava"},
        {{"0", "0.5", "0", "25"},
         "Náhled: vrchol [0,5; 0], křivka v oblasti grafu; posun o 0,5 "
         "doprava; vodorovná polopřímka"},
        {{"-1", "0.5", "2", "25"},
         "Náhled: vrchol [0,5; 2], křivka v oblasti grafu; posun o 0,5 "
         "doprava a o 2 nahoru; křivka klesá"},
        {{"-2", "-1.25", "-3", "25"},
         "Náhled: vrchol [−1,25; −3], křivka v oblasti grafu; posun o "
         "1,25 doleva a o 3 dolů"},
        {{"1", "0", "0", "25"}, "Náhled: vrchol [0; 0], křivka v oblasti grafu; křivka stoupá"},
    };
    for (const auto& [texts, said] : steps) {
        document.Switch(Command::Preview, true, texts);
        EXPECT_EQ(document.View().announcement, said);
    }
    // The arrow of the move lies on the layer, beside the preview's curve.
    document.Switch(Command::Preview, true, {"1", "-4", "0", "25"});
    const PixelCanvas& layer = screen.Preview().Layer();
    int arrow = 0; // the layer's pixels on the row of both vertices, between them
    // The preview's vertex is at column 228 − 4·25 = 128 and the drawn one's at 228. Five columns
    // are left out at each end, so 90 are looked at and more than 80 of them must be coloured.
    for (int x = 228 - 100 + 5; x < 228 - 5; ++x) {
        // The layer's first row is the picture's row PictureTop, so the axis row 245 is moved up
        // by that much.
        arrow += layer.Pixel(x, 245 - PictureTop) != 0;
    }
    EXPECT_GT(arrow, 80);
}

// Taking back the last of three curves leaves the picture of the first two, pixel for pixel,
// and what is kept of them: their calls, lines, sound and link; a fault among them faults
// again without a report; with nothing drawn there is nothing to take back.
TEST(TakeBack, LeavesTheFirstCurvesAsTheyWere) {
    // Draws the curves in a document of its own, takes the last one back if asked, and returns all
    // that is left to compare. Two calls that should end alike can then be set against each other.
    const auto picture = [](const std::vector<EntryTexts>& curves, bool takeLast) {
        PlotState state;
        PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
        DevicePicture view(PictureWidth, PictureHeight, 0, PictureTop);
        view.SetRatio(1.5);
        document.AddView(view);
        EXPECT_FALSE(document.View().plotting); // the formula's look, until the area is painted
        document.Run(Command::Parabola);
        EXPECT_TRUE(document.View().plotting);
        EXPECT_FALSE(document.View().takeBack);
        // With no curve drawn the command is refused, and the runs that follow must not be
        // affected by the attempt.
        EXPECT_FALSE(Choose(document, Command::TakeBack, {}));
        for (const EntryTexts& texts : curves) {
            document.Draw(texts);
        }
        if (takeLast) {
            EXPECT_TRUE(document.View().takeBack);
            EXPECT_TRUE(Choose(document, Command::TakeBack, {}));
            EXPECT_EQ(document.View().status, Texts::TakenBack);
            // Taking back draws the remaining curves again, and one of them may fault; that was
            // reported when it was first drawn, so no box comes up now.
            EXPECT_FALSE(document.View().report);
        }
        const PixelCanvas& device = view.Device();
        // The tuple holds copies, because the document and the view end with this call. The width
        // is widened first, so the product is worked out in std::size_t.
        return std::tuple{std::vector<std::uint32_t>(device.Pixels(),
                                                     device.Pixels() + std::size_t(device.Width()) *
                                                                           device.Height()),
                          document.Drawn().calls, CurveLines(document.Drawn()),
                          document.View().fragment, document.Sound().Samples()};
    };
    const EntryTexts first{"2", "-2", "-2", "25"}, faulting{"2", "1e8", "-2", "25"},
        second{"-1", "0.5", "3", "30"}, third{"1", "3", "-4", "40"};
    // Compared inside EXPECT_TRUE, so a failure does not print every pixel and sample of both
    // pictures.
    EXPECT_TRUE(picture({first, faulting, second, third}, true) ==
                picture({first, faulting, second}, false));
    // Taking back the only curve leaves just the painted area, the same as if nothing had been
    // drawn.
    EXPECT_TRUE(picture({first}, true) == picture({}, false));
}

// "Kresli › Popis křivky" tells of the preview's curve while the preview shows one, else of the
// last curve drawn, and lists the curves drawn; nothing of it while it is closed.
TEST(CurvePanel, DescribesThePreviewOrTheLastCurve) {
    PlotState state;
    PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
    document.Run(Command::Parabola);
    EXPECT_FALSE(document.View().panel);
    document.Switch(Command::Panel, true, {});
    // An open panel with nothing to describe says so in its sentence and has no table.
    EXPECT_EQ(document.View().panelContent.sentence, Texts::NoCurveToDescribe);
    EXPECT_TRUE(document.View().panelContent.rows.empty());
    document.Draw({"2", "-2", "-2", "25"});
    document.Draw({"-1", "0.5", "3", "30"});
    // A copy, so it keeps what the panel held at this moment; it is fetched again after the
    // preview is switched on.
    CurvePanel panel = document.View().panelContent;
    // The formula is written as one would by hand: a coefficient of −1 is just a sign, and further
    // down b = −2 becomes x + 2, while a zero b or c is left out.
    EXPECT_EQ(panel.formula, "y = −(x − 0,5)^(2/3) + 3");
    EXPECT_EQ(panel.curves,
              (std::vector<std::string>{"y = 2·(x + 2)^(2/3) − 2", "y = −(x − 0,5)^(2/3) + 3"}));
    ASSERT_EQ(panel.rows.size(), 4u);
    // A row pairs a point of y = x^(2/3) with its image on the curve. 27^(2/3) = 9, so [27; 9]
    // goes to x = 27 + 0.5 = 27.5 and y = −9 + 3 = −6.
    EXPECT_EQ(panel.rows[3].parent + " " + panel.rows[3].image, "[27; 9] [27,5; −6]");
    document.Switch(Command::Preview, true, {"3", "0", "0", "25"});
    panel = document.View().panelContent;
    EXPECT_EQ(panel.formula, "y = 3·x^(2/3)");
    EXPECT_EQ(panel.spoken, "y = 3 krát x na dvě třetiny vznikne z y = x na dvě třetiny "
                            "protažením 3krát ve směru osy y.");
    // Without a preview the panel goes back to the last curve drawn, which previewing did not
    // change.
    document.Switch(Command::Preview, false, {});
    EXPECT_EQ(document.View().panelContent.formula, "y = −(x − 0,5)^(2/3) + 3");
    document.Switch(Command::Panel, false, {});
    EXPECT_TRUE(document.View().panelContent.formula.empty());
}

// A field edited after a draw that ended in a box (a malformed entry, a fault), while the
// numbers follow the fields: the box was shown then, and is not shown again at each key.
TEST(EntriesEdited, DoesNotReportTheLastDrawAgain) {
    // One set of texts is rejected, as \"x\" is not a number, and the other faults on a scale of
    // 0, so both kinds of box are tried.
    for (const EntryTexts& bad : {EntryTexts{"x", "-2", "-2", "25"}, {"2", "-2", "-2", "0"}}) {
        PlotState state;
        PlotDocument document(state, [] { return std::unique_ptr<SoundOutput>(); });
        document.Run(Command::Parabola);
        // The numbers must be on before the edit, since it is by following the fields that the
        // document is told of each change.
        document.Switch(Command::Numbers, true, bad);
        document.Draw(bad);
        // Makes sure that there was a box to begin with; otherwise its absence after the edit
        // would prove nothing.
        ASSERT_TRUE(document.View().report);
        document.EntriesEdited({"2", "-2", "-2", "25"});
        EXPECT_FALSE(document.View().report) << bad.a << " " << bad.scale;
        // The guides take the scale just typed, although nothing has been drawn with it: the edit
        // takes effect even as the old box stays away.
        EXPECT_EQ(document.PictureGuides().scale, 25);
    }
}

} // namespace
