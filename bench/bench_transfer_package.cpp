// Building the transfer package of a plan project with 100 large plan
// pictures (1920 × 1080 BMP files, each stretched to 800 × 480 and to a
// thumbnail and written as quality-100 JPEG), on every core and on one,
// beside the system's `cjpeg -quality 100` run serially on the same pictures.
//
//   build/bench/bench_transfer_package
//
// The pictures are made once per run in a temporary folder (about 600 MB).

#include "BenchSupport.h"
#include "core/ProjectState.h"
#include "device/TransferPackage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

namespace {

constexpr int kPictures = 100;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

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
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void BM_TransferPackage(benchmark::State& bench)
{
    Fixture& f = fixture();
    TransferPackageOptions options;
    options.pictureThreads = int(bench.range(0));
    for (auto _ : bench) {
        const TransferPackage package = buildTransferPackage(f.state, options);
        if (!package.ok) {
            bench.SkipWithError(package.errorMessage.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(package.uploadList.size());
    }
    bench.SetItemsProcessed(bench.iterations() * kPictures);
    bench.SetLabel(options.pictureThreads == 0
                       ? "every core (" + std::to_string(std::thread::hardware_concurrency()) + ")"
                       : std::to_string(options.pictureThreads) + " thread");
}
BENCHMARK(BM_TransferPackage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The system encoder at the same quality, one picture after the other, at the
// pictures' own size (it neither resizes nor makes thumbnails).
void BM_CjpegSerial(benchmark::State& bench)
{
    const QString cjpeg = QStandardPaths::findExecutable("cjpeg");
    if (cjpeg.isEmpty()) {
        bench.SkipWithError("cjpeg is not installed (libjpeg-turbo-progs)");
        return;
    }
    Fixture& f = fixture();
    const QString output = f.dir.filePath("cjpeg.jpg");
    for (auto _ : bench) {
        for (const QString& picture : f.pictures) {
            QProcess process;
            process.start(cjpeg, {"-quality", "100", "-outfile", output, picture});
            if (!process.waitForFinished(60000) || process.exitCode() != 0) {
                bench.SkipWithError("cjpeg failed");
                return;
            }
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kPictures);
}
BENCHMARK(BM_CjpegSerial)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
