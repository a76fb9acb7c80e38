// The x87 computes only as well as its control word says: a thread that starts with 53-bit
// precision (as new threads do on 64-bit Windows) or another rounding must still get the
// same rows, because the core sets the control word before it computes.
#include "Entry.h"
#include "Trace.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace {

std::uint16_t ControlWord() {
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void SetControlWord(std::uint16_t control) {
    asm volatile("fldcw %0" : : "m"(control) : "memory");
}

Outcome TraceTexts(const EntryTexts& texts) {
    PlotState state;
    EXPECT_FALSE(ReadEntries(texts, state).has_value());
    return RunTrace(state, Trace);
}

TEST(X87Control, AThreadWithAnotherControlWordTracesTheSameCurve) {
    const EntryTexts entries[] = {{"2", "-2", "-2", "25"}, {"-2", "-0.781", "4", "25"}};
    // 53-bit precision; 64-bit precision rounding up; 24-bit precision rounding to zero.
    for (const std::uint16_t start : {0x027F, 0x0B7F, 0x0C7F}) {
        for (const EntryTexts& texts : entries) {
            const Outcome expected = TraceTexts(texts);
            Outcome actual;
            std::uint16_t after = 0;
            std::thread([&] {
                SetControlWord(start);
                actual = TraceTexts(texts);
                after = ControlWord();
            }).join();
            EXPECT_EQ(actual.calls, expected.calls) << texts.b << " from " << start;
            EXPECT_EQ(after & 0x0F3F, 0x033F) << "64-bit precision, to nearest, faults masked";
        }
    }
}

} // namespace
