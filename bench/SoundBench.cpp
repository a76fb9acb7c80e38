#include "CurveSound.h"
#include "Entry.h"
#include "RecordingCanvas.h"
#include "Trace.h"

#include <benchmark/benchmark.h>

namespace {

// The calls of the curve for the initial entries, which sounds on 192 of the 457 columns.
std::vector<CanvasCall> InitialCurve() {
    PlotState state;
    ReadEntries({"2", "-2", "-2", "25"}, state);
    RecordingCanvas record;
    Trace(state, record);
    return record.calls;
}

// One curve's samples, as "Přehrát křivku" and --wav make them (4.57 s of sound).
void BM_OneCurveSamples(benchmark::State& bench) {
    const std::vector<CanvasCall> calls = InitialCurve();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CurveSound::Samples({calls}));
    }
}
BENCHMARK(BM_OneCurveSamples)->Unit(benchmark::kMillisecond);

// The same as a WAV file's bytes.
void BM_OneCurveWav(benchmark::State& bench) {
    const std::vector<CanvasCall> calls = InitialCurve();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CurveSound::Wav(CurveSound::Samples({calls})));
    }
}
BENCHMARK(BM_OneCurveWav)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
