/*
 * Checks which canvas calls a plotted curve produces, in what order, and where a fault cuts them
 * short. Entries come in as text through FromTexts or are set straight into a PlotState; RunTrace
 * then yields the recorded calls and the fault message, empty when there was none. Fixed cases pin
 * exact columns and rows, while random ones compare Trace with ReferenceWalk. The pen settings
 * take indices 0 and 1, so drawing starts at index 2. Tests that read the final column call Trace
 * directly, since it writes X into the state it is given.
 */
#include "Trace.h"
#include "Curve.h"
#include "Entry.h"
#include "Extended.h"
#include "FloatFault.h"
#include "RecordingCanvas.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Op = CanvasCall::Op;

PlotState FromTexts(const EntryTexts& texts) {
    PlotState state;
    // ASSERT_ macros need a function that returns void, so a rejected entry is only reported here
    // and the test runs on with the state as it stands.
    EXPECT_FALSE(ReadEntries(texts, state).has_value());
    return state;
}

// The walk exactly as its two nested repeat-until loops read, on a 64-bit column: the model
// the trace is checked against.
void ReferenceWalk(PlotState& state, Canvas& canvas) {
    canvas.SetPenColor(clLime);
    canvas.SetPenWidth(1);
    // 64 bits, because the start column can be 2147483647 and adding 1 would overflow a signed
    // 32-bit integer.
    std::int64_t x = StartColumn(state);
    std::int32_t y = 0;
    do {
        // The column advances before its row is computed, so the start column itself is not
        // evaluated: a start of 179 makes 180 the first.
        do {
            x = x + 1;
            y = YAxis(state, static_cast<std::int32_t>(x));
        } while (!((100 <= y && y <= 385) || x >= 457));
        // Column 457 ends the walk even if its row is in range, so 456 is the last column drawn.
        if (x < 457) {
            canvas.MoveTo(static_cast<std::int32_t>(x), y);
            // The body runs before the test, so a segment that begins on row 100 or 385 still gets
            // one LineTo, to the point just moved to. To go on, rows must lie strictly between the
            // two, unlike the inclusive test that starts a segment.
            do {
                canvas.LineTo(static_cast<std::int32_t>(x), y);
                x = x + 1;
                y = YAxis(state, static_cast<std::int32_t>(x));
            } while (!(y <= 100 || y >= 385 || x >= 457));
        }
    } while (x < 457);
}

int Count(const Outcome& outcome, Op op) {
    return static_cast<int>(std::count_if(outcome.calls.begin(), outcome.calls.end(),
                                          [op](const CanvasCall& c) { return c.op == op; }));
}

CanvasCall Call(Op op, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0) {
    return CanvasCall{op, {a, b, c, 0}};
}

TEST(Trace, InitialEntries) {
    PlotState state = FromTexts({"2", "-2", "-2", "25"});
    EXPECT_EQ(StartColumn(state), 179);
    const Outcome out = RunTrace(state, Trace);
    ASSERT_EQ(out.fault, "");
    // Columns 180 to 369 give 190 lines and column 371 one more; the rest are two pen settings and
    // two MoveTo.
    ASSERT_EQ(out.calls.size(), 2u + 2 + 191);
    EXPECT_EQ(out.calls[0], Call(Op::PenColor, 0, 255, 0));
    EXPECT_EQ(out.calls[1], Call(Op::PenWidth, 1));
    EXPECT_EQ(out.calls[2], Call(Op::MoveTo, 180, 286));
    EXPECT_EQ(out.calls[3], Call(Op::LineTo, 180, 286));
    EXPECT_EQ(out.calls[3 + 48], Call(Op::LineTo, 228, 216));
    EXPECT_EQ(out.calls[3 + 120], Call(Op::LineTo, 300, 151));
    EXPECT_EQ(out.calls[192], Call(Op::LineTo, 369, 101));
    // Column 370 ends the first segment with a row of 100 or less. The outer loop steps on before
    // it looks again, so 370 is left out and a new segment starts at 371.
    EXPECT_EQ(out.calls[193], Call(Op::MoveTo, 371, 100));
    EXPECT_EQ(out.calls[194], Call(Op::LineTo, 371, 100));
    EXPECT_EQ(Count(out, Op::MoveTo), 2);
    EXPECT_EQ(Count(out, Op::LineTo), 191);
    RecordingCanvas canvas;
    Trace(state, canvas);
    EXPECT_EQ(state.X, 457); // the column that ends the walk
}

TEST(Trace, KnownCurves) {
    const struct {
        EntryTexts texts;
        std::vector<CanvasCall> head; // the calls after the two pen settings
        CanvasCall last;
        // A negative moves skips both counts.
        int moves, lines;
    } cases[] = {
        {{"1", "0", "0", "25"},
         {Call(Op::MoveTo, 230, 240), Call(Op::LineTo, 230, 240)},
         Call(Op::LineTo, 456, 136),
         1,
         227},
        {{"1", "-4", "-6", "25"},
         {Call(Op::MoveTo, 134, 385), Call(Op::LineTo, 134, 385), Call(Op::LineTo, 135, 384)},
         Call(Op::LineTo, 456, 0),
         -1,
         -1},
        {{"2", "0", "-6", "25"},
         {Call(Op::MoveTo, 231, 383), Call(Op::LineTo, 231, 383), Call(Op::LineTo, 232, 380)},
         Call(Op::LineTo, 456, 0),
         -1,
         -1},
        {{"0", "-2", "-2", "25"},
         {Call(Op::MoveTo, 180, 295), Call(Op::LineTo, 180, 295), Call(Op::LineTo, 181, 295)},
         Call(Op::LineTo, 456, 295),
         1,
         277},
        {{"0", "-2", "-7", "25"}, {}, Call(Op::PenWidth, 1), 0, 0}, // row 420: nothing
        {{"2", "10", "-2", "25"}, {}, Call(Op::PenWidth, 1), 0, 0}, // start column 479
    };
    for (const auto& c : cases) {
        const Outcome out = RunTrace(FromTexts(c.texts), Trace);
        const std::string name = c.texts.a + " " + c.texts.b + " " + c.texts.c;
        ASSERT_EQ(out.fault, "") << name;
        ASSERT_GE(out.calls.size(), 2 + c.head.size()) << name;
        for (std::size_t i = 0; i < c.head.size(); ++i) {
            EXPECT_EQ(out.calls[2 + i], c.head[i]) << name << " call " << i;
        }
        // A LineTo to row 0 in the table leaves the final row unchecked. A pen setting also has 0
        // there but is still compared, which shows that nothing was drawn after it.
        if (c.last.v[1] != 0 || c.last.op != Op::LineTo) {
            EXPECT_EQ(out.calls.back(), c.last) << name;
        }
        if (c.moves >= 0) {
            EXPECT_EQ(Count(out, Op::MoveTo), c.moves) << name;
            EXPECT_EQ(Count(out, Op::LineTo), c.lines) << name;
        }
    }
}

TEST(Trace, AStartAtTheRightEvaluatesOneColumn) {
    PlotState state = FromTexts({"2", "10", "-2", "25"});
    EXPECT_EQ(StartColumn(state), 479);
    RunTrace(state, Trace);
    RecordingCanvas canvas;
    Trace(state, canvas);
    // 479 is already past 457, but the column is raised once before the limit is tested.
    EXPECT_EQ(state.X, 480);
}

TEST(Trace, AStartAtTheTopOfTheRangeEndsWithoutWrapping) {
    PlotState state;
    state.A = 1;
    state.Scale = 1;
    state.B = ExtendedFromInteger(2147483647 - 229); // start column 2147483647
    EXPECT_EQ(StartColumn(state), INT32_MAX);
    RecordingCanvas canvas;
    Trace(state, canvas);
    EXPECT_EQ(state.X, INT32_MAX);
    EXPECT_EQ(canvas.calls.size(), 2u);
}

TEST(Trace, FaultsStopTheWalkWhereItStands) {
    // In the third case 229 + 25 * 1e8 is beyond 32 bits. In the last the start column, 229 - 2e9,
    // fits, but 25 * c = -2320794400 does not.
    const struct {
        EntryTexts texts;
        const char* message;
        std::size_t calls; // made before the fault
    } cases[] = {
        {{"2", "-2", "-2", "0"}, "Floating point division by zero", 2},
        {{"2", "-2", "-2", "-25"}, "Invalid floating point operation", 2},
        {{"2", "1e8", "-2", "25"}, "Invalid floating point operation", 2}, // start column
        {{"2", "1e4932", "-2", "25"}, "Floating point overflow", 2},       // scale * b
        {{"500", "-8e7", "-92831776", "25"}, "Invalid floating point operation", 2},
    };
    for (const auto& c : cases) {
        for (auto trace : {Trace, TraceEveryColumn}) {
            const Outcome out = RunTrace(FromTexts(c.texts), trace);
            EXPECT_EQ(out.fault, c.message) << c.texts.b;
            EXPECT_EQ(out.calls.size(), c.calls) << c.texts.b;
        }
    }
}

TEST(Trace, LinesDrawnBeforeAFaultStay) {
    // A steep curve: column 230 lies within the plot area, 231 is beyond the 32-bit range.
    PlotState state;
    state.A = INT32_MAX;
    state.Scale = 256;
    const double height = ToDouble(Power(X("0.0078125"), TwoThirds())) * (256.0 * INT32_MAX);
    // The height at column 230 is about 2.16e10. Rounding c to a whole number leaves at most 128
    // rows of it after scaling, so the row stays within 245 +/- 128, inside the plot area. At
    // column 231 the height is some 6.7e9 greater.
    state.C = -static_cast<std::int32_t>(std::nearbyint(height / 256));
    for (auto trace : {Trace, TraceEveryColumn}) {
        const Outcome out = RunTrace(state, trace);
        EXPECT_EQ(out.fault, "Invalid floating point operation");
        ASSERT_EQ(out.calls.size(), 4u);
        EXPECT_EQ(out.calls[2].op, Op::MoveTo);
        EXPECT_EQ(out.calls[3].op, Op::LineTo);
        EXPECT_EQ(out.calls[3].v[0], 230);
    }
}

TEST(Trace, FollowsTheNestedLoopsOnRandomEntries) {
    // The fixed seed repeats the same entries on each run with the same library, so a reported
    // index can be reproduced.
    std::mt19937 random(1234);
    for (int i = 0; i < 400; ++i) {
        PlotState state;
        state.A = std::uniform_int_distribution(-30, 30)(random);
        state.C = std::uniform_int_distribution(-12, 12)(random);
        state.Scale = std::uniform_int_distribution(1, 60)(random);
        // Start columns from -2 on: further left the trace skips invisible calls.
        state.B = Divide(FromDouble(std::uniform_real_distribution<double>(-230, 500)(random)),
                         ExtendedFromInteger(state.Scale));
        const Outcome expected = RunTrace(state, ReferenceWalk);
        const Outcome actual = RunTrace(state, Trace);
        ASSERT_EQ(actual.fault, expected.fault) << i;
        ASSERT_EQ(actual.calls, expected.calls) << i;
    }
}

} // namespace
