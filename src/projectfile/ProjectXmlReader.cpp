/*
 * Fills a ProjectState from a project document's root element by running a fixed series of steps.
 * Each step reads one area through the ProjectXml lookups, which leave a value untouched when its
 * element is missing or does not convert. Order matters: the project-values step stores the format
 * number handed to ObjectXmlReader and the edition mode that decides whether themes and swipe
 * actions are read. Several list steps clear their list first and stop at the first bad entry,
 * keeping the entries before it. Picture paths are resolved against the Context's folders, and the
 * polling step can queue notices for the user.
 */
#include "projectfile/ProjectXmlReader.h"

#include "core/PictureLoader.h"
#include "core/PollingMinutes.h"
#include "projectfile/ObjectXmlReader.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectTablesXml.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ThemeXml.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

using X = ProjectXml;

constexpr int kMaxAdminDigits = 4;

// A group address kept by an address edit: the low 16 bits of the stored value.
bool readAddress(pugi::xml_node project, const char* name, int& out)
{
    int value = 0;
    if (!X::readInt(project, name, value))
        return false;
    // For example, a stored 72195 (0x11A03) keeps 0x1A03, and -1 becomes 65535.
    out = value & 0xFFFF;
    return true;
}

// The administrator-code edit keeps digits only, at most four.
QString adminDigits(const QString& text)
{
    QString digits;
    // Non-digits are dropped and digits past the fourth are ignored, so "12a3-456" gives "1234".
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < kMaxAdminDigits)
            digits.append(c);
    return digits;
}

void readCoordinate(pugi::xml_node project, const char* name, double& out)
{
    // Unlike readDouble, this stores 0 when the text is present but does not start with a number,
    // instead of leaving the value: "41.5N" gives 41.5 and "N" gives 0.
    if (const std::optional<QString> text = X::childText(project, name))
        out = X::parseCoordinate(*text);
}

}  // namespace

// The state is held by reference and must outlive the reader; the context is moved in.
ProjectXmlReader::ProjectXmlReader(ProjectState& state, Context context)
    : state_(state), context_(std::move(context))
{
}

void ProjectXmlReader::read(pugi::xml_node project)
{
    // This must run first: it sets currentFormatProject, which the object reader on the next line
    // is built with, and lumiqProject, which decides below whether the Lumiq sections are read.
    readProjectValues(project);
    ObjectXmlReader(state_.currentFormatProject).readObjects(project, state_.objects);
    readPlans(project);
    readScreenSaver(project);
    // This flag is read on its own, so a bad entry in the picture list does not stop it.
    X::readBool(project, "SalPanActivo", state_.screenSaverEnabled);
    readIntrusion(project);
    readNamedAddresses(project.child("GroupAddresses"), state_.importedGroupAddresses);
    readNamedAddresses(project.child("Alarms"), state_.technicalAlarms);
    readPresence(project);
    readImportedIcons(project);
    if (state_.lumiqProject == 1)
        readLumiqSections(project);
    ProjectTablesXml::readMacros(project.child("Macros"), state_.macroTable);
    ProjectTablesXml::readTimings(project.child("Timings"), state_.timingTable, context_.now);
    readScriptsAndFilter(project);
    ProjectTablesXml::readLogicGates(project.child("LogicGates"), state_.logicGateTable);
    readPolling(project);
}

QStringList ProjectXmlReader::splitLines(const QString& text)
{
    QString normalised = text;
    // CRLF is folded before lone CR, so "a\r\nb" gives two lines, not three.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty text gives no lines, whereas split would give one empty line.
    if (normalised.isEmpty())
        return {};
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // Only one trailing break is dropped: "a\n" gives ["a"], "a\n\n" gives ["a", ""], and "\n"
    // gives one empty line.
    if (normalised.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

void ProjectXmlReader::readProjectValues(pugi::xml_node project)
{
    // A file without OldProject is an older file: its data types are converted.
    state_.currentFormatProject = 0;
    X::readInt(project, "OldProject", state_.currentFormatProject);
    X::readText(project, "Location", state_.locationName);
    readCoordinate(project, "Latitude", state_.latitude);
    readCoordinate(project, "Longitude", state_.longitude);
    X::readBool(project, "IsYatu", state_.yatuProject);
    X::readBool(project, "RoomsMode", state_.roomsMode);
    X::readInt(project, "DirFisicaUlka", state_.deviceIndividualAddress);
    X::readInt(project, "Grid_Number", state_.gridSize);
    X::readBool(project, "Grid_Enabled", state_.gridEnabled);
    X::readInt(project, "Edition_Mode", state_.lumiqProject);
    QString adminCode;
    // The code is filtered only when Admin_Password is present and holds text; otherwise the state
    // keeps its code.
    if (X::readText(project, "Admin_Password", adminCode))
        state_.adminCode = adminDigits(adminCode);
    readAddress(project, "Change_Theme_Address", state_.changeThemeAddress);
    X::readText(project, "Local_IP", state_.deviceIp);
    readAddress(project, "Standby_Brightness", state_.standbyAddress);
    readAddress(project, "Time_ACC", state_.timeActuationAddress);
    readAddress(project, "Time_NOT", state_.timeNotificationAddress);
    readAddress(project, "Date_ACC", state_.dateActuationAddress);
    readAddress(project, "Date_NOT", state_.dateNotificationAddress);
}

QString ProjectXmlReader::planPicturePath(int plan, const QString& storedPath) const
{
    if (storedPath.isEmpty())
        return QString();  // a plan without a picture
    // Outside an archive, the stored path is returned unchanged, even when it is relative.
    if (!context_.fromArchive)
        return storedPath;
    // The picture unpacked from the archive; none when the archive lacked it.
    const QString unpacked = context_.archiveFolder + QLatin1Char('/') +
                             ProjectArchive::pictureEntryName(plan, storedPath);
    // A missing unpacked file gives the empty path, the same result as a plan without a picture.
    return QFileInfo(unpacked).isFile() ? unpacked : QString();
}

void ProjectXmlReader::readPlans(pugi::xml_node project)
{
    // Both loops are capped at kPlanCount and also at the size of the destination array.
    const auto count = [](size_t size) { return std::min<size_t>(size, ProjectState::kPlanCount); };
    // Names are cleared before the pictures are read, so an early return in the picture loop
    // leaves every plan name empty; picture paths beyond those read are not cleared.
    std::fill(state_.planNames.begin(), state_.planNames.end(), QString());
    const std::vector<pugi::xml_node> maps = X::elementChildren(project.child("Maps"));
    for (size_t i = 0; i < count(maps.size()) && i < state_.planImagePaths.size(); ++i) {
        const std::optional<QString> stored = X::text(maps[i]);
        if (!stored)
            return;  // the rest of the plans and the names stay unread
        // The index passed is the element's position among the children of Maps, not a number
        // taken from its name.
        state_.planImagePaths[i] = planPicturePath(int(i), *stored);
    }
    const std::vector<pugi::xml_node> rooms = X::elementChildren(project.child("RoomNames"));
    for (size_t i = 0; i < count(rooms.size()) && i < state_.planNames.size(); ++i) {
        const std::optional<QString> name = X::text(rooms[i]);
        if (!name)
            return;
        state_.planNames[i] = *name;
    }
}

void ProjectXmlReader::readScreenSaver(pugi::xml_node project)
{
    // Appends to whatever list the state already holds; an entry that has child elements ends the
    // step.
    for (pugi::xml_node picture : X::elementChildren(project.child("SalPans"))) {
        const std::optional<QString> path = X::text(picture);
        if (!path)
            return;
        state_.screenSaverImages.push_back(*path);
    }
}

void ProjectXmlReader::readIntrusion(pugi::xml_node project)
{
    const pugi::xml_node intrusion = project.child("Intrusion");
    ProjectState::IntrusionSettings& s = state_.intrusionSettings;
    // In order, each required: a failing child leaves it and the later ones.
    if (intrusion && X::readInt(intrusion, "Accionamiento", s.Accionamiento) &&
        X::readInt(intrusion, "Notificacion", s.Notificacion) && X::readInt(intrusion, "Disparo", s.Disparo) &&
        X::readInt(intrusion, "Activacion", s.Activacion) && X::readInt(intrusion, "Tarmado", s.Tarmado) &&
        X::readInt(intrusion, "Tdesarmado", s.Tdesarmado))
        X::readBool(intrusion, "RepetirNot", s.RepetirNot);
}

void ProjectXmlReader::readNamedAddresses(pugi::xml_node section, std::vector<NamedAddress>& list)
{
    // The list is cleared first, so a missing section gives an empty list; each entry needs both
    // an integer text and a Name attribute.
    list.clear();
    for (pugi::xml_node entry : X::elementChildren(section)) {
        const std::optional<QString> text = X::text(entry);
        const std::optional<int> address = text ? X::parseInt(*text) : std::nullopt;
        const std::optional<QString> name = X::attribute(entry, "Name");
        if (!address || !name)
            return;  // the entries before it stay
        list.push_back(NamedAddress{*name, *address});
    }
}

void ProjectXmlReader::readPresence(pugi::xml_node project)
{
    // Entries are read by position, whatever their element names are.
    state_.presenceSimulationAddresses.clear();
    for (pugi::xml_node entry : X::elementChildren(project.child("SimulacionPresencia"))) {
        const std::optional<QString> text = X::text(entry);
        const std::optional<int> address = text ? X::parseInt(*text) : std::nullopt;
        if (!address)
            return;
        state_.presenceSimulationAddresses.push_back(*address);
    }
}

void ProjectXmlReader::readImportedIcons(pugi::xml_node project)
{
    state_.importedIcons.clear();
    for (pugi::xml_node entry : X::elementChildren(project.child("ImportedIcons"))) {
        const std::optional<QString> picturePath = X::text(entry);
        const std::optional<QString> name = X::attribute(entry, "Name");
        if (!picturePath || !name)
            return;
        // A picture that cannot be loaded keeps its entry (and the off/on pairing)
        // with an empty picture, so that saving again loses nothing.
        const QString resolved =
            QDir(context_.projectFolder).absoluteFilePath(QString(*picturePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const QFileInfo info(resolved);
        QImage picture;
        // A file over the archive's picture limit is never loaded, which leaves the picture empty.
        if (!picturePath->isEmpty() && info.isFile() && info.size() <= ProjectArchive::kMaxPictureBytes)
            picture = PictureLoader::load(resolved);
        // The name may be a bare file name: the place it was loaded from goes with it.
        state_.importedIcons.push_back(ImportedIcon{*name, picture, picturePath->isEmpty() ? QString() : resolved});
    }
}

void ProjectXmlReader::readLumiqSections(pugi::xml_node project)
{
    ThemeXml::readThemes(project.child("Themes"), state_.themes);
    ProjectTablesXml::readDefaultActions(project.child("DefaultActions"), state_.swipeUpActions,
                                         state_.swipeDownActions);
    // The window switches its status-bar timer on when statusBarMode is 2.
    if (X::readInt(project, "ShowClock", state_.statusBarMode))
        X::readInt(project, "EnableChronos", state_.enableChronos);
}

void ProjectXmlReader::readScriptsAndFilter(pugi::xml_node project)
{
    // After the scripts, a Filter element that holds only text replaces the bus-filter lines;
    // without one, or when it holds elements, the previous lines stay.
    ProjectTablesXml::readScripts(project.child("Scripts"), state_.Scripts);
    if (const std::optional<QString> filter = X::childText(project, "Filter"))
        state_.busFilterLines = splitLines(*filter);
}

void ProjectXmlReader::readPolling(pugi::xml_node project)
{
    const pugi::xml_node polling = project.child("PollingOpcions");
    // Both children are required, yet InitialPolling may already be stored when TimeBetweenPolling
    // then fails.
    if (!polling || !X::readBool(polling, "InitialPolling", state_.initialPolling) ||
        !X::readText(polling, "TimeBetweenPolling", state_.pollingMinutes))
        return;
    // The polling window answers a period of 0 or below with its message and
    // "1", and the panel's file cannot hold one: a file that holds one opens
    // with that answer, so that the project can be dumped as it stands.
    if (PollingMinutes::check(state_.pollingMinutes) == PollingMinutes::Check::ResetToOne) {
        // The period becomes the reset value, and one message per read is queued for notices().
        state_.pollingMinutes = QString::fromLatin1(PollingMinutes::kReset);
        notices_.append(PollingMinutes::notPositiveMessage());
    }
}
