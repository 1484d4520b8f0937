// Saving and opening a full-size project: 100 plans with large pictures, 2,000
// plan objects of every kind, every table filled. Beside it, the zip and unzip
// tools on the same files, for comparison.
//
//   build/bench/bench_projectfile
//   QIVO_BENCH_PICTURE_SIZE=800x600 build/bench/bench_projectfile   (smaller pictures)
//
// Wall-clock times, since the tools run in child processes. On an 8-core
// development machine with 1920 x 1080 pictures (57 MB of JPEG): save about
// 1.6 s against 1.9 s for zip, open about 0.4 s against 0.45 s for unzip; the
// XML of 2,000 objects (5.6 MB) takes about 30 ms to write and 50 ms to read.

#include "BenchSupport.h"
#include "core/AppPaths.h"
#include "core/JpegWriter.h"
#include "core/ObjetoButton.h"
#include "core/ObjetoConfigurador.h"
#include "core/ObjetoDimmer.h"
#include "core/ObjetoLabel.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoTermostato.h"
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ProjectXmlReader.h"
#include "projectfile/ProjectXmlWriter.h"
#include "core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int kPlans = 100;
constexpr int kObjects = 2000;

QSize pictureSize()
{
    const QStringList parts = qEnvironmentVariable("QIVO_BENCH_PICTURE_SIZE", QStringLiteral("1920x1080"))
                                  .split(QLatin1Char('x'));
    if (parts.size() == 2)
        return QSize(parts[0].toInt(), parts[1].toInt());
    return QSize(1920, 1080);
}

// A photo-like picture: smooth gradients with noise, so that JPEG and deflate
// see realistic data.
QImage makePicture(int seed, QSize size)
{
    std::mt19937 random{unsigned(seed)};
    std::uniform_int_distribution<int> noise(-12, 12);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int base = (x * 255 / size.width() + y * 255 / size.height() + seed * 17) % 256;
            row[x] = qRgb(qBound(0, base + noise(random), 255), qBound(0, 255 - base + noise(random), 255),
                          qBound(0, (base * 3 + noise(random)) % 256, 255));
        }
    }
    return image;
}

void addObjects(ProjectState& state)
{
    for (int i = 0; i < kObjects; ++i) {
        std::unique_ptr<Objeto> object;
        switch (i % 6) {
        case 0: {
            auto thermostat = std::make_unique<ObjetoTermostato>();
            thermostat->DA = {1, 2, 3};
            for (int b = 0; b < 10; b += 2) {
                thermostat->Buttons[size_t(b)].Exist = true;
                thermostat->Buttons[size_t(b)].Label = QStringLiteral("Botón %1").arg(b);
            }
            object = std::move(thermostat);
            break;
        }
        case 1: {
            auto panel = std::make_unique<ObjetoConfigurador>();
            for (int e = 0; e < 8; ++e) {
                auto label = std::make_unique<ObjetoLabel>();
                label->objectLabel = QStringLiteral("Elemento %1").arg(e);
                label->Mult = 0.1f;
                panel->Elements.push_back(std::move(label));
                panel->Elements.push_back(std::make_unique<ObjetoButton>());
            }
            object = std::move(panel);
            break;
        }
        case 2: object = std::make_unique<ObjetoDimmer>(); break;
        case 3: object = std::make_unique<ObjetoPersiana>(); break;
        default: {
            auto onOff = std::make_unique<ObjetoOnOff>();
            onOff->DN = {2305, 2306, 2307};
            object = std::move(onOff);
            break;
        }
        }
        object->planIndex = i % kPlans;
        object->Left = (i * 37) % 1800;
        object->Top = (i * 53) % 1000;
        object->objectLabel = QStringLiteral("Objeto número %1").arg(i);
        object->Hint = stockIconPath(QStringLiteral("lighton"));
        state.objects.push_back(std::move(object));
    }
}

void fillTables(ProjectState& state)
{
    std::mt19937 random(7);
    for (auto& b : state.macroTable)
        b = std::uint8_t(random());
    for (auto& b : state.timingTable)
        b = std::uint8_t(random());
    for (int r = 0; r < kLogicGates; ++r) {
        const LogicGate gate = logicGate(state.logicGateTable, r);
        gate.setType(std::uint8_t(r % 17));
        for (int k = 0; k < LogicGate::kInputs; ++k)
            gate.input(k).setValue(QStringLiteral("%1.25").arg(r * 4 + k));
    }
}

// The full-size project, made once for all benchmarks.
struct FullProject {
    QTemporaryDir dir;
    ProjectState state;
    QString savedPath;

    FullProject()
    {
        setAppDir(QStringLiteral(QIVO_BUILD_APP_DIR));
        const QSize size = pictureSize();
        for (int plan = 0; plan < kPlans; ++plan) {
            const QString path = dir.filePath(QStringLiteral("pictures/plan%1.jpg").arg(plan));
            QDir().mkpath(QFileInfo(path).absolutePath());
            JpegWriter::write(makePicture(plan, size), path, 90);
            state.planImagePaths[size_t(plan)] = path;
            state.planNames[size_t(plan)] = QStringLiteral("Plano %1").arg(plan);
        }
        state.lumiqProject = 1;
        addObjects(state);
        fillTables(state);
        for (int i = 0; i < 500; ++i)
            state.importedGroupAddresses.push_back({QStringLiteral("Dirección %1").arg(i), i});
        savedPath = dir.filePath(QStringLiteral("full.dknx"));
        QString error;
        if (!ProjectFile().save(state, savedPath, &error))
            qFatal("cannot save the benchmark project: %s", qPrintable(error));
    }

    qint64 pictureBytes() const
    {
        qint64 total = 0;
        for (const QString& path : state.planImagePaths)
            total += QFileInfo(path).size();
        return total;
    }
};

FullProject& fullProject()
{
    static FullProject project;
    return project;
}

void BM_SaveProject(benchmark::State& bench)
{
    FullProject& project = fullProject();
    const QString target = project.dir.filePath(QStringLiteral("saved.dknx"));
    for (auto _ : bench) {
        QString error;
        if (!ProjectFile().save(project.state, target, &error))
            bench.SkipWithError(qPrintable(error));
    }
    bench.counters["archive_MB"] = double(QFileInfo(target).size()) / 1e6;
    bench.SetBytesProcessed(bench.iterations() * project.pictureBytes());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenProject(benchmark::State& bench)
{
    FullProject& project = fullProject();
    ProjectState state;
    for (auto _ : bench) {
        QString error;
        if (!ProjectFile().open(state, project.savedPath, &error))
            bench.SkipWithError(qPrintable(error));
    }
    bench.counters["objects"] = double(state.objects.size());
    bench.SetBytesProcessed(bench.iterations() * project.pictureBytes());
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The XML alone, without pictures and archive.
void BM_WriteXml(benchmark::State& bench)
{
    FullProject& project = fullProject();
    qint64 bytes = 0;
    for (auto _ : bench) {
        pugi::xml_document document;
        ProjectXmlWriter(project.state, project.savedPath, QDate::currentDate()).write(document);
        bytes = ProjectXml::serialize(document).size();
    }
    bench.counters["xml_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_WriteXml)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ReadXml(benchmark::State& bench)
{
    FullProject& project = fullProject();
    pugi::xml_document written;
    ProjectXmlWriter(project.state, project.savedPath, QDate::currentDate()).write(written);
    const QByteArray xml = ProjectXml::serialize(written);
    for (auto _ : bench) {
        pugi::xml_document document;
        ProjectXml::parse(xml, document, nullptr);
        ProjectState state;
        ProjectXmlReader(state, {}).read(document.child("Project"));
        benchmark::DoNotOptimize(state.objects.size());
    }
}
BENCHMARK(BM_ReadXml)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The zip and unzip tools on the same files: the staged XML and the pictures,
// at zip's default level, as a yardstick for the archive code.
bool runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_ZipTool(benchmark::State& bench)
{
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        bench.SkipWithError("the zip tool is not installed");
        return;
    }
    FullProject& project = fullProject();
    // The same entry names as the project file, as links to the same files.
    QTemporaryDir staging;
    QStringList arguments{QStringLiteral("-q"), project.dir.filePath(QStringLiteral("tool.zip")),
                          QStringLiteral("proyecto.dknx")};
    QFile::link(ScratchFolder::path() + QStringLiteral("/proyecto.dknx"), staging.filePath(QStringLiteral("proyecto.dknx")));
    for (int plan = 0; plan < kPlans; ++plan) {
        const QString name = ProjectArchive::pictureEntryName(plan, project.state.planImagePaths[size_t(plan)]);
        QFile::link(project.state.planImagePaths[size_t(plan)], staging.filePath(name));
        arguments << name;
    }
    for (auto _ : bench) {
        QFile::remove(project.dir.filePath(QStringLiteral("tool.zip")));
        if (!runTool(zip, arguments, staging.path()))
            bench.SkipWithError("zip failed");
    }
    bench.SetBytesProcessed(bench.iterations() * project.pictureBytes());
}
BENCHMARK(BM_ZipTool)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_UnzipTool(benchmark::State& bench)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        bench.SkipWithError("the unzip tool is not installed");
        return;
    }
    FullProject& project = fullProject();
    for (auto _ : bench) {
        QTemporaryDir out;
        if (!runTool(unzip, {QStringLiteral("-q"), project.savedPath, QStringLiteral("-d"), out.path()}, out.path()))
            bench.SkipWithError("unzip failed");
    }
    bench.SetBytesProcessed(bench.iterations() * project.pictureBytes());
}
BENCHMARK(BM_UnzipTool)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
