// The program's start-up to the main window shown, against a bare Qt window
// program: each run is a fresh process on the offscreen platform that shows its
// main window and closes it from the event loop. The product is the qivo-knx
// executable itself (its main window closed by QIVO_TEST_QUIT_AFTER_MS=0; the
// other windows are made on first use, so none is made here); the anchor is programs/bare_window, a separate
// program that links Qt Widgets only and shows an empty QMainWindow.
//
//   build/bench/bench_startup
//
// The two alternate in one run, after one unmeasured pair that warms the
// caches; the counters are the medians of the rounds: both times, both peak
// memories (as the kernel counts them for the process) and the ratios.
#include "BenchSupport.h"
#include "MeasuredRun.h"

#include <QProcessEnvironment>
#include <benchmark/benchmark.h>


namespace {

constexpr int kRounds = 9;

struct Contender {
    QString program;
    QProcessEnvironment environment;
};

Contender product()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QIVO_TEST_QUIT_AFTER_MS"), QStringLiteral("0"));
    return {QStringLiteral(QIVO_BUILD_APP_DIR "/qivo-knx"), environment};
}

Contender bareWindow()
{
    return {QStringLiteral(QIVO_BENCH_PROGRAMS_DIR "/bare_window"), QProcessEnvironment::systemEnvironment()};
}

MeasuredRun runOnce(const Contender& contender)
{
    return MeasuredRun::of(contender.program, {}, {}, contender.environment);
}

void BM_StartUp(benchmark::State& run)
{
    const Contender contenders[2] = {bareWindow(), product()};
    std::vector<double> seconds[2], peaks[2];
    for (auto _ : run) {
        for (const Contender& contender : contenders)
            runOnce(contender);  // warm-up
        for (int round = 0; round < kRounds; ++round) {
            // Alternating which goes first spreads any drift of the machine over both.
            for (int k = 0; k < 2; ++k) {
                const int which = (round + k) % 2;
                const MeasuredRun measured = runOnce(contenders[which]);
                if (!measured.ok()) {
                    run.SkipWithError(measured.error.toStdString().c_str());
                    return;
                }
                seconds[which].push_back(measured.seconds);
                peaks[which].push_back(double(measured.peakKib));
            }
        }
        run.SetIterationTime(median(seconds[1]));
    }
    const double bareSeconds = median(seconds[0]), productSeconds = median(seconds[1]);
    const double barePeak = median(peaks[0]), productPeak = median(peaks[1]);
    run.counters["bare_ms"] = bareSeconds * 1e3;
    run.counters["startup_ms"] = productSeconds * 1e3;
    run.counters["time_ratio"] = productSeconds / bareSeconds;
    run.counters["bare_peak_MiB"] = barePeak / 1024.0;
    run.counters["startup_peak_MiB"] = productPeak / 1024.0;
    run.counters["peak_ratio"] = barePeak > 0 ? productPeak / barePeak : 0.0;
    run.counters["rounds"] = kRounds;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QIVO_APP_DIR"))
        qputenv("QIVO_APP_DIR", QIVO_BUILD_APP_DIR);
    return runBenchmarks(argc, argv);
}
