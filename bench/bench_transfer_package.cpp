// Building the transfer package of a plan project with 100 large plan
// pictures (1920 × 1080 BMP files, each stretched to 800 × 480 and to a
// thumbnail and written as quality-100 JPEG) for 10, 30 and 100 plans, on
// every core (and 100 on one), each beside the system's `cjpeg -quality 100`
// run serially on the same pictures, alternating in the same run; the counter
// "ratio" is the package's median time over the anchor's, and "cores_busy" the
// processor time of all the package's threads over its wall-clock time.
//
//   build/bench/bench_transfer_package
//
// The pictures are made once per run in a temporary folder (about 600 MB).

#include "BenchSupport.h"
#include "MeasuredRun.h"
#include "core/ProjectState.h"
#include "device/panelfiles/TransferPackage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kPictures = 100;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRounds = 7;

// A plan-like picture: a gradient, walls and noise, different for every seed.
QImage planPicture(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int noise = int(random.bounded(24));
            row[x] = qRgb((x * 255 / kWidth + noise) & 0xFF, (y * 255 / kHeight + noise) & 0xFF, (seed * 37 + noise) & 0xFF);
        }
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    for (int wall = 0; wall < 40; ++wall)
        painter.drawLine(int(random.bounded(kWidth)), int(random.bounded(kHeight)), int(random.bounded(kWidth)),
                         int(random.bounded(kHeight)));
    return image;
}

// The project folder with its pictures, made on first use.
struct Fixture {
    QTemporaryDir dir;
    ProjectState state;
    QStringList pictures;

    Fixture()
    {
        state.projectFilePath = dir.filePath("casa.qvk");
        QFile project(state.projectFilePath);
        project.open(QIODevice::WriteOnly);
        project.write("PK");
        project.close();
        QDir().mkpath(dir.filePath("planos"));
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("planos/plano%1.bmp").arg(i);
            planPicture(quint32(i + 1)).save(dir.filePath(name), "BMP");
            state.planImagePaths[std::size_t(i)] = name;
            pictures.append(dir.filePath(name));
        }
        // The 600 MB just written would otherwise be flushed by the first
        // package's own sync to disk and counted as its cost.
        ::sync();
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// The system encoder at the same quality, one picture after the other, on
// the first `count` pictures at their own size (it neither resizes nor makes
// thumbnails), each a separate program timed by programs/measure_child.
// Answers the seconds taken, or a negative number on failure.
double cjpegSerialSeconds(Fixture& f, int count, std::string* error)
{
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty()) {
        *error = "cjpeg is not installed (libjpeg-turbo-progs)";
        return -1;
    }
    const QString output = f.dir.filePath("cjpeg.jpg");
    double seconds = 0;
    for (int i = 0; i < count; ++i) {
        const MeasuredRun run = MeasuredRun::of(cjpeg, {"-quality", "100", "-outfile", output, f.pictures[i]});
        if (!run.ok()) {
            *error = run.error.toStdString();
            return -1;
        }
        seconds += run.seconds;
    }
    return seconds;
}

// Processor time of every thread of this process so far, in seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The package of the first `plans` plans, on every core (threads 0) or on
// one, and the anchor on the same pictures, alternating in one run after one
// unmeasured round; the counters are the medians of the rounds: the anchor's
// time and the ratio package / anchor.
void BM_TransferPackage(benchmark::State& bench)
{
    Fixture& f = fixture();
    const int plans = int(bench.range(0));
    for (int i = 0; i < kPictures; ++i)
        f.state.planImagePaths[std::size_t(i)] = i < plans ? QStringLiteral("planos/plano%1.bmp").arg(i) : QString();
    TransferPackageOptions options;
    options.pictureThreads = int(bench.range(1));
    std::string error;
    const auto package = [&](double& seconds, double& cpuSeconds) {
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const TransferPackage built = buildTransferPackage(f.state, options);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds = processCpuSeconds() - cpuStart;
        benchmark::DoNotOptimize(built.uploadList.size());
        if (!built.ok)
            error = built.errorMessage.toStdString();
        return built.ok;
    };
    const auto anchor = [&](double& seconds) {
        seconds = cjpegSerialSeconds(f, plans, &error);
        return seconds >= 0;
    };
    std::vector<double> packages, anchors, ratios, busy;
    for (auto _ : bench) {
        for (int round = 0; round <= kRounds; ++round) {
            double packageSeconds = 0, cpuSeconds = 0, anchorSeconds = 0;
            // Alternating which goes first spreads any drift of the machine over both.
            const bool ok = round % 2 ? package(packageSeconds, cpuSeconds) && anchor(anchorSeconds)
                                      : anchor(anchorSeconds) && package(packageSeconds, cpuSeconds);
            if (!ok) {
                bench.SkipWithError(error.c_str());
                return;
            }
            if (round == 0)
                continue;  // warm-up
            packages.push_back(packageSeconds);
            anchors.push_back(anchorSeconds);
            busy.push_back(cpuSeconds / packageSeconds);
        }
        bench.SetIterationTime(median(packages));
    }
    bench.SetItemsProcessed(plans);
    bench.counters["cjpeg_ms"] = median(anchors) * 1000;
    bench.counters["ratio"] = median(packages) / median(anchors);
    bench.counters["cores_busy"] = median(busy);
    bench.SetLabel(options.pictureThreads == 0
                       ? "every core (" + std::to_string(std::thread::hardware_concurrency()) + ")"
                       : std::to_string(options.pictureThreads) + " thread");
}
BENCHMARK(BM_TransferPackage)
    ->ArgNames({"plans", "threads"})
    ->Args({10, 0})
    ->Args({30, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
