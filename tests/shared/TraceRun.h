#pragma once

#include "Entry.h"
#include "ExtendedText.h"
#include "FloatFault.h"
#include "PlotState.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A plot state holding just the four entries.
inline PlotState Entries(std::int32_t a, Extended b, std::int32_t c, std::int32_t scale) {
    PlotState state;
    state.A = a;
    state.B = b;
    state.C = c;
    state.Scale = scale;
    return state;
}

// The same with b written as ExtendedText's X reads it.
inline PlotState Entries(std::int32_t a, const char* b, std::int32_t c, std::int32_t scale) {
    return Entries(a, X(b), c, scale);
}

// What one trace did: every call on the surface, and the fault that ended it, if any.
struct Outcome {
    std::vector<CanvasCall> calls;
    std::string fault; // empty when the trace completed
};

template <typename TraceFn> Outcome RunTrace(PlotState state, TraceFn trace) {
    Outcome outcome;
    RecordingCanvas canvas;
    try {
        trace(state, canvas);
    } catch (const FloatFault& fault) {
        outcome.fault = fault.what();
    }
    outcome.calls = std::move(canvas.calls);
    return outcome;
}

// The calls that trace the curve for well-formed entry texts, as the window makes them.
inline std::vector<CanvasCall> TracedCalls(const EntryTexts& texts) {
    PlotState state;
    EXPECT_FALSE(ReadEntries(texts, state).has_value());
    RecordingCanvas record;
    Trace(state, record);
    return record.calls;
}
