#include "Curve.h"
#include "Entry.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <benchmark/benchmark.h>

namespace {

// Counts the calls and keeps nothing, so that the benchmark times the walk alone.
class NullCanvas : public Canvas {
  public:
    long calls = 0;
    void SetPenColor(Color) override { ++calls; }
    void SetPenWidth(int) override { ++calls; }
    void SetBrushColor(Color) override { ++calls; }
    void MoveTo(std::int32_t, std::int32_t) override { ++calls; }
    void LineTo(std::int32_t, std::int32_t) override { ++calls; }
    void Rectangle(int, int, int, int) override { ++calls; }
};

PlotState Entries(const char* b) {
    PlotState state;
    ReadEntries({"2", b, "-2", "25"}, state);
    return state;
}

void BM_YAxis457Columns(benchmark::State& bench) {
    const PlotState state = Entries("-2");
    for (auto _ : bench) {
        for (std::int32_t column = 180; column < 180 + 457; ++column) { // right of the vertex
            benchmark::DoNotOptimize(YAxis(state, column));
        }
    }
}
BENCHMARK(BM_YAxis457Columns);

// The trace for the initial entries but b, which puts the vertex anywhere.
void BM_Trace(benchmark::State& bench, const char* b) {
    NullCanvas canvas;
    for (auto _ : bench) {
        PlotState state = Entries(b);
        Trace(state, canvas);
    }
    benchmark::DoNotOptimize(canvas.calls);
}
BENCHMARK_CAPTURE(BM_Trace, InitialEntries, "-2");
BENCHMARK_CAPTURE(BM_Trace, FarLeft, "-8e7");

void BM_ReadInitialEntries(benchmark::State& bench) {
    const EntryTexts texts{"2", "-2", "-2", "25"};
    for (auto _ : bench) {
        PlotState state;
        benchmark::DoNotOptimize(ReadEntries(texts, state));
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_ReadInitialEntries);

} // namespace

BENCHMARK_MAIN();
