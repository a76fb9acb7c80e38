#include "Curve.h"
#include "Entry.h"
#include "Extended.h"
#include "QuickHeight.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <benchmark/benchmark.h>

#if PARABOLA_BARE_X87
#include "BareX87.h"
#endif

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

constexpr std::int32_t FirstColumn = 180; // right of the vertex of the initial entries
constexpr std::int32_t Columns = 457;

// The rows of 457 columns right of the vertex: by YAxis, and by the arithmetic alone without
// the shortcut through double (the x87's, or the portable one's through MPFR).
void BM_Rows457Columns(benchmark::State& bench,
                       std::int32_t (*row)(const PlotState&, std::int32_t)) {
    const PlotState state = Entries("-2");
    for (auto _ : bench) {
        for (std::int32_t column = FirstColumn; column < FirstColumn + Columns; ++column) {
            benchmark::DoNotOptimize(row(state, column));
        }
    }
    bench.SetItemsProcessed(bench.iterations() * Columns);
}
BENCHMARK_CAPTURE(BM_Rows457Columns, YAxis, YAxis);
BENCHMARK_CAPTURE(BM_Rows457Columns, ExactYAxis, ExactYAxis);

// The same columns' heights through the shortcut in double alone.
void BM_QuickHeight457Columns(benchmark::State& bench) {
    const PlotState state = Entries("-2");
    const std::int64_t k = std::int64_t{state.A} * state.Scale;
    const std::int64_t m = std::int64_t{state.C} * state.Scale;
    const double b = QuickDouble(ExtendedToBits(state.B));
    for (auto _ : bench) {
        for (std::int32_t column = FirstColumn; column < FirstColumn + Columns; ++column) {
            benchmark::DoNotOptimize(
                QuickHeightOf(std::int64_t{column} - Geometry::OriginColumn, state.Scale, b, k, m));
        }
    }
    bench.SetItemsProcessed(bench.iterations() * Columns);
}
BENCHMARK(BM_QuickHeight457Columns);

#if PARABOLA_BARE_X87
// The same columns through the bare x87 sequence, which must give the same rows.
void BM_BareX87457Columns(benchmark::State& bench) {
    const PlotState state = Entries("-2");
    const std::int64_t k = std::int64_t{state.A} * state.Scale;
    const std::int64_t m = std::int64_t{state.C} * state.Scale;
    for (std::int32_t column = FirstColumn; column < FirstColumn + Columns; ++column) {
        if (BareRow(column, state.B, state.Scale, k, m) != YAxis(state, column)) {
            bench.SkipWithError("the bare sequence gives another row");
            return;
        }
    }
    for (auto _ : bench) {
        for (std::int32_t column = FirstColumn; column < FirstColumn + Columns; ++column) {
            benchmark::DoNotOptimize(BareRow(column, state.B, state.Scale, k, m));
        }
    }
    bench.SetItemsProcessed(bench.iterations() * Columns);
}
BENCHMARK(BM_BareX87457Columns);
#endif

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
