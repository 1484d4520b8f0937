// The program's start-up to the main window shown, with all 30 windows created,
// against a bare Qt window started and closed the same way: each run is a fresh
// process (offscreen platform) that creates the application object, shows its
// window, lets the events settle, closes it and reports its peak memory.
// Prints both times, the ratio and both peak memories.
#include "core/AppPaths.h"
#include "ui/app/StartUp.h"
#include "ui/common/Windows.h"
#include "ui/editor/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kChildOption = "--startup-child=";

// Peak resident memory of this process in KiB (VmHWM), 0 when unknown.
long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int runChild(int argc, char** argv, const char* kind)
{
    QApplication app(argc, argv);
    if (std::strcmp(kind, "bare") == 0) {
        auto* window = new QWidget;
        window->showMaximized();
        QApplication::processEvents();
        window->close();
        delete window;
    } else {
        StartUp startUp({});
        startUp.start();
        QApplication::processEvents();
        startUp.windows().mainForm->close();
    }
    std::printf("peak %ld\n", peakKib());
    return 0;
}

struct ChildRun {
    double seconds = 0;
    long peak = 0;
};

ChildRun runOnce(const char* kind)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption) + QLatin1String(kind)});
    child.waitForFinished(60000);
    ChildRun run;
    run.seconds = clock.nsecsElapsed() / 1e9;
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("peak ");
    if (at >= 0)
        run.peak = out.mid(at + 5).trimmed().toLong();
    return run;
}

void BM_StartUp(benchmark::State& run)
{
    double bareSeconds = 0, productSeconds = 0;
    long barePeak = 0, productPeak = 0;
    int rounds = 0;
    for (auto _ : run) {
        // The anchor outside the measured time, interleaved so both see the same machine.
        run.PauseTiming();
        const ChildRun bare = runOnce("bare");
        run.ResumeTiming();
        const ChildRun product = runOnce("product");
        bareSeconds += bare.seconds;
        productSeconds += product.seconds;
        barePeak = std::max(barePeak, bare.peak);
        productPeak = std::max(productPeak, product.peak);
        ++rounds;
    }
    run.counters["bare_ms"] = bareSeconds / rounds * 1e3;
    run.counters["startup_ms"] = productSeconds / rounds * 1e3;
    run.counters["time_ratio"] = productSeconds / bareSeconds;
    run.counters["bare_peak_MiB"] = barePeak / 1024.0;
    run.counters["startup_peak_MiB"] = productPeak / 1024.0;
    run.counters["peak_ratio"] = barePeak > 0 ? double(productPeak) / double(barePeak) : 0.0;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QIVO_APP_DIR"))
        qputenv("QIVO_APP_DIR", QIVO_BUILD_APP_DIR);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kChildOption, std::strlen(kChildOption)) == 0)
            return runChild(argc, argv, argv[i] + std::strlen(kChildOption));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
