#include "device/TransferPackage.h"

#include "core/ObjetoConfigurador.h"
#include "core/ProjectState.h"
#include "device/DevicePaths.h"
#include "device/ImportedIconStrip.h"
#include "device/PanelFileWriter.h"
#include "device/PanelTextFile.h"
#include "device/PanelUploadPlan.h"
#include "device/PictureConversion.h"
#include "device/PlanPositions.h"
#include "device/ReplacedFiles.h"
#include "device/ScriptTransfer.h"
#include "device/SkinProgram.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

constexpr QSize kPlanSize(PlanPositions::kPanelWidth, PlanPositions::kPanelHeight);
constexpr QSize kThumbnailSize(92, 60);
constexpr QSize kPanelPictureLimit(480, 270);
constexpr int kMaxPictureMessages = 10;

using Fit = PictureConversion::Fit;

// Builds one package; every step answers false once the package is spoilt.
class Builder {
public:
    Builder(const ProjectState& state, const TransferPackageOptions& options)
        : m_state(state), m_options(options), m_files(state, PanelFileWriter::Commit::CallerSyncs)
    {
    }

    TransferPackage build();

private:
    struct ThemeBackground {
        std::size_t job;   // its entry in m_jobs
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
    QString inTransfer(const QString& name) const { return m_transferFolder + QLatin1Char('/') + name; }
    void keepResponsive() const
    {
        if (m_options.keepResponsive)
            m_options.keepResponsive();
    }

    const ProjectState& m_state;
    const TransferPackageOptions& m_options;
    PanelFileWriter m_files;
    ReplacedFiles m_replaced;  // old contents of replaced pictures, removed before the final flush
    QString m_projectFolder;
    QString m_transferFolder;
    TransferPackage m_package;

    std::vector<PictureConversion::Job> m_jobs;
    std::vector<QString> m_planPictures;       // Plano<i>.jpg then imgroom<i+1>.jpg, slot by slot
    std::vector<QString> m_thumbnails;         // Plano<i>S.jpg
    std::vector<QString> m_panelPictures;      // <name>_conf<ext>, once each
    std::vector<QString> m_screenSaver;        // SalPan<i>.jpg
    std::vector<ThemeBackground> m_themeBackgrounds;
};

bool Builder::fail(const QString& message)
{
    m_package.ok = false;
    m_package.errorMessage = message;
    m_package.uploadList.clear();
    return false;
}

bool Builder::prepareFolder()
{
    if (m_state.projectFilePath.isEmpty())
        return fail(translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto")));
    m_projectFolder = DevicePaths::projectFolder(m_state.projectFilePath);
    m_transferFolder = m_projectFolder + QStringLiteral("/Transfer");
    m_package.transferFolder = m_transferFolder;
    if (!QDir().mkpath(m_transferFolder))
        return fail(translate(QStringLiteral("No se puede crear la carpeta")) + QStringLiteral(" \"") +
                    m_transferFolder + QLatin1Char('"'));
    return true;
}

void Builder::planPictureJobs()
{
    const bool lumiq = m_state.lumiqProject == 1;
    auto addJob = [&](const QString& stored, std::vector<PictureConversion::Target> targets) {
        m_jobs.push_back({stored, DevicePaths::resolve(m_projectFolder, stored), std::move(targets)});
    };

    if (!lumiq) {
        for (int i = 0; i < int(m_state.planImagePaths.size()); ++i) {
            const QString& stored = m_state.planImagePaths[std::size_t(i)];
            if (stored.isEmpty())
                continue;
            QStringList planNames{inTransfer(QStringLiteral("Plano%1.jpg").arg(i))};
            if (m_state.yatuProject)  // a door-phone room shows the same picture
                planNames.append(inTransfer(QStringLiteral("imgroom%1.jpg").arg(i + 1)));
            const QString thumbnail = inTransfer(QStringLiteral("Plano%1S.jpg").arg(i));
            m_planPictures.insert(m_planPictures.end(), planNames.begin(), planNames.end());
            m_thumbnails.push_back(thumbnail);
            addJob(stored, {{planNames, Fit::Stretch, kPlanSize}, {{thumbnail}, Fit::Stretch, kThumbnailSize}});
        }

        // Panels whose pictures share a file name share one picture: the later panel's.
        std::map<QString, QString> panelSources;
        for (const std::unique_ptr<Objeto>& object : m_state.objects) {
            auto* panel = dynamic_cast<const ObjetoConfigurador*>(object.get());
            if (!panel || panel->isURL)
                continue;
            const QString name = inTransfer(DevicePaths::panelPictureName(panel->ImageBG));
            if (!panelSources.count(name))
                m_panelPictures.push_back(name);
            panelSources[name] = panel->ImageBG;
        }
        for (const QString& name : m_panelPictures)
            addJob(panelSources[name], {{{name}, Fit::Limit, kPanelPictureLimit}});

        if (m_state.screenSaverEnabled) {
            for (int i = 0; i < int(m_state.screenSaverImages.size()); ++i) {
                const QString& stored = m_state.screenSaverImages[std::size_t(i)];
                if (stored.isEmpty())
                    continue;
                const QString name = inTransfer(QStringLiteral("SalPan%1.jpg").arg(i));
                m_screenSaver.push_back(name);
                addJob(stored, {{{name}, Fit::Stretch, kPlanSize}});
            }
        }
        return;
    }

    for (int i = 0; i < int(m_state.themes.size()); ++i) {
        const QString& stored = m_state.themes[std::size_t(i)].background;
        if (stored.isEmpty())
            continue;
        const QString name = inTransfer(QStringLiteral("Plano%1.jpg").arg(i + 3));
        m_themeBackgrounds.push_back({m_jobs.size(), i, name});
        addJob(stored, {{{name}, Fit::Keep, QSize()}});
    }
}

bool Builder::convertPictures()
{
    // A custom panel without a background has no picture to send.
    for (const std::unique_ptr<Objeto>& object : m_state.objects) {
        auto* panel = dynamic_cast<const ObjetoConfigurador*>(object.get());
        if (m_state.lumiqProject != 1 && panel && !panel->isURL && panel->ImageBG.isEmpty())
            return fail(translate(QStringLiteral("El panel personalizado")) + QStringLiteral(" \"") +
                        panel->objectLabel + QStringLiteral("\" ") +
                        translate(QStringLiteral("no tiene imagen de fondo")));
    }

    const std::vector<PictureConversion::Result> results =
        PictureConversion::run(m_jobs, m_options.pictureThreads, m_options.keepResponsive, &m_replaced);
    QStringList problems;
    for (std::size_t j = 0; j < results.size(); ++j) {
        if (!results[j].ok) {
            if (skipUnreadableThemeBackground(j, results[j]))
                continue;
            if (problems.size() < kMaxPictureMessages)
                problems.append(results[j].errorMessage);
            continue;
        }
        m_files.rememberPlanPictureSize(m_jobs[j].sourcePath, results[j].sourceSize);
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
    if (!result.unreadable)
        return false;
    const auto background = std::find_if(m_themeBackgrounds.begin(), m_themeBackgrounds.end(),
                                         [job](const ThemeBackground& b) { return b.job == job; });
    if (background == m_themeBackgrounds.end())
        return false;
    m_package.warnings.append(translate(QStringLiteral("Se ha omitido el fondo del tema %1: %2"))
                                  .arg(QString::number(background->theme + 1), result.errorMessage));
    m_themeBackgrounds.erase(background);
    return true;
}

bool Builder::queueThemeBackgrounds()
{
    for (const ThemeBackground& background : m_themeBackgrounds)
        if (!queue(background.fileName))
            return false;
    return true;
}

// Every file of the package (pictures, icon strip, device files) is written
// without waiting for the disk, since one flush per file would keep the
// workers and the disk idle in turn: the files of the transfer folder are
// flushed all at once instead, before the package is reported complete. The
// old contents of the pictures that replaced earlier ones go first.
bool Builder::syncToDisk()
{
    keepResponsive();
    m_replaced.removeAll();
    QStringList written;
    for (const UploadItem& upload : m_package.uploadList)
        if (QFileInfo(upload.localPath).absolutePath() == QFileInfo(m_transferFolder).absoluteFilePath())
            written.append(upload.localPath);
    QString message;
    if (!PanelTextFile::syncFiles(written, m_transferFolder, &message))
        return fail(message);
    return true;
}

bool Builder::queue(const QString& localPath)
{
    for (const UploadItem& queued : m_package.uploadList)
        if (queued.localPath == localPath)
            return true;
    if (!QFileInfo(localPath).isFile())
        return fail(translate(QStringLiteral("No se encuentra el archivo")) + QStringLiteral(" \"") + localPath +
                    QLatin1Char('"'));
    m_package.uploadList.push_back(UploadItem{localPath, PanelUploadPlan::remotePathFor(localPath)});
    return true;
}

bool Builder::writeFile(const QString& name, bool (PanelFileWriter::*writer)(const QString&, QString*))
{
    keepResponsive();
    QString message;
    const QString path = inTransfer(name);
    if (!(m_files.*writer)(path, &message))
        return fail(message);
    return queue(path);
}

bool Builder::queueProjectFile()
{
    return queue(QFileInfo(m_state.projectFilePath).absoluteFilePath());
}

bool Builder::queueImportedIconStrip()
{
    QString message;
    const QString path = inTransfer(QStringLiteral("imported_icons.jpg"));
    switch (exportImportedIconStrip(m_state, path, &message)) {
    case IconStripOutcome::Written:
        return queue(path);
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
    if (!ScriptTransfer::buildScriptTransferFiles(m_state, m_transferFolder, paths, &message,
                                                  &m_package.warnings, m_options.compileLog))
        return fail(message);
    for (const QString& path : paths)
        if (!queue(path))
            return false;
    return true;
}

bool Builder::queueSkinSheets()
{
    for (int i = 0; i < int(m_state.themes.size()); ++i) {
        const Theme& theme = m_state.themes[std::size_t(i)];
        const int n = i + 3;
        const int stroke = theme.colors.size() > 19 ? theme.colors[19] : 0;
        const int fill = theme.colors.size() > 20 ? theme.colors[20] : 0;
        QString message;
        if (!SkinProgram::render(n, m_transferFolder, stroke, fill, m_options.skinTimeoutMs, m_options.keepResponsive,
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
    m_package.ftpUser = m_options.ftpUser;
    m_package.ftpPassword = m_options.ftpPassword;
    if (!prepareFolder())
        return m_package;
    planPictureJobs();
    if (!convertPictures())
        return m_package;

    const bool plan = m_state.lumiqProject != 1;
    const bool lumiq = !plan;
    const bool rooms = m_state.roomsMode;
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
        queuePictures(m_planPictures) &&
        queuePictures(m_thumbnails) &&
        (!plan || writeFile(QStringLiteral("PlanosConfigurador.dat"), &PanelFileWriter::writeCustomPanelPictures)) &&
        queuePictures(m_panelPictures) &&
        queuePictures(m_screenSaver) &&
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
    m_package.ok = ok;
    return m_package;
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
    return Builder(state, options).build();
}
