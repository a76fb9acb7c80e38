// The trace of the initial entries (2, -2, -2, 25), and of a vertex far to the left, as the
// page's module runs it: timed over many runs with the clock, for a build where Google
// Benchmark is not at hand (WebAssembly under Node.js). Prints the median of 15 rounds.
#include "Entry.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double MillisecondsPerTrace(const char* b, int runs) {
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            PlotState state;
            ReadEntries({"2", b, "-2", "25"}, state);
            RecordingCanvas canvas;
            Trace(state, canvas);
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / runs);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main() {
    std::printf("trace, initial entries: %.4f ms\n", MillisecondsPerTrace("-2", 200));
    std::printf("trace, vertex far to the left (b = -8e7): %.4f ms\n",
                MillisecondsPerTrace("-8e7", 200));
}
