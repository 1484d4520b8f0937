// One month of the timings window's calendar for a timing whose 256 events are
// all used, sunrise and sunset events among them: the 49 cells as the window
// paints them (each day reads the whole event list, and every sun event asks
// the sun clock), with sun events shown as offsets and as clock times.
#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "functions/TimingsController.h"
#include "ui/functions/TimingCalendarGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A timing of 256 events cycling through every kind that fires or cancels.
void fillTiming(ProjectState& state)
{
    addMacro(state.macroTable, QStringLiteral("Riego"));
    createTiming(state.timingTable, 0, DateTimeValue::now());
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13};
    for (int k = 0; k < 256; ++k) {
        const DateTimeValue when(QDate(2026, 1 + k % 12, 1 + k % 28), QTime(k % 24, (k * 7) % 60));
        appendTimingEvent(state.timingTable, 0, kinds[k % std::size(kinds)], when.toDays());
    }
    state.latitude = 40.4;
    state.longitude = -3.7;
}

void BM_CalendarMonthCells(benchmark::State& run)
{
    ProjectState state;
    fillTiming(state);
    TimingsController timings(state, [] { return QDate(2026, 6, 15); });
    timings.select(0);
    timings.setShowAbsoluteTime(run.range(0) != 0);
    for (auto _ : run) {
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                benchmark::DoNotOptimize(timings.cell(row, column));
    }
}
BENCHMARK(BM_CalendarMonthCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalendarMonthPainted(benchmark::State& run)
{
    ProjectState state;
    fillTiming(state);
    TimingsController timings(state, [] { return QDate(2026, 6, 15); });
    timings.select(0);
    timings.setShowAbsoluteTime(true);
    TimingCalendarGrid grid;
    grid.resize(grid.sizeHint());
    grid.setCellSource([&timings](int row, int column) { return timings.cell(row, column); });
    QImage canvas(grid.size(), QImage::Format_RGB32);
    for (auto _ : run) {
        grid.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_CalendarMonthPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
