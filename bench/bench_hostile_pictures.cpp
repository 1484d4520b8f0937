// What a stranger's picture can cost the picture loader: reading a size, and
// refusing a picture beyond the bounds, with too many scans or cut short. Each
// benchmark's time is one call; its counter peak_rss_MiB is how far the
// process's peak resident memory rose during one call (the kernel's high-water
// mark, reset before the call), which counts only memory the call touched.
#include "BenchSupport.h"
#include "core/PictureLoader.h"
#include "support/HostilePictureFiles.h"
#include "support/ProcessStatus.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace hostile_pictures;

// How far one call of `work` raises the peak resident memory, in MiB.
double peakRiseMib(const std::function<void()>& work)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)  // resets the high-water mark
        return -1;
    clear.close();
    const qint64 before = processStatusBytes("VmRSS");
    work();
    return double(processStatusBytes("VmHWM") - before) / (1 << 20);
}

// Times one reading of `bytes` (its size only, or the whole picture) and notes
// its memory; fails the benchmark when the picture is not refused (or, for a
// size, not read).
void measure(benchmark::State& run, const QByteArray& bytes, bool sizeOnly)
{
    const auto call = [&] {
        if (sizeOnly) {
            if (PictureLoader::declaredSize(bytes).isEmpty())
                run.SkipWithError("no size");
        } else if (!PictureLoader::loadFromMemory(bytes).isNull()) {
            run.SkipWithError("the picture loaded");
        }
    };
    const double rise = peakRiseMib(call);
    for (auto _ : run)
        call();
    run.counters["peak_rss_MiB"] = rise;
}

// A real progressive colour JPEG of 16384 x 6103 (100 megapixels) whose
// coefficients all arrive, in a file of a few megabytes.
const QByteArray& hugeProgressive()
{
    static const QByteArray bytes = [] {
        return picture_kind_files::jpegFromRows(16384, 6103, picture_kind_files::JpegProgressive, 50,
                                                [](int y, JSAMPLE* row) {
                                                    for (int x = 0; x < 16384 * 3; ++x)
                                                        row[x] = JSAMPLE((x / 3 + y) / 64);
                                                });
    }();
    return bytes;
}

void BM_SizeOfAHundredMegapixelJpeg(benchmark::State& run)
{
    measure(run, hugeProgressive(), true);
}
BENCHMARK(BM_SizeOfAHundredMegapixelJpeg)->Unit(benchmark::kMillisecond);

void BM_RefuseJpegBeyondTheBounds(benchmark::State& run)
{
    measure(run, withFrameSize(smallJpeg(QSize(16, 16), picture_kind_files::JpegProgressive), QSize(65500, 65500)),
            false);
}
BENCHMARK(BM_RefuseJpegBeyondTheBounds)->Unit(benchmark::kMillisecond);

void BM_RefuseJpegOfAThousandScans(benchmark::State& run)
{
    measure(run, withFrameSize(progressiveJpeg(QSize(16, 16), 1000), QSize(16384, 6103)), false);
}
BENCHMARK(BM_RefuseJpegOfAThousandScans)->Unit(benchmark::kMillisecond);

void BM_RefuseJpegCutShort(benchmark::State& run)
{
    measure(run, withFrameSize(smallJpeg(QSize(16, 16), picture_kind_files::JpegColour), QSize(16384, 6103)), false);
}
BENCHMARK(BM_RefuseJpegCutShort)->Unit(benchmark::kMillisecond);

void BM_RefuseBitmapCutShort(benchmark::State& run)
{
    measure(run, bitmapDeclaring(QSize(8969, 8191), 16, 7), false);
}
BENCHMARK(BM_RefuseBitmapCutShort)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
