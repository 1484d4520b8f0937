#include "projectfile/ProjectFile.h"

#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "i18n/Translation.h"
#include "projectfile/EtsImport.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ProjectXmlReader.h"
#include "projectfile/ProjectXmlWriter.h"
#include "projectfile/ThemeXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <pugixml.hpp>
#include <algorithm>
#include <new>

namespace {

// The save error report keeps the form users and support know.
const QString kSaveErrorPrefix = QStringLiteral("Error in: ModuloCarga::salvarProyecto @ Line: 789\n\n");
constexpr qint64 kMaxThemeFileBytes = qint64(16) << 20;

void setError(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString openFailure(const QString& path, const QString& reason)
{
    return translate(QStringLiteral("No se puede abrir el proyecto \"%1\": %2")).arg(native(path), reason);
}

QString notEnoughMemory()
{
    return translate(QStringLiteral("no hay memoria suficiente para leerlo."));
}

QString tooLarge(qint64 limit)
{
    return translate(QStringLiteral("el archivo ocupa más de %1 MiB")).arg(limit >> 20);
}

// Reads a whole file of at most `limit` bytes. The buffer grows with what is
// really read, from the size the file says it has: asking QIODevice::read()
// for `limit` bytes would allocate all of them first, whatever the file holds.
bool readFile(const QString& path, qint64 limit, QByteArray& data, QString* errorMessage)
{
    constexpr qint64 kChunk = qint64(64) << 10;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorMessage, file.errorString());
        return false;
    }
    if (file.size() > limit) {
        setError(errorMessage, tooLarge(limit));
        return false;
    }
    data.clear();
    data.reserve(qsizetype(file.size()));
    // A file that grows while it is read is still bounded: one byte more than
    // the limit says it went past it.
    QByteArray chunk(qsizetype(std::min(kChunk, limit + 1)), Qt::Uninitialized);
    for (;;) {
        const qint64 room = std::min(qint64(chunk.size()), limit + 1 - qint64(data.size()));
        const qint64 got = file.read(chunk.data(), room);
        if (got < 0) {
            setError(errorMessage, file.errorString());
            return false;
        }
        if (got == 0)
            return true;
        data.append(chunk.constData(), qsizetype(got));
        if (data.size() > limit) {
            setError(errorMessage, tooLarge(limit));
            return false;
        }
    }
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* errorMessage)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        setError(errorMessage, translate(QStringLiteral("No se puede escribir el archivo \"%1\": %2"))
                                   .arg(native(path), file.errorString()));
        return false;
    }
    return true;
}

bool loadXml(const QString& path, qint64 limit, pugi::xml_document& document)
{
    QByteArray data;
    return readFile(path, limit, data, nullptr) && ProjectXml::parse(data, document, nullptr);
}

// Where relative plan picture paths start: the folder of the project as it was
// last saved or opened, else the folder of the file being written.
QString pictureFolder(const ProjectState& state, const QString& target)
{
    const QString project = state.projectFilePath.isEmpty() ? target : state.projectFilePath;
    return QFileInfo(project).absolutePath();
}

// The pictures of the plans that go into the archive. A picture the project
// only refers to and that is gone (a project copied without its pictures, a
// Lumiq theme's background left in another folder) does not stop the save: its
// plan keeps the path and the archive goes without it; `missing` says which.
bool collectPlanPictures(const ProjectState& state, const QString& target,
                         std::vector<ProjectArchive::Entry>& entries, QStringList& missing, QString* errorMessage)
{
    const QDir folder(pictureFolder(state, target));
    const size_t count = std::min<size_t>(state.planImagePaths.size(), ProjectState::kPlanCount);
    for (size_t n = 0; n < count; ++n) {
        const QString& stored = state.planImagePaths[n];
        if (stored.isEmpty())
            continue;
        const QString source = folder.absoluteFilePath(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const QFileInfo info(source);
        if (!info.isFile() || !info.isReadable()) {
            missing.append(translate(QStringLiteral("La imagen del plano %1, \"%2\", no existe o no se puede leer."))
                               .arg(QString::number(n + 1), native(source)));
            continue;
        }
        if (info.size() > ProjectArchive::kMaxPictureBytes) {
            // One arg() call for all: a "%3" inside the path must stay as written.
            setError(errorMessage,
                     translate(QStringLiteral("La imagen del plano %1, \"%2\", ocupa más de %3 MiB."))
                         .arg(QString::number(n + 1), native(source),
                              QString::number(ProjectArchive::kMaxPictureBytes >> 20)));
            return false;
        }
        entries.push_back({ProjectArchive::pictureEntryName(int(n), stored), source});
    }
    return true;
}

bool saveProject(const ProjectState& state, const QString& path, QStringList& missingPictures,
                 QString* errorMessage)
{
    if (path.isEmpty()) {
        setError(errorMessage, translate(QStringLiteral("No se ha indicado ningún nombre de archivo.")));
        return false;
    }
    const QFileInfo target(path);
    if (target.exists() && (target.isDir() || !target.isWritable())) {
        setError(errorMessage,
                 translate(QStringLiteral("El archivo \"%1\" es de solo lectura o no es un archivo."))
                     .arg(native(path)));
        return false;
    }
    const QString scratch = ScratchFolder::path();
    if (scratch.isEmpty()) {
        setError(errorMessage, translate(QStringLiteral("No se puede crear la carpeta temporal.")));
        return false;
    }
    std::vector<ProjectArchive::Entry> pictures;
    if (!collectPlanPictures(state, path, pictures, missingPictures, errorMessage))
        return false;

    // The XML is made while the pictures are compressed.
    const QString staged = scratch + QStringLiteral("/") + QLatin1String(ProjectArchive::kProjectEntry);
    const auto stageXml = [&](QString* stageError) {
        pugi::xml_document document;
        ProjectXmlWriter(state, path, QDate::currentDate()).write(document);
        return writeFileAtomically(staged, ProjectXml::serialize(document), stageError);
    };
    return ProjectArchive::write(path, staged, pictures, stageXml, errorMessage);
}

// A fresh state starts with what opening a file keeps from the project open
// before: the values a file may leave unset. Open itself empties the location,
// the coordinates, the selection, the bus filter and the administrator code,
// and every list and table is rebuilt from the file.
void seedKeptValues(const ProjectState& from, ProjectState& to)
{
    to.projectFormatVersion = from.projectFormatVersion;
    to.deviceIp = from.deviceIp;
    to.lumiqProject = from.lumiqProject;
    to.yatuProject = from.yatuProject;
    to.roomsMode = from.roomsMode;
    to.statusBarMode = from.statusBarMode;
    to.enableChronos = from.enableChronos;
    to.intrusionSettings = from.intrusionSettings;
    to.gridSize = from.gridSize;
    to.gridEnabled = from.gridEnabled;
    to.screenSaverEnabled = from.screenSaverEnabled;
    to.deviceIndividualAddress = from.deviceIndividualAddress;
    to.currentTheme = from.currentTheme;
    to.debugObjectCount = from.debugObjectCount;
    to.changeThemeAddress = from.changeThemeAddress;
    to.standbyAddress = from.standbyAddress;
    to.timeActuationAddress = from.timeActuationAddress;
    to.dateActuationAddress = from.dateActuationAddress;
    to.timeNotificationAddress = from.timeNotificationAddress;
    to.dateNotificationAddress = from.dateNotificationAddress;
    to.swipeUpActions = from.swipeUpActions;
    to.swipeDownActions = from.swipeDownActions;
    to.initialPolling = from.initialPolling;
    to.pollingMinutes = from.pollingMinutes;
    to.themes = from.themes;
}

// True when `candidate` names a folder strictly inside the scratch folder.
bool insideScratchFolder(const QString& candidate)
{
    const QString root = ScratchFolder::path();
    return !root.isEmpty() && !candidate.isEmpty() &&
           QDir::cleanPath(QFileInfo(candidate).absoluteFilePath()).startsWith(root + QLatin1Char('/'));
}

// Removes the folder a previous open unpacked into, once nothing refers to it;
// only ever a folder inside the scratch folder.
void removeOldArchiveFolder(const QString& previous, const QString& current)
{
    if (previous.isEmpty() || previous == current || !insideScratchFolder(previous))
        return;
    QDir(previous).removeRecursively();
}

}  // namespace

bool ProjectFile::save(ProjectState& state, const QString& path, QString* errorMessage,
                                 QStringList* missingPictures)
{
    QString reason;
    QStringList missing;
    if (!saveProject(state, path, missing, &reason)) {
        setError(errorMessage, kSaveErrorPrefix + reason);
        return false;
    }
    state.projectFilePath = path;
    if (missingPictures)
        *missingPictures = missing;
    return true;
}

namespace {

// The open itself; see ProjectFile::open.
bool openProject(ProjectState& state, const QString& path, QString* errorMessage, QStringList* leftOutEntries,
                 QStringList* notices)
{
    const auto fail = [&](const QString& reason) {
        setError(errorMessage, openFailure(path, reason));
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > ProjectArchive::kMaxArchiveBytes)
        return fail(translate(QStringLiteral("el archivo ocupa más de %1 GiB."))
                        .arg(ProjectArchive::kMaxArchiveBytes >> 30));
    const QByteArray head = file.read(2);
    file.close();
    if (head.size() < 2)
        return fail(translate(QStringLiteral("el archivo es demasiado corto para ser un proyecto.")));

    // A zip archive ("PK") is unpacked into a folder of its own inside the
    // scratch folder, kept only when the open succeeds.
    const bool fromArchive = head == "PK";
    std::unique_ptr<QTemporaryDir> unpacked;
    QStringList leftOut;
    QString xmlPath = path;
    if (fromArchive) {
        const QString scratch = ScratchFolder::path();
        if (scratch.isEmpty())
            return fail(translate(QStringLiteral("no se puede crear la carpeta temporal.")));
        unpacked = std::make_unique<QTemporaryDir>(scratch + QStringLiteral("/open-XXXXXX"));
        if (!unpacked->isValid())
            return fail(unpacked->errorString());
        QString reason;
        if (!ProjectArchive::extract(path, unpacked->path(), &reason, &leftOut))
            return fail(reason);
        xmlPath = unpacked->path() + QStringLiteral("/") + QLatin1String(ProjectArchive::kProjectEntry);
    }

    QByteArray xml;
    QString reason;
    if (!readFile(xmlPath, ProjectArchive::kMaxXmlBytes, xml, &reason))
        return fail(reason);
    pugi::xml_document document;
    pugi::xml_parse_status status = pugi::status_ok;
    if (!ProjectXml::parse(xml, document, &reason, &status))
        return fail(status == pugi::status_out_of_memory
                        ? notEnoughMemory()
                        : translate(QStringLiteral("el archivo no es un proyecto legible: %1")).arg(reason));
    const pugi::xml_node project = document.child("Project");
    if (!project)
        return fail(translate(
            QStringLiteral("el archivo no contiene ningún proyecto (falta el elemento \"Project\").")));

    ProjectState fresh;
    seedKeptValues(state, fresh);
    ProjectXmlReader::Context context;
    context.fromArchive = fromArchive;
    context.archiveFolder = unpacked ? QDir::cleanPath(unpacked->path()) : QString();
    context.projectFolder = QFileInfo(path).absolutePath();
    context.now = DateTimeValue::now();
    ProjectXmlReader reader(fresh, context);
    reader.read(project);
    fresh.projectFilePath = path;
    fresh.clearModified();
    fresh.archiveFolder = context.archiveFolder;

    const QString previousArchiveFolder = state.archiveFolder;
    state.replaceProjectDataFrom(std::move(fresh));
    if (unpacked)
        unpacked->setAutoRemove(false);  // the plan pictures of the open project live there
    removeOldArchiveFolder(previousArchiveFolder, state.archiveFolder);
    if (leftOutEntries)
        *leftOutEntries = leftOut;
    if (notices)
        *notices = reader.notices();
    return true;
}

}  // namespace

bool ProjectFile::open(ProjectState& state, const QString& path, QString* errorMessage,
                                 QStringList* leftOutEntries, QStringList* notices)
{
    // A project whose XML inflates to hundreds of megabytes can outgrow the
    // memory at hand while it is read, parsed or turned into objects. That is
    // a refusal like any other: the open project is only replaced at the end,
    // so it stays as it was.
    try {
        return openProject(state, path, errorMessage, leftOutEntries, notices);
    } catch (const std::bad_alloc&) {
        setError(errorMessage, openFailure(path, notEnoughMemory()));
        return false;
    }
}

void ProjectFile::loadDefaultThemes(ProjectState& state, const QString& path)
{
    pugi::xml_document document;
    if (!loadXml(path, kMaxThemeFileBytes, document))
        return;
    ThemeXml::readThemes(document.child("Themes"), state.themes);
}

bool ProjectFile::exportTheme(const ProjectState& state, const QString& path)
{
    if (state.currentTheme < 0 || size_t(state.currentTheme) >= state.themes.size())
        return false;
    pugi::xml_document document;
    ProjectXml::addDeclaration(document);
    ThemeXml::writeTheme(document.append_child("Theme"), state.themes[size_t(state.currentTheme)], false);
    return writeFileAtomically(path, ProjectXml::serialize(document), nullptr);
}

bool ProjectFile::importTheme(ProjectState& state, const QString& path)
{
    if (state.currentTheme < 0 || size_t(state.currentTheme) >= state.themes.size())
        return false;
    pugi::xml_document document;
    if (!loadXml(path, kMaxThemeFileBytes, document))
        return false;
    const pugi::xml_node theme = document.child("Theme");
    if (!theme)
        return false;
    Theme& target = state.themes[size_t(state.currentTheme)];
    ThemeXml::readTheme(theme, target, false);
    // A theme file from elsewhere may hold opacities or a radius the panel cannot show.
    target.bound();
    return true;
}

int ProjectFile::importGroupAddresses(ProjectState& state, const QString& path)
{
    return EtsImport::importFile(path, state.importedGroupAddresses);
}
