// Saving and opening a full-size project: 2,000 plan objects of every kind,
// every table filled, and 10, 30 or 100 plans with large pictures, each beside
// the zip tool at level 6 and unzip on the same files, measured in the same run
// (the tools run as separate programs through programs/measure_child).
//
//   build/bench/bench_projectfile
//   QIVO_BENCH_PICTURE_SIZE=800x600 build/bench/bench_projectfile   (smaller pictures)
//
// Wall-clock times. The XML of 2,000 objects (5.6 MB) is measured alone too,
// written and read without the archive.

#include "BenchSupport.h"
#include "MeasuredRun.h"
#include "core/AppPaths.h"
#include "core/BlindObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/JpegWriter.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "core/ThermostatObject.h"
#include "core/tables/LogicGateTable.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ProjectXmlReader.h"
#include "projectfile/ProjectXmlWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace {

// The number of plan pictures made; usePlans writes entries 0 to kPlans - 1 of planImagePaths and
// planNames, so both must hold at least this many.
constexpr int kPlans = 100;
constexpr int kObjects = 2000;
// Measured rounds per iteration; the round loop runs kRounds + 1 times and drops round 0, so each
// median is taken over 7 samples, the fourth once sorted.
constexpr int kRounds = 7;

// Reads the size from QIVO_BENCH_PICTURE_SIZE: "800x600" splits on 'x' into "800" and "600" and
// gives QSize(800, 600); anything that does not split into two parts falls back to 1920 x 1080,
// and a part that is not a number becomes 0 through toInt.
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
    // Seeded by the plan number, so each plan's picture is the same on every run and differs from
    // the other plans'.
    std::mt19937 random{unsigned(seed)};
    std::uniform_int_distribution<int> noise(-12, 12);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A diagonal gradient shifted by 17 per plan. For example, at x 960 of 1920, y 0 and
            // seed 0, base is 127: red near 127, green near 128, and blue (381 + noise) % 256,
            // about 125. Blue takes the modulo before qBound, so qBound only lifts a negative sum
            // (base 0, negative noise) to 0.
            const int base = (x * 255 / size.width() + y * 255 / size.height() + seed * 17) % 256;
            row[x] = qRgb(qBound(0, base + noise(random), 255), qBound(0, 255 - base + noise(random), 255),
                          qBound(0, (base * 3 + noise(random)) % 256, 255));
        }
    }
    return image;
}

// Kinds go by i % 6: 0 thermostat, 1 custom panel, 2 dimmer, 3 blind, 4 and 5 on/off. Of 2,000
// objects that gives 334 thermostats, 334 panels, 333 dimmers, 333 blinds and 666 on/off objects.
void addObjects(ProjectState& state)
{
    for (int i = 0; i < kObjects; ++i) {
        std::unique_ptr<PlanObject> object;
        switch (i % 6) {
        case 0: {
            auto thermostat = std::make_unique<ThermostatObject>();
            thermostat->DA = {1, 2, 3};
            // Marks the even buttons 0, 2, 4, 6 and 8 as present, five of ten, so Buttons must
            // have at least ten entries.
            for (int b = 0; b < 10; b += 2) {
                thermostat->Buttons[size_t(b)].Exist = true;
                thermostat->Buttons[size_t(b)].Label = QStringLiteral("Botón %1").arg(b);
            }
            object = std::move(thermostat);
            break;
        }
        case 1: {
            auto panel = std::make_unique<CustomPanelObject>();
            // Each panel gets 16 elements, a named label with Mult 0.1 and then a button, eight
            // times.
            for (int e = 0; e < 8; ++e) {
                auto label = std::make_unique<PanelLabel>();
                label->objectLabel = QStringLiteral("Elemento %1").arg(e);
                label->Mult = 0.1f;
                panel->Elements.push_back(std::move(label));
                panel->Elements.push_back(std::make_unique<PanelButton>());
            }
            object = std::move(panel);
            break;
        }
        case 2: object = std::make_unique<DimmerObject>(); break;
        case 3: object = std::make_unique<BlindObject>(); break;
        default: {
            auto onOff = std::make_unique<OnOffObject>();
            onOff->DN = {2305, 2306, 2307};
            object = std::move(onOff);
            break;
        }
        }
        // Only a first value; usePlans overwrites planIndex to spread the objects over the plans
        // in use.
        object->planIndex = i % kPlans;
        object->Left = (i * 37) % 1800;
        object->Top = (i * 53) % 1000;
        object->objectLabel = QStringLiteral("Objeto número %1").arg(i);
        object->Hint = stockIconPath(QStringLiteral("lighton"));
        state.objects.push_back(std::move(object));
    }
}

// A fixed seed of 7, so the tables hold the same bytes on every run; each byte keeps the low 8
// bits of an mt19937 output.
void fillTables(ProjectState& state)
{
    std::mt19937 random(7);
    for (auto& b : state.macroTable)
        b = std::uint8_t(random());
    for (auto& b : state.timingTable)
        b = std::uint8_t(random());
    for (int r = 0; r < kLogicGates; ++r) {
        const LogicGate gate = logicGate(state.logicGateTable, r);
        // Types cycle through 0 to 16 over the rows, and input k of row r gets "(r * 4 + k).25";
        // row 1, input 0 is "4.25".
        gate.setType(std::uint8_t(r % 17));
        for (int k = 0; k < LogicGate::kInputs; ++k)
            gate.input(k).setValue(QStringLiteral("%1.25").arg(r * 4 + k));
    }
}

// The full-size project, made once for all benchmarks: the pictures of all
// 100 plans, of which usePlans() puts the first ones in the project.
struct FullProject {
    // Holds the pictures and every saved file; it lasts as long as the static FullProject.
    QTemporaryDir dir;
    ProjectState state;
    // Handed only to ProjectXmlWriter in the XML benchmarks; the code here writes no file at this
    // path.
    QString savedPath;
    QStringList pictures;

    FullProject()
    {
        // Comes before addObjects, which calls stockIconPath for each object's Hint.
        setAppDir(QStringLiteral(QIVO_BUILD_APP_DIR));
        const QSize size = pictureSize();
        // All 100 pictures are written once, at JPEG quality 90, whatever number of plans a
        // benchmark uses later.
        for (int plan = 0; plan < kPlans; ++plan) {
            const QString path = dir.filePath(QStringLiteral("pictures/plan%1.jpg").arg(plan));
            QDir().mkpath(QFileInfo(path).absolutePath());
            JpegWriter::write(makePicture(plan, size), path, 90);
            pictures.append(path);
        }
        state.lumiqProject = 1;
        addObjects(state);
        fillTables(state);
        for (int i = 0; i < 500; ++i)
            state.importedGroupAddresses.push_back({QStringLiteral("Dirección %1").arg(i), i});
        // Every plan is in use until a benchmark calls usePlans with fewer.
        usePlans(kPlans);
        savedPath = dir.filePath(QStringLiteral("full.dknx"));
    }

    // The project with `plans` plans, each with its picture; the objects spread over them.
    void usePlans(int plans)
    {
        // Plans at or beyond the count get an empty path and name, which takes them out of the
        // project. `plans` must be at least 1, since it divides below; with 10 plans, object 23
        // goes to plan 3.
        for (int plan = 0; plan < kPlans; ++plan) {
            state.planImagePaths[size_t(plan)] = plan < plans ? pictures[plan] : QString();
            state.planNames[size_t(plan)] = plan < plans ? QStringLiteral("Plano %1").arg(plan) : QString();
        }
        for (size_t i = 0; i < state.objects.size(); ++i)
            state.objects[i]->planIndex = int(i) % plans;
    }

    // Sums the file sizes of the plans in use only, the non-empty paths; reported as pictures_MB.
    qint64 pictureBytes() const
    {
        qint64 total = 0;
        for (const QString& path : state.planImagePaths)
            if (!path.isEmpty())
                total += QFileInfo(path).size();
        return total;
    }
};

// Built on the first call, which every benchmark makes before its timed loop, so making the
// pictures is never timed.
FullProject& fullProject()
{
    static FullProject project;
    return project;
}

// The anchor's input: the project XML as the last save staged it and the
// pictures, under the project file's entry names, in a folder of their own.
struct ToolInput {
    QTemporaryDir folder;
    QStringList entries;

    // Copies the XML from the scratch folder where the last save staged it, so it must be built
    // right after a save. Pictures are linked, not copied, under the entry names the project
    // archive gives them.
    explicit ToolInput(const ProjectState& state)
    {
        entries << QString::fromLatin1(ProjectArchive::kProjectEntry);
        QFile::copy(ScratchFolder::filePath(entries[0]), folder.filePath(entries[0]));
        for (int plan = 0; plan < kPlans; ++plan) {
            const QString& picture = state.planImagePaths[size_t(plan)];
            // Skips plans not in use, so the tools pack the same pictures as the project being
            // saved.
            if (picture.isEmpty())
                continue;
            const QString name = ProjectArchive::pictureEntryName(plan, picture);
            QFile::link(picture, folder.filePath(name));
            entries << name;
        }
    }
};

// Uses the steady clock, which wall-clock changes do not move.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Save and open of the project with 10, 30 and 100 plans against the zip tool
// at level 6 (its default, as the project file's) and unzip on the same files,
// alternating in one run after one unmeasured round; the counters are the
// medians of the rounds: "product_ms" of save + open, "anchor_ms" of zip +
// unzip, and "ratio" the one over the other.
void BM_SaveOpenAgainstZip(benchmark::State& bench)
{
    // Missing tools skip this benchmark instead of failing it.
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (zip.isEmpty() || unzip.isEmpty()) {
        bench.SkipWithError("the zip and unzip tools are not installed");
        return;
    }
    FullProject& project = fullProject();
    // range(0) is 10, 30 or 100 from the Arg list; the XML benchmarks set kPlans again themselves.
    project.usePlans(int(bench.range(0)));
    const QString target = project.dir.filePath(QStringLiteral("saved.dknx"));
    const QString toolArchive = project.dir.filePath(QStringLiteral("tool.zip"));
    QString error;
    // This first save checks that saving works and stages the XML that ToolInput copies, so it has
    // to come before `input`.
    if (!ProjectFile().save(project.state, target, &error)) {
        bench.SkipWithError(qPrintable(error));
        return;
    }
    const ToolInput input(project.state);

    // Times save and open on their own; on failure `error` holds the message. Deletes the opened
    // project's archiveFolder after each open, so rounds leave no folders behind.
    const auto product = [&](double& save, double& open) {
        auto start = std::chrono::steady_clock::now();
        if (!ProjectFile().save(project.state, target, &error))
            return false;
        save = secondsSince(start);
        ProjectState opened;
        start = std::chrono::steady_clock::now();
        if (!ProjectFile().open(opened, target, &error))
            return false;
        open = secondsSince(start);
        QDir(opened.archiveFolder).removeRecursively();
        return true;
    };
    // The old archive is removed first because zip adds to an existing archive. zip runs in the
    // input folder so entries keep their relative names, and unzip goes to a fresh folder each
    // round. Times come from measure_child, not this process's clock.
    const auto anchor = [&](double& zipped, double& unzipped) {
        QFile::remove(toolArchive);
        const MeasuredRun packed =
            MeasuredRun::of(zip, QStringList{QStringLiteral("-q"), QStringLiteral("-6"), toolArchive} + input.entries,
                            input.folder.path());
        QTemporaryDir out;
        const MeasuredRun unpacked = MeasuredRun::of(unzip, {QStringLiteral("-q"), toolArchive, QStringLiteral("-d"), out.path()});
        // Takes zip's message first, since unzip of a failed archive fails too.
        error = !packed.ok() ? packed.error : unpacked.error;
        zipped = packed.seconds;
        unzipped = unpacked.seconds;
        return packed.ok() && unpacked.ok();
    };

    std::vector<double> saves, opens, zips, unzips, products, anchors;
    for (auto _ : bench) {
        // Rounds 0 to kRounds. Even rounds run the tools first and odd rounds the product, so of
        // the 7 measured rounds the product goes first in 4; && stops at the first failure.
        for (int round = 0; round <= kRounds; ++round) {
            double save = 0, open = 0, zipped = 0, unzipped = 0;
            // Alternating which goes first spreads any drift of the machine over both.
            const bool ok = round % 2 ? product(save, open) && anchor(zipped, unzipped)
                                      : anchor(zipped, unzipped) && product(save, open);
            if (!ok) {
                bench.SkipWithError(qPrintable(error));
                return;
            }
            if (round == 0)
                continue;  // warm-up
            saves.push_back(save);
            opens.push_back(open);
            zips.push_back(zipped);
            unzips.push_back(unzipped);
            products.push_back(save + open);
            anchors.push_back(zipped + unzipped);
        }
        // Iterations(1) runs this loop once, so the samples are those of one iteration and the
        // manual time is the median save + open.
        bench.SetIterationTime(median(products));
    }
    bench.counters["save_ms"] = median(saves) * 1e3;
    bench.counters["open_ms"] = median(opens) * 1e3;
    bench.counters["zip_ms"] = median(zips) * 1e3;
    bench.counters["unzip_ms"] = median(unzips) * 1e3;
    bench.counters["product_ms"] = median(products) * 1e3;
    bench.counters["anchor_ms"] = median(anchors) * 1e3;
    // For example, 300 ms against 250 ms gives 1.2; above 1 the product is slower than the tools.
    bench.counters["ratio"] = median(products) / median(anchors);
    // The size of the last save, in decimal megabytes.
    bench.counters["archive_MB"] = double(QFileInfo(target).size()) / 1e6;
    bench.counters["pictures_MB"] = double(project.pictureBytes()) / 1e6;
}
BENCHMARK(BM_SaveOpenAgainstZip)
    ->ArgName("plans")
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The XML alone, without pictures and archive.
void BM_WriteXml(benchmark::State& bench)
{
    FullProject& project = fullProject();
    project.usePlans(kPlans);
    qint64 bytes = 0;
    for (auto _ : bench) {
        // A fresh document each iteration, so writes do not pile up; bytes keeps the size of the
        // last one.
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
    project.usePlans(kPlans);
    pugi::xml_document written;
    // The XML is made once, outside the loop, so only parsing and reading are timed.
    ProjectXmlWriter(project.state, project.savedPath, QDate::currentDate()).write(written);
    const QByteArray xml = ProjectXml::serialize(written);
    for (auto _ : bench) {
        pugi::xml_document document;
        ProjectXml::parse(xml, document, nullptr);
        ProjectState state;
        // A fresh state each iteration; DoNotOptimize keeps the read from being optimised away.
        ProjectXmlReader(state, {}).read(document.child("Project"));
        benchmark::DoNotOptimize(state.objects.size());
    }
}
BENCHMARK(BM_ReadXml)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
