#include "device/ModuloFTP.h"

#include "core/Global.h"
#include "core/ObjetoConfigurador.h"
#include "core/ProjectState.h"
#include "core/Windows1252.h"
#include "device/BinaryTableFiles.h"
#include "device/DefaultActionFile.h"
#include "device/DevicePaths.h"
#include "device/ObjectRecordWriter.h"
#include "device/PanelTextFile.h"
#include "device/PlanPositions.h"
#include "device/ThemesJson.h"
#include "i18n/Translation.h"

#include <QFileInfo>

#include <limits>

ModuloFTP::ModuloFTP(const ProjectState& state, Commit commit)
    : m_state(state),
      m_commit(commit),
      m_positions(std::make_unique<PlanPositions>(state)),
      m_records(std::make_unique<ObjectRecordWriter>(state, *m_positions))
{
}

ModuloFTP::~ModuloFTP() = default;

void ModuloFTP::rememberPlanPictureSize(const QString& resolvedPath, QSize size)
{
    m_positions->remember(resolvedPath, size);
}

bool ModuloFTP::save(const QString& path, const QByteArray& bytes, QString* errorMessage) const
{
    if (m_commit == Commit::CallerSyncs)
        return PanelTextFile::saveBytesUnsynced(path, bytes, errorMessage);
    return PanelTextFile::saveBytes(path, bytes, errorMessage);
}

bool ModuloFTP::fail(const QString& path, const QString& reason, QString* errorMessage) const
{
    if (errorMessage)
        *errorMessage = translate(QStringLiteral("No se puede crear el archivo")) + QStringLiteral(" \"") +
                        QFileInfo(path).fileName() + QStringLiteral("\": ") + reason;
    return false;
}

// ---------------------------------------------------------------- object lists

bool ModuloFTP::writeMarkerIfAsked(const QString& path, bool* handled, QString* errorMessage)
{
    *handled = QFileInfo(path).fileName() == QLatin1String("actualizado");
    if (!*handled)
        return true;
    PanelTextFile file;
    file.line(kUpdateMarkerLine);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeHeader(PanelTextFile& file, const QString& path, QString* errorMessage)
{
    const int address = m_state.deviceIndividualAddress;
    if (address < 0 || address > 0xFFFF)
        return fail(path,
                    translate(QStringLiteral("la dirección individual del panel no es válida")) +
                        QStringLiteral(" (") + QString::number(address) + QLatin1Char(')'),
                    errorMessage);
    file.line("KNX:" + PanelTextFile::decimal(address));
    return true;
}

bool ModuloFTP::writeInstalDat(const QString& path, QString* errorMessage)
{
    return writeObjectList(path, &ModuloFTP::writeAllRecords, errorMessage);
}

bool ModuloFTP::writeInstalRoomsDat(const QString& path, QString* errorMessage)
{
    return writeObjectList(path, &ModuloFTP::writeRecordsByRoom, errorMessage);
}

bool ModuloFTP::writeObjectList(const QString& path, RecordWriter records, QString* errorMessage)
{
    m_records->startFile();
    bool marker = false;
    const bool markerWritten = writeMarkerIfAsked(path, &marker, errorMessage);
    if (marker)
        return markerWritten;

    PanelTextFile file;
    if (!writeHeader(file, path, errorMessage))
        return false;
    QString reason;
    if (!(this->*records)(file, &reason))
        return fail(path, reason, errorMessage);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeAllRecords(PanelTextFile& file, QString* reason)
{
    for (int i = 0; i < int(m_state.objects.size()); ++i)
        if (!m_records->writeObjectRecords(file, i, reason))
            return false;
    return true;
}

bool ModuloFTP::writeRecordsByRoom(PanelTextFile& file, QString* reason)
{
    for (int plan = 0; plan < int(m_state.planImagePaths.size()); ++plan) {
        bool opened = false;
        for (int i = 0; i < int(m_state.objects.size()); ++i) {
            if (m_state.objects[std::size_t(i)]->planIndex != plan)
                continue;
            if (!opened) {
                const QString name = plan < int(m_state.planNames.size()) ? m_state.planNames[std::size_t(plan)]
                                                                          : QString();
                file.line(PanelTextFile::decimal(plan + 1) + '.' + PanelTextFile::singleLine(name).toUtf8());
                file.line("{");
                opened = true;
            }
            if (!m_records->writeObjectRecords(file, i, reason))
                return false;
        }
        if (opened)
            file.line("}");
    }
    return true;
}

// ---------------------------------------------------------------- small settings files

bool ModuloFTP::writeForceRooms(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.line("Force Rooms");
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writePlanosConfigurador(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const std::unique_ptr<Objeto>& object : m_state.objects)
        if (auto* panel = dynamic_cast<const ObjetoConfigurador*>(object.get()))
            file.line(Windows1252::encode(PanelTextFile::singleLine(DevicePaths::panelPictureName(panel->ImageBG))));
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeAlarmas(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const NamedAddress& alarm : m_state.technicalAlarms) {
        // The panel splits each line at ":"; a ":" in the name would shift the address.
        QString name = PanelTextFile::singleLine(alarm.name);
        name.replace(QLatin1Char(':'), QLatin1Char(' '));
        file.line(Windows1252::encode(name) + ':' + PanelTextFile::decimal(alarm.address));
    }
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeSimulacionPresencia(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const int address : m_state.presenceSimulationAddresses)
        file.number(address);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeFiltrado(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const QString& line : m_state.busFilterLines) {
        if (line.trimmed().isEmpty())
            continue;
        const int address = parseGroupAddress(line);
        if (address == 0)
            continue;  // the empty address filters nothing
        // An error value would reach the panel as an address (-2 as 31/7/254).
        if (address < 0)
            return fail(path,
                        translate(QStringLiteral("la línea \"%1\" del filtro de bus no es una dirección de grupo"))
                            .arg(line),
                        errorMessage);
        file.number(address);
    }
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeIntrusionKNX(const QString& path, QString* errorMessage)
{
    const ProjectState::IntrusionSettings& s = m_state.intrusionSettings;
    PanelTextFile file;
    for (const int value : {s.Accionamiento, s.Notificacion, s.Disparo, s.Activacion, s.Tarmado, s.Tdesarmado})
        file.number(value);
    file.number(s.RepetirNot ? 1 : 0);
    return save(path, file.bytes(), errorMessage);
}

// ---------------------------------------------------------------- date, version and polling

bool ModuloFTP::writeDateTime(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const int address : {m_state.timeActuationAddress, m_state.timeNotificationAddress,
                              m_state.dateActuationAddress, m_state.dateNotificationAddress})
        file.number(address);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeVersionUpdate(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.line(Windows1252::encode(PanelTextFile::singleLine(m_state.projectFormatVersion)));
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeTimerPolling(const QString& path, QString* errorMessage)
{
    const std::optional<int> minutes = strictToInt(m_state.pollingMinutes);
    const qint64 seconds = minutes ? qint64(*minutes) * 60 : 0;
    if (!minutes || seconds > std::numeric_limits<int>::max())
        return fail(path,
                    translate(QStringLiteral("los minutos entre sondeos no son un número entero")) +
                        QStringLiteral(" (\"") + m_state.pollingMinutes + QStringLiteral("\")"),
                    errorMessage);
    // A period of 0 seconds or below would have the panel poll the bus without pause.
    if (*minutes <= 0)
        return fail(path,
                    translate(QStringLiteral("los minutos entre sondeos deben ser mayores de 0")) +
                        QStringLiteral(" (\"") + m_state.pollingMinutes + QStringLiteral("\")"),
                    errorMessage);
    PanelTextFile file;
    file.line(m_state.initialPolling ? "1" : "0");
    file.number(seconds);
    return save(path, file.bytes(), errorMessage);
}

// ---------------------------------------------------------------- binary tables

bool ModuloFTP::writeMultipleAssociations(const QString& path, QString* errorMessage)
{
    QString reason;
    const std::optional<QByteArray> bytes = BinaryTableFiles::multipleAssociations(m_state, &reason);
    if (!bytes)
        return fail(path, reason, errorMessage);
    return save(path, *bytes, errorMessage);
}

bool ModuloFTP::writeScenesHidden(const QString& path, QString* errorMessage)
{
    return save(path, BinaryTableFiles::scenesHidden(m_state), errorMessage);
}

bool ModuloFTP::writeTemposHidden(const QString& path, QString* errorMessage)
{
    return save(path, BinaryTableFiles::temposHidden(m_state), errorMessage);
}

bool ModuloFTP::writeGates(const QString& path, QString* errorMessage)
{
    QString reason;
    const std::optional<QByteArray> bytes = BinaryTableFiles::gates(m_state, &reason);
    if (!bytes)
        return fail(path, reason, errorMessage);
    return save(path, *bytes, errorMessage);
}

// ---------------------------------------------------------------- Lumiq files

bool ModuloFTP::writeThemesJson(const QString& path, QString* errorMessage)
{
    return save(path, ThemesJson::build(m_state.themes), errorMessage);
}

bool ModuloFTP::writeSuperUser(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.append(Windows1252::encode(PanelTextFile::singleLine(m_state.adminCode)));  // no line end
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeChangeThemeAddress(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.number(m_state.changeThemeAddress);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeDirStandby(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.number(m_state.standbyAddress);
    return save(path, file.bytes(), errorMessage);
}

bool ModuloFTP::writeAccionDefecto(const QString& path, QString* errorMessage)
{
    return save(path, DefaultActionFile::build(m_state), errorMessage);
}
