#include "projectfile/ProjectXmlWriter.h"

#include "core/ProjectState.h"
#include "projectfile/ObjectXmlWriter.h"
#include "projectfile/ProjectTablesXml.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/ThemeXml.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

using X = ProjectXml;

// The last plan that has a picture (or, with `orName`, a picture or a name); -1 when none has.
int lastPlanInUse(const ProjectState& state, bool orName)
{
    const int count = int(std::min({state.planImagePaths.size(), state.planNames.size(),
                                    size_t(ProjectState::kPlanCount)}));
    for (int i = count - 1; i >= 0; --i)
        if (!state.planImagePaths[size_t(i)].isEmpty() || (orName && !state.planNames[size_t(i)].isEmpty()))
            return i;
    return -1;
}

}  // namespace

ProjectXmlWriter::ProjectXmlWriter(const ProjectState& state, const QString& projectPath, const QDate& today)
    : state_(state), projectPath_(projectPath), today_(today)
{
}

void ProjectXmlWriter::write(pugi::xml_document& document) const
{
    document.reset();
    X::addDeclaration(document);
    pugi::xml_node project = document.append_child("Project");
    const bool lumiq = state_.lumiqProject == 1;

    writeProjectValues(project);
    ObjectXmlWriter::writeObjects(project, state_.objects);
    writePlans(project);
    writeScreenSaver(project);
    writeIntrusion(project);
    writeNamedAddresses(project);
    writeImportedIcons(project);
    if (lumiq) {
        ThemeXml::writeThemes(project.append_child("Themes"), state_.themes);
        ProjectTablesXml::writeDefaultActions(project, state_.swipeUpActions, state_.swipeDownActions);
        writeLumiqSettings(project);
    }
    ProjectTablesXml::writeScripts(project, state_.Scripts);
    writeFilter(project);
    ProjectTablesXml::writeLogicGates(project, state_.logicGateTable);
    ProjectTablesXml::writeMacros(project, state_.macroTable);
    ProjectTablesXml::writeTimings(project, state_.timingTable);
    writePolling(project);
}

void ProjectXmlWriter::writeProjectValues(pugi::xml_node project) const
{
    // The creation date in digits, whatever the user's locale.
    X::setAttribute(project, "CreationDate",
                    QString::asprintf("%04d-%02d-%02d", today_.year(), today_.month(), today_.day()));
    X::appendText(project, "Name", projectPath_);
    X::appendInt(project, "OldProject", 1);
    X::appendInt(project, "DirFisicaUlka", state_.deviceIndividualAddress);
    X::appendBool(project, "IsYatu", state_.yatuProject);
    X::appendBool(project, "RoomsMode", state_.roomsMode);
    X::appendText(project, "Location", state_.locationName);
    X::appendDouble(project, "Latitude", state_.latitude);
    X::appendDouble(project, "Longitude", state_.longitude);
    X::appendInt(project, "Grid_Number", state_.gridSize);
    X::appendBool(project, "Grid_Enabled", state_.gridEnabled);
    X::appendInt(project, "Edition_Mode", state_.lumiqProject);
    X::appendText(project, "Admin_Password", state_.adminCode);
    X::appendInt(project, "Change_Theme_Address", state_.changeThemeAddress);
    X::appendText(project, "Local_IP", state_.deviceIp);
    X::appendInt(project, "Standby_Brightness", state_.standbyAddress);
    X::appendInt(project, "Time_ACC", state_.timeActuationAddress);
    X::appendInt(project, "Time_NOT", state_.timeNotificationAddress);
    X::appendInt(project, "Date_ACC", state_.dateActuationAddress);
    X::appendInt(project, "Date_NOT", state_.dateNotificationAddress);
}

void ProjectXmlWriter::writePlans(pugi::xml_node project) const
{
    // Every plan up to the last one with a picture, an empty Map meaning "no
    // picture", so that a plan without a picture does not hide the pictures after
    // it. The names run on to the last named plan: both lists are read by
    // position, each on its own. Maps stops at the last picture because a reader
    // may take every Map of an archive for a picture that was packed with it.
    const int lastPicture = lastPlanInUse(state_, false);
    const int lastNamed = lastPlanInUse(state_, true);
    pugi::xml_node maps = project.append_child("Maps");
    for (int i = 0; i <= lastPicture; ++i)
        X::appendText(maps, "Map", state_.planImagePaths[size_t(i)]);
    pugi::xml_node rooms = project.append_child("RoomNames");
    for (int i = 0; i <= lastNamed; ++i)
        X::appendText(rooms, "Room", state_.planNames[size_t(i)]);
}

void ProjectXmlWriter::writeScreenSaver(pugi::xml_node project) const
{
    // Every entry, empty ones included: the reader keeps them all in order.
    pugi::xml_node pictures = project.append_child("SalPans");
    for (const QString& picture : state_.screenSaverImages)
        X::appendText(pictures, "SalPan", picture);
    X::appendBool(project, "SalPanActivo", state_.screenSaverEnabled);
}

void ProjectXmlWriter::writeIntrusion(pugi::xml_node project) const
{
    const ProjectState::IntrusionSettings& s = state_.intrusionSettings;
    pugi::xml_node intrusion = project.append_child("Intrusion");
    X::appendInt(intrusion, "Accionamiento", s.Accionamiento);
    X::appendInt(intrusion, "Notificacion", s.Notificacion);
    X::appendInt(intrusion, "Disparo", s.Disparo);
    X::appendInt(intrusion, "Activacion", s.Activacion);
    X::appendInt(intrusion, "Tarmado", s.Tarmado);
    X::appendInt(intrusion, "Tdesarmado", s.Tdesarmado);
    X::appendBool(intrusion, "RepetirNot", s.RepetirNot);
}

void ProjectXmlWriter::writeNamedAddresses(pugi::xml_node project) const
{
    pugi::xml_node imported = project.append_child("GroupAddresses");
    for (const NamedAddress& entry : state_.importedGroupAddresses)
        X::setAttribute(X::appendInt(imported, "GroupAddress", entry.address), "Name", entry.name);
    pugi::xml_node alarms = project.append_child("Alarms");
    for (const NamedAddress& alarm : state_.technicalAlarms)
        X::setAttribute(X::appendInt(alarms, "Alarm", alarm.address), "Name", alarm.name);
    pugi::xml_node presence = project.append_child("SimulacionPresencia");
    for (int address : state_.presenceSimulationAddresses)
        X::appendInt(presence, "GroupAddress", address);
}

void ProjectXmlWriter::writeImportedIcons(pugi::xml_node project) const
{
    // Name is the entry's name; the text is where the picture is loaded from.
    pugi::xml_node icons = project.append_child("ImportedIcons");
    for (const ImportedIcon& icon : state_.importedIcons)
        X::setAttribute(X::appendText(icons, "ImportedIcon", importedIconLocation(icon)), "Name", icon.path);
}

QString ProjectXmlWriter::importedIconLocation(const ImportedIcon& icon) const
{
    // The name itself when it leads to the picture from the folder the project is
    // written to (a pair imported beside the project stays relative); else the
    // full path the picture was loaded from (a folder import names the bare file).
    if (icon.hint.isEmpty())
        return icon.path;
    const QDir folder = QFileInfo(projectPath_).absoluteDir();
    const QString viaName = QString(icon.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool nameLeadsThere = !icon.path.isEmpty() && QDir::cleanPath(folder.absoluteFilePath(viaName)) ==
                                                            QDir::cleanPath(QFileInfo(icon.hint).absoluteFilePath());
    return nameLeadsThere ? icon.path : icon.hint;
}

void ProjectXmlWriter::writeLumiqSettings(pugi::xml_node project) const
{
    X::appendInt(project, "ShowClock", state_.statusBarMode);
    X::appendInt(project, "EnableChronos", state_.enableChronos);
}

void ProjectXmlWriter::writeFilter(pugi::xml_node project) const
{
    QString text;
    for (const QString& line : state_.busFilterLines)
        text += line + QStringLiteral("\r\n");
    X::appendText(project, "Filter", text);
}

void ProjectXmlWriter::writePolling(pugi::xml_node project) const
{
    pugi::xml_node polling = project.append_child("PollingOpcions");
    X::appendBool(polling, "InitialPolling", state_.initialPolling);
    X::appendText(polling, "TimeBetweenPolling", state_.pollingMinutes);
}
