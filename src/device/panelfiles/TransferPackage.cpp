/*
 * Builds the package of files that is uploaded to the panel. Builder first prepares the Transfer
 * folder, then plans and runs every picture conversion. After that it writes and queues each
 * device file in one chain joined by &&, so the first failing step stops the rest. fail() records
 * the message and empties the upload list. No file is flushed as it is written: queue hands each
 * file of the transfer folder to the flusher, and syncToDisk waits for all of them at the end. A
 * project whose lumiqProject is 1 gets theme files; any other project gets plan, panel and
 * screen-saver files.
 */
#include "device/panelfiles/TransferPackage.h"

#include "core/CustomPanelObject.h"
#include "core/DiskSync.h"
#include "core/ProjectState.h"
#include "device/panelfiles/DevicePaths.h"
#include "device/panelfiles/DiskFlusher.h"
#include "device/panelfiles/ImportedIconStrip.h"
#include "device/panelfiles/PanelFileWriter.h"
#include "device/panelfiles/PanelUploadPlan.h"
#include "device/panelfiles/PictureConversion.h"
#include "device/panelfiles/PlanPositions.h"
#include "device/panelfiles/ReplacedFiles.h"
#include "device/panelfiles/ScriptTransfer.h"
#include "device/panelfiles/SkinProgram.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

constexpr QSize kPlanSize(PlanPositions::kPanelWidth, PlanPositions::kPanelHeight);
constexpr QSize kThumbnailSize(92, 60);
// Custom-panel pictures use Fit::Limit with this size as the bound.
constexpr QSize kPanelPictureLimit(480, 270);
// At most ten conversion errors go into the failure message; any further ones are dropped.
constexpr int kMaxPictureMessages = 10;

using Fit = PictureConversion::Fit;

// Builds one package; every step answers false once the package is spoilt.
class Builder {
public:
    // CallerSyncs leaves flushing to flusher_ and syncToDisk. When options.disk is null, the
    // system's DiskSync is used. state_ and options_ are held by reference, so a Builder must not
    // outlive its arguments.
    Builder(const ProjectState& state, const TransferPackageOptions& options)
        : state_(state),
          options_(options),
          files_(state, PanelFileWriter::Commit::CallerSyncs),
          flusher_(options.disk ? *options.disk : DiskSync::system())
    {
    }

    TransferPackage build();

private:
    struct ThemeBackground {
        // Conversion results are indexed like jobs_, so this index lets a failed result be traced
        // back to its theme.
        std::size_t job;   // its entry in jobs_
        int theme;         // 0..2
        QString fileName;  // Plano<theme+3>.jpg
    };

    bool prepareFolder();
    void planPictureJobs();
    bool convertPictures();
    bool writeFile(const QString& name, bool (PanelFileWriter::*writer)(const QString&, QString*));
    bool queue(const QString& localPath);
    bool queueProjectFile();
    bool queueImportedIconStrip();
    bool queuePictures(const std::vector<QString>& fileNames);
    bool skipUnreadableThemeBackground(std::size_t job, const PictureConversion::Result& result);
    bool queueThemeBackgrounds();
    bool queueScripts();
    bool queueSkinSheets();
    bool syncToDisk();
    bool fail(const QString& message);
    QString inTransfer(const QString& name) const { return transferFolder_ + QLatin1Char('/') + name; }
    void keepResponsive() const
    {
        if (options_.keepResponsive)
            options_.keepResponsive();
    }

    const ProjectState& state_;
    const TransferPackageOptions& options_;
    PanelFileWriter files_;
    ReplacedFiles replaced_;  // old contents of replaced pictures, removed while the package is made
    DiskFlusher flusher_;     // flushes each file of the transfer folder once it is written and listed
    QString projectFolder_;
    QString transferFolder_;
    TransferPackage package_;

    std::vector<PictureConversion::Job> jobs_;
    std::vector<QString> planPictures_;       // Plano<i>.jpg then imgroom<i+1>.jpg, slot by slot
    std::vector<QString> thumbnails_;         // Plano<i>S.jpg
    std::vector<QString> panelPictures_;      // <name>_conf<ext>, once each
    std::vector<QString> screenSaver_;        // SalPan<i>.jpg
    std::vector<ThemeBackground> themeBackgrounds_;
};

// On failure the upload list is always emptied, so a failed package never carries part of a list.
// Returning false lets each step return fail(...) straight into the && chain.
bool Builder::fail(const QString& message)
{
    package_.ok = false;
    package_.errorMessage = message;
    package_.uploadList.clear();
    return false;
}

bool Builder::prepareFolder()
{
    // Without a saved project file there is no folder from which to derive the Transfer folder.
    if (state_.projectFilePath.isEmpty())
        return fail(translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto")));
    projectFolder_ = DevicePaths::projectFolder(state_.projectFilePath);
    transferFolder_ = projectFolder_ + QStringLiteral("/Transfer");
    package_.transferFolder = transferFolder_;
    // mkpath also succeeds when the folder already exists, so an earlier build's folder is reused
    // and its old files stay there.
    if (!QDir().mkpath(transferFolder_))
        return fail(translate(QStringLiteral("No se puede crear la carpeta")) + QStringLiteral(" \"") +
                    transferFolder_ + QLatin1Char('"'));
    return true;
}

void Builder::planPictureJobs()
{
    // Only the value 1 selects theme files; every other value builds a plan project.
    const bool lumiq = state_.lumiqProject == 1;
    auto addJob = [&](const QString& stored, std::vector<PictureConversion::Target> targets) {
        jobs_.push_back({stored, DevicePaths::resolve(projectFolder_, stored), std::move(targets)});
    };

    if (!lumiq) {
        for (int i = 0; i < int(state_.planImagePaths.size()); ++i) {
            const QString& stored = state_.planImagePaths[std::size_t(i)];
            if (stored.isEmpty())
                continue;
            // Example: slot 2 in a yatuProject gives Plano2.jpg and imgroom3.jpg from one
            // conversion, plus the thumbnail Plano2S.jpg at 92x60. Empty slots are skipped but
            // keep their index, so the numbers can have gaps.
            QStringList planNames{inTransfer(QStringLiteral("Plano%1.jpg").arg(i))};
            if (state_.yatuProject)  // a door-phone room shows the same picture
                planNames.append(inTransfer(QStringLiteral("imgroom%1.jpg").arg(i + 1)));
            const QString thumbnail = inTransfer(QStringLiteral("Plano%1S.jpg").arg(i));
            planPictures_.insert(planPictures_.end(), planNames.begin(), planNames.end());
            thumbnails_.push_back(thumbnail);
            addJob(stored, {{planNames, Fit::Stretch, kPlanSize}, {{thumbnail}, Fit::Stretch, kThumbnailSize}});
        }

        // Panels whose pictures share a file name share one picture: the later panel's.
        std::map<QString, QString> panelSources;
        for (const std::unique_ptr<PlanObject>& object : state_.objects) {
            auto* panel = dynamic_cast<const CustomPanelObject*>(object.get());
            if (!panel || panel->isURL)
                continue;
            const QString name = inTransfer(DevicePaths::panelPictureName(panel->ImageBG));
            // The first panel with a given name fixes its place in the list, and each later panel
            // with that name overwrites the source. So if panels A and B share a name, the picture
            // sits at A's place but uses B's image.
            if (!panelSources.count(name))
                panelPictures_.push_back(name);
            panelSources[name] = panel->ImageBG;
        }
        // There is one job per distinct file name, so a shared picture is converted only once.
        for (const QString& name : panelPictures_)
            addJob(panelSources[name], {{{name}, Fit::Limit, kPanelPictureLimit}});

        if (state_.screenSaverEnabled) {
            for (int i = 0; i < int(state_.screenSaverImages.size()); ++i) {
                const QString& stored = state_.screenSaverImages[std::size_t(i)];
                if (stored.isEmpty())
                    continue;
                const QString name = inTransfer(QStringLiteral("SalPan%1.jpg").arg(i));
                screenSaver_.push_back(name);
                addJob(stored, {{{name}, Fit::Stretch, kPlanSize}});
            }
        }
        return;
    }

    for (int i = 0; i < int(state_.themes.size()); ++i) {
        const QString& stored = state_.themes[std::size_t(i)].background;
        if (stored.isEmpty())
            continue;
        const QString name = inTransfer(QStringLiteral("Plano%1.jpg").arg(i + 3));
        // jobs_.size() is read before addJob pushes the new job, so it is that job's index.
        themeBackgrounds_.push_back({jobs_.size(), i, name});
        addJob(stored, {{{name}, Fit::Keep, QSize()}});
    }
}

bool Builder::convertPictures()
{
    // A custom panel without a background has no picture to send.
    for (const std::unique_ptr<PlanObject>& object : state_.objects) {
        auto* panel = dynamic_cast<const CustomPanelObject*>(object.get());
        // This check comes before any conversion, so a missing background fails the build without
        // converting anything. It applies only to projects whose lumiqProject is not 1, and panels
        // with isURL set are exempt.
        if (state_.lumiqProject != 1 && panel && !panel->isURL && panel->ImageBG.isEmpty())
            return fail(translate(QStringLiteral("El panel personalizado")) + QStringLiteral(" \"") +
                        panel->objectLabel + QStringLiteral("\" ") +
                        translate(QStringLiteral("no tiene imagen de fondo")));
    }

    const std::vector<PictureConversion::Result> results =
        PictureConversion::run(jobs_, options_.pictureThreads, options_.keepResponsive, &replaced_, &flusher_);
    QStringList problems;
    // results[j] belongs to jobs_[j]. An unreadable theme background becomes a warning. Any other
    // failure is collected, and the build fails once all jobs have been checked.
    for (std::size_t j = 0; j < results.size(); ++j) {
        if (!results[j].ok) {
            if (skipUnreadableThemeBackground(j, results[j]))
                continue;
            if (problems.size() < kMaxPictureMessages)
                problems.append(results[j].errorMessage);
            continue;
        }
        // The writer is told each converted source's size before any device file is written.
        files_.rememberPlanPictureSize(jobs_[j].sourcePath, results[j].sourceSize);
    }
    if (!problems.isEmpty())
        return fail(problems.join(QLatin1Char('\n')));
    return true;
}

// A theme's background that cannot be read (a project opened away from the
// folder of its pictures) leaves that theme without its picture on the panel,
// but the rest of the package goes: the theme is named to the user and its
// picture is neither made nor sent. Returns whether `job` was such a picture.
bool Builder::skipUnreadableThemeBackground(std::size_t job, const PictureConversion::Result& result)
{
    // Only an unreadable source is skipped, and only when it is a theme background. Other failures
    // of a theme background still fail the build.
    if (!result.unreadable)
        return false;
    const auto background = std::find_if(themeBackgrounds_.begin(), themeBackgrounds_.end(),
                                         [job](const ThemeBackground& b) { return b.job == job; });
    if (background == themeBackgrounds_.end())
        return false;
    package_.warnings.append(translate(QStringLiteral("Se ha omitido el fondo del tema %1: %2"))
                                  .arg(QString::number(background->theme + 1), result.errorMessage));
    // Erasing the entry keeps queueThemeBackgrounds from asking for a file that was never made.
    themeBackgrounds_.erase(background);
    return true;
}

bool Builder::queueThemeBackgrounds()
{
    for (const ThemeBackground& background : themeBackgrounds_)
        if (!queue(background.fileName))
            return false;
    return true;
}

// Every file of the package (pictures, icon strip, device files) is written
// without waiting for the disk, since one flush per file would keep the
// workers and the disk idle in turn: each file of the transfer folder is
// flushed in the background once it is listed (the pictures as soon as they
// are converted), and the package is reported complete only when all of them
// and the folder's names are on the disk. The old contents of replaced files
// that are still there go first.
bool Builder::syncToDisk()
{
    keepResponsive();
    // Old contents of replaced pictures are removed before the final flush, so the folder's names
    // on disk are settled once finish returns.
    replaced_.removeAll();
    QString message;
    if (!flusher_.finish(transferFolder_, &message))
        return fail(message);
    return true;
}

bool Builder::queue(const QString& localPath)
{
    // A path that is already listed is accepted again without a second entry, so each file is
    // uploaded once, at its first place in the list.
    for (const UploadItem& queued : package_.uploadList)
        if (queued.localPath == localPath)
            return true;
    if (!QFileInfo(localPath).isFile())
        return fail(translate(QStringLiteral("No se encuentra el archivo")) + QStringLiteral(" \"") + localPath +
                    QLatin1Char('"'));
    package_.uploadList.push_back(UploadItem{localPath, PanelUploadPlan::remotePathFor(localPath)});
    // Only files that sit directly in the transfer folder are flushed. The project file, queued
    // from its own folder, is not.
    if (QFileInfo(localPath).absolutePath() == QFileInfo(transferFolder_).absoluteFilePath())
        flusher_.flush(localPath);
    return true;
}

bool Builder::writeFile(const QString& name, bool (PanelFileWriter::*writer)(const QString&, QString*))
{
    keepResponsive();
    QString message;
    const QString path = inTransfer(name);
    // The member-function pointer lets one helper run any PanelFileWriter method. The writer's own
    // message becomes the package's error.
    if (!(files_.*writer)(path, &message))
        return fail(message);
    return queue(path);
}

bool Builder::queueProjectFile()
{
    // The project file is listed from where it is saved, not copied into the transfer folder.
    return queue(QFileInfo(state_.projectFilePath).absoluteFilePath());
}

bool Builder::queueImportedIconStrip()
{
    QString message;
    const QString path = inTransfer(QStringLiteral("imported_icons.jpg"));
    switch (exportImportedIconStrip(state_, path, &message)) {
    case IconStripOutcome::Written:
        return queue(path);
    // A project with no imported icons writes no strip, and the build goes on.
    case IconStripOutcome::NoIcons:
        return true;
    case IconStripOutcome::Failed:
        break;
    }
    return fail(message);
}

bool Builder::queuePictures(const std::vector<QString>& fileNames)
{
    for (const QString& fileName : fileNames)
        if (!queue(fileName))
            return false;
    return true;
}

bool Builder::queueScripts()
{
    keepResponsive();
    QStringList paths;
    QString message;
    if (!ScriptTransfer::buildScriptTransferFiles(state_, transferFolder_, paths, &message,
                                                  &package_.warnings, options_.compileLog))
        return fail(message);
    // Each path the compiler reports is checked again by queue, so a file that is missing after
    // compiling fails the build.
    for (const QString& path : paths)
        if (!queue(path))
            return false;
    return true;
}

bool Builder::queueSkinSheets()
{
    for (int i = 0; i < int(state_.themes.size()); ++i) {
        const Theme& theme = state_.themes[std::size_t(i)];
        const int n = i + 3;
        // Stroke comes from slot 19 and fill from slot 20, the last two icon slots of the themes
        // file. Each falls back to 0 when the theme has too few colours.
        const int stroke = theme.colors.size() > 19 ? theme.colors[19] : 0;
        const int fill = theme.colors.size() > 20 ? theme.colors[20] : 0;
        QString message;
        if (!SkinProgram::render(n, transferFolder_, stroke, fill, options_.skinTimeoutMs, options_.keepResponsive,
                                 &message))
            return fail(message);
        for (const QString& sheet : SkinProgram::sheetNames(n))
            if (!queue(inTransfer(sheet)))
                return false;
    }
    return true;
}

TransferPackage Builder::build()
{
    package_.ftpUser = options_.ftpUser;
    package_.ftpPassword = options_.ftpPassword;
    if (!prepareFolder())
        return package_;
    planPictureJobs();
    if (!convertPictures())
        return package_;

    const bool plan = state_.lumiqProject != 1;
    const bool lumiq = !plan;
    const bool rooms = state_.roomsMode;
    // The order of the chain is the upload order, and && stops at the first step that returns
    // false. "actualizado" is written last, as a second object list, and syncToDisk comes after
    // it, so ok is true only once every file is flushed.
    const bool ok =
        writeFile(QStringLiteral("Instal.dat"), &PanelFileWriter::writeObjectList) &&
        (!rooms || queueProjectFile()) &&
        (!rooms || writeFile(QStringLiteral("InstalRooms.dat"), &PanelFileWriter::writeObjectListByRoom)) &&
        (!rooms || writeFile(QStringLiteral("ForceRooms.dat"), &PanelFileWriter::writeForceRooms)) &&
        writeFile(QStringLiteral("date_time.dat"), &PanelFileWriter::writeDateTime) &&
        writeFile(QStringLiteral("version_update"), &PanelFileWriter::writeVersionUpdate) &&
        writeFile(QStringLiteral("multiple_associations"), &PanelFileWriter::writeMultipleAssociations) &&
        writeFile(QStringLiteral("Alarmas.dat"), &PanelFileWriter::writeTechnicalAlarms) &&
        (!plan || queueImportedIconStrip()) &&
        queuePictures(planPictures_) &&
        queuePictures(thumbnails_) &&
        (!plan || writeFile(QStringLiteral("PlanosConfigurador.dat"), &PanelFileWriter::writeCustomPanelPictures)) &&
        queuePictures(panelPictures_) &&
        queuePictures(screenSaver_) &&
        (!plan || writeFile(QStringLiteral("SimulacionPresencia.dat"), &PanelFileWriter::writePresenceSimulation)) &&
        (!plan || writeFile(QStringLiteral("IntrusionKNX.dat"), &PanelFileWriter::writeIntrusionSettings)) &&
        queueScripts() &&
        writeFile(QStringLiteral("scenes_hidden.data"), &PanelFileWriter::writeScenesHidden) &&
        writeFile(QStringLiteral("tempos_hidden.data"), &PanelFileWriter::writeTimingsHidden) &&
        writeFile(QStringLiteral("Gates.dat"), &PanelFileWriter::writeGates) &&
        queueThemeBackgrounds() &&
        (!lumiq || writeFile(QStringLiteral("themes_custom.json"), &PanelFileWriter::writeThemesJson)) &&
        (!lumiq || queueSkinSheets()) &&
        (!lumiq || writeFile(QStringLiteral("super_user.dat"), &PanelFileWriter::writeSuperUser)) &&
        (!lumiq || writeFile(QStringLiteral("change_theme_address.dat"), &PanelFileWriter::writeChangeThemeAddress)) &&
        (!lumiq || writeFile(QStringLiteral("dir_standby.dat"), &PanelFileWriter::writeStandbyAddress)) &&
        (!lumiq || writeFile(QStringLiteral("accion_defecto.dat"), &PanelFileWriter::writeDefaultActions)) &&
        writeFile(QStringLiteral("filtrado.dat"), &PanelFileWriter::writeBusFilter) &&
        writeFile(QStringLiteral("TimerPolling.txt"), &PanelFileWriter::writeTimerPolling) &&
        writeFile(QStringLiteral("actualizado"), &PanelFileWriter::writeObjectList) &&  // the update marker, last
        syncToDisk();
    // On failure, fail() has already stored the message and emptied the list; this line only
    // records the chain's result.
    package_.ok = ok;
    return package_;
}

}  // namespace

QStringList TransferPackage::localPaths() const
{
    QStringList paths;
    for (const UploadItem& upload : uploadList)
        paths.append(upload.localPath);
    return paths;
}

TransferPackage buildTransferPackage(const ProjectState& state, const TransferPackageOptions& options)
{
    // The Builder is a temporary, so the references it holds to state and options live only for
    // this call.
    return Builder(state, options).build();
}
