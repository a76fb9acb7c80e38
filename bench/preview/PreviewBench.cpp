// The time from a change of a field to the preview on screen in the window: the field's text
// set (which previews it: the trace, the layer at the display's resolution, the status line)
// and the plot area painted at once. Run offscreen, at the scale QT_SCALE_FACTOR gives:
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/bench/preview/preview_bench
#include "Unit1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// b (or, `scaleStepped`, the scale) stepped to and fro, as a held key steps it; `guides`: with
// the numbers and the grid on, which a new scale paints anew; `all`: and the parent curve with
// its matching points and the curve's description too.
void ChangeToPreviewOnScreen(benchmark::State& state, const char* a, const char* c,
                             const char* scale, bool guides, bool scaleStepped = false,
                             bool all = false) {
    TForm1 form;
    form.show();
    form.Parabola1->trigger();
    if (all) {
        form.Button1->click();
    }
    form.Cisla1->setChecked(guides);
    form.Mrizka1->setChecked(guides);
    form.ZakladniKrivka1->setChecked(all);
    form.PopisKrivky1->setChecked(all);
    form.Edit1->setText(QString::fromUtf8(a));
    form.Edit3->setText(QString::fromUtf8(c));
    form.Edit4->setText(QString::fromUtf8(scale));
    form.Nahled1->setChecked(true);
    QApplication::processEvents();
    const QString texts[] = {QStringLiteral("-2"), QStringLiteral("-1.9")};
    const QString scales[] = {QStringLiteral("25"), QStringLiteral("26")};
    QLineEdit* const field = scaleStepped ? form.Edit4 : form.Edit2;
    int step = 0;
    for (auto _ : state) {
        field->setText((scaleStepped ? scales : texts)[step++ % 2]);
        QApplication::processEvents(); // the plot area painted where it changed
    }
    state.counters["ratio"] = form.ClientArea->devicePixelRatioF();
}
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, worked, "2", "-2", "25", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, steep, "40", "-5", "60", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, workedWithNumbersAndGrid, "2", "-2", "25", true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, scaleSteppedWithNumbersAndGrid, "2", "-2", "25", true,
                  true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, workedWithEverything, "2", "-2", "25", true, false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeToPreviewOnScreen, scaleSteppedWithEverything, "2", "-2", "25", true, true,
                  true)
    ->Unit(benchmark::kMicrosecond);

// "Kresli › Čísla na osách" turned on and off, with the initial curve drawn: the numbers
// painted at the display's resolution and the plot area shown again.
void NumbersOnOrOff(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.Parabola1->trigger();
    form.Button1->click();
    QApplication::processEvents();
    bool on = false;
    for (auto _ : state) {
        form.Cisla1->setChecked(on = !on);
        QApplication::processEvents();
    }
    state.counters["ratio"] = form.ClientArea->devicePixelRatioF();
}
BENCHMARK(NumbersOnOrOff)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
