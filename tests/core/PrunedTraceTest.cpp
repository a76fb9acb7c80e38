// The trace skips the columns left of -1 when it starts far to the left. These tests run it
// against the walk that visits every column and compare what can be seen: every call that
// reaches column 0 or beyond, with the point each line starts from.
#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "RecordingCanvas.h"
#include "Trace.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using Op = CanvasCall::Op;

struct Visible {
    std::vector<CanvasCall> calls; // pen settings, moves and lines at column 0 or beyond
    std::vector<std::pair<std::int32_t, std::int32_t>> lineStarts;
    std::string fault;
    bool inSegmentAtMinusOne = false; // the last call at column -1 was a line
};

// The visible part of a trace: the calls at column 0 or beyond, with where each line starts.
template <typename TraceFn> Visible RunVisible(PlotState state, TraceFn trace) {
    const Outcome outcome = RunTrace(state, trace);
    Visible visible;
    visible.fault = outcome.fault;
    std::pair<std::int32_t, std::int32_t> current{0, 0};
    for (const CanvasCall& call : outcome.calls) {
        const bool drawing = call.op == Op::MoveTo || call.op == Op::LineTo;
        if (drawing && call.v[0] == -1) {
            visible.inSegmentAtMinusOne = call.op == Op::LineTo || call.op == Op::MoveTo;
        }
        if (!drawing || call.v[0] >= 0) {
            visible.calls.push_back(call);
            if (call.op == Op::LineTo) {
                visible.lineStarts.push_back(current);
            }
        }
        if (drawing) {
            current = {call.v[0], call.v[1]};
        }
    }
    return visible;
}

// Entries whose start column lies `distance` columns left of 0. With `nearRow` set, c is
// chosen so that column -1 lies on or next to that row, where runs of equal rows decide
// whether a segment is open.
PlotState FarLeft(std::mt19937& random, std::int32_t distance, std::int32_t nearRow) {
    PlotState state;
    state.A = std::uniform_int_distribution(-3, 3)(random);
    state.Scale = std::uniform_int_distribution(1, 4)(random);
    const Extended fraction = FromDouble(std::uniform_real_distribution<double>(0, 1)(random));
    const Extended scale = ExtendedFromInteger(state.Scale);
    state.B = Divide(Add(ExtendedFromInteger(-distance - 229), fraction), scale);
    state.C = std::uniform_int_distribution(-60, 60)(random);
    if (nearRow != 0) {
        const Extended d = Subtract(Divide(ExtendedFromInteger(-1 - 228), scale), state.B);
        const double height = ToDouble(Power(d, TwoThirds())) * state.A * state.Scale;
        const int offset = std::uniform_int_distribution(-1, 1)(random);
        state.C =
            static_cast<std::int32_t>(std::lround((245 - nearRow - height) / state.Scale)) + offset;
    }
    return state;
}

// 600 entries; PARABOLA_FAR_LEFT_ENTRIES sets another count (the runs under qemu take 30:
// each full walk there costs forty times as much).
int FarLeftEntries() {
    const char* count = std::getenv("PARABOLA_FAR_LEFT_ENTRIES");
    return count != nullptr ? std::atoi(count) : 600;
}

TEST(PrunedTrace, MatchesTheFullWalkOnRandomFarLeftEntries) {
    std::mt19937 random(4242);
    int boundaryOpen = 0, boundaryClosed = 0;
    const int entries = FarLeftEntries();
    for (int i = 0; i < entries; ++i) {
        const std::int32_t distance = std::uniform_int_distribution(3, 6000)(random);
        const std::int32_t nearRow = std::array{0, 100, 385}[i % 3];
        const PlotState state = FarLeft(random, distance, nearRow);
        const Visible expected = RunVisible(state, TraceEveryColumn);
        const Visible actual = RunVisible(state, Trace);
        const std::string name = "case " + std::to_string(i) + ": a=" + std::to_string(state.A) +
                                 " c=" + std::to_string(state.C) +
                                 " scale=" + std::to_string(state.Scale) +
                                 " distance=" + std::to_string(distance);
        ASSERT_EQ(actual.fault, expected.fault) << name;
        ASSERT_EQ(actual.calls, expected.calls) << name;
        ASSERT_EQ(actual.lineStarts, expected.lineStarts) << name;
        if (expected.fault.empty()) {
            const std::int32_t row = YAxis(state, -1);
            if (row == 100 || row == 385) {
                ++(expected.inSegmentAtMinusOne ? boundaryOpen : boundaryClosed);
            }
        }
    }
    // The random entries reach both states a boundary row at column -1 can leave.
    EXPECT_GT(boundaryOpen, 0);
    EXPECT_GT(boundaryClosed, 0);
}

TEST(PrunedTrace, FlatCurveOnABoundaryRowFollowsTheParityOfItsRun) {
    // a = 0: every column lies on row 245 - c * scale; on row 100 each column flips the walk
    // between starting a segment and ending it, so what column 0 shows depends on the parity.
    for (std::int32_t distance = 3; distance < 12; ++distance) {
        const PlotState state = Entries(0, ExtendedFromInteger(-distance - 229), 145, 1);
        const Visible expected = RunVisible(state, TraceEveryColumn);
        const Visible actual = RunVisible(state, Trace);
        EXPECT_EQ(actual.calls, expected.calls) << distance;
        EXPECT_EQ(actual.lineStarts, expected.lineStarts) << distance;
    }
}

TEST(PrunedTrace, FaultsOnTheFirstColumnAsTheFullWalkDoes) {
    // Every visible column is in range, but the first one is not.
    const PlotState state = Entries(500, "-8e7", -92831776, 25);
    const Visible visible = RunVisible(state, Trace);
    EXPECT_EQ(visible.fault, "Invalid floating point operation");
    EXPECT_EQ(visible.calls.size(), 2u);
}

TEST(PrunedTrace, AStartNearTheBottomOfTheRangeTracesTheVisibleColumns) {
    PlotState state = Entries(2, "-8e7", -2, 25);
    EXPECT_LT(StartColumn(state), -1999999000);
    RecordingCanvas canvas;
    Trace(state, canvas);
    EXPECT_EQ(state.X, 457);
    // The same curve lowered into the plot area is drawn across every visible column.
    const double height = ToDouble(Power(X("79999990.88"), TwoThirds())) * 50; // x - b at 0
    state.C = -static_cast<std::int32_t>(std::lround(height / 25)) + 2;
    RecordingCanvas lowered;
    Trace(state, lowered);
    ASSERT_GT(lowered.calls.size(), 2u);
    EXPECT_EQ(lowered.calls.back(), (CanvasCall{Op::LineTo, {456, YAxis(state, 456)}}));
}

} // namespace
