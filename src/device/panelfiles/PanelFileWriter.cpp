/*
 * Builds each of the panel's runtime files whole in memory, as a PanelTextFile or a byte array,
 * and hands the bytes to save, which writes them synced or unsynced as commit_ says. The two
 * object lists share one path through writeListFile: it restarts the custom panel numbering,
 * answers the "actualizado" marker request, writes the header line, then calls a member-function
 * pointer that adds the records through ObjectRecordWriter. That record writer and this class
 * share the PlanPositions owned here, so picture sizes given to rememberPlanPictureSize serve both
 * lists. Every failure goes through fail, and nothing is saved for a file that fails; binary
 * tables, themes and default actions come from their own builders.
 */
#include "device/panelfiles/PanelFileWriter.h"

#include "core/CustomPanelObject.h"
#include "core/KnxAddress.h"
#include "core/NumberText.h"
#include "core/ProjectState.h"
#include "core/Windows1252.h"
#include "device/panelfiles/BinaryTableFiles.h"
#include "device/panelfiles/DefaultActionFile.h"
#include "device/panelfiles/DevicePaths.h"
#include "device/panelfiles/ObjectRecordWriter.h"
#include "device/panelfiles/PanelTextFile.h"
#include "device/panelfiles/PlanPositions.h"
#include "device/panelfiles/ThemesJson.h"
#include "i18n/Translation.h"

#include <QFileInfo>

#include <limits>

// Members are built in declaration order, so positions_ exists before records_ takes a reference
// to it, and records_ is destroyed first; swapping their declarations would hand the record writer
// a reference to an unbuilt object.
PanelFileWriter::PanelFileWriter(const ProjectState& state, Commit commit)
    : state_(state),
      commit_(commit),
      positions_(std::make_unique<PlanPositions>(state)),
      records_(std::make_unique<ObjectRecordWriter>(state, *positions_))
{
}

// Defaulted here, where PlanPositions and ObjectRecordWriter are complete types, because the
// unique_ptr members need them to delete their objects.
PanelFileWriter::~PanelFileWriter() = default;

void PanelFileWriter::rememberPlanPictureSize(const QString& resolvedPath, QSize size)
{
    // Stored in the PlanPositions that records_ also reads, so object records written later in
    // this transfer use this size instead of decoding the picture again.
    positions_->remember(resolvedPath, size);
}

bool PanelFileWriter::save(const QString& path, const QByteArray& bytes, QString* errorMessage) const
{
    // Without syncing, the file is only trustworthy after the caller's PanelTextFile::syncFiles
    // pass.
    if (commit_ == Commit::CallerSyncs)
        return PanelTextFile::saveBytesUnsynced(path, bytes, errorMessage);
    return PanelTextFile::saveBytes(path, bytes, errorMessage);
}

bool PanelFileWriter::fail(const QString& path, const QString& reason, QString* errorMessage) const
{
    // With a null errorMessage only false comes back. The message names just the file name, not
    // the full path, as in: No se puede crear el archivo "Instal.dat": reason.
    if (errorMessage)
        *errorMessage = translate(QStringLiteral("No se puede crear el archivo")) + QStringLiteral(" \"") +
                        QFileInfo(path).fileName() + QStringLiteral("\": ") + reason;
    return false;
}

// ---------------------------------------------------------------- object lists

bool PanelFileWriter::writeMarkerIfAsked(const QString& path, bool* handled, QString* errorMessage)
{
    *handled = QFileInfo(path).fileName() == QLatin1String("actualizado");
    // *handled is set before this return, so the caller can tell "not the marker" (true, nothing
    // written) from a marker that was written or failed.
    if (!*handled)
        return true;
    PanelTextFile file;
    file.line(kUpdateMarkerLine);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeHeader(PanelTextFile& file, const QString& path, QString* errorMessage)
{
    const int address = state_.deviceIndividualAddress;
    // The individual address must fit 16 bits; 4353, for example, gives the line "KNX:4353", while
    // -1 or 70000 fails before anything is written.
    if (address < 0 || address > 0xFFFF)
        return fail(path,
                    translate(QStringLiteral("la dirección individual del panel no es válida")) +
                        QStringLiteral(" (") + QString::number(address) + QLatin1Char(')'),
                    errorMessage);
    file.line("KNX:" + PanelTextFile::decimal(address));
    return true;
}

bool PanelFileWriter::writeObjectList(const QString& path, QString* errorMessage)
{
    return writeListFile(path, &PanelFileWriter::writeAllRecords, errorMessage);
}

bool PanelFileWriter::writeObjectListByRoom(const QString& path, QString* errorMessage)
{
    return writeListFile(path, &PanelFileWriter::writeRecordsByRoom, errorMessage);
}

bool PanelFileWriter::writeListFile(const QString& path, RecordWriter records, QString* errorMessage)
{
    // Resets the panel counter for every list file, because one writer writes both lists and each
    // numbers its custom panels from 0.
    records_->startFile();
    bool marker = false;
    // The marker check comes before the header, so an "actualizado" path gets its marker even when
    // the individual address would be refused.
    const bool markerWritten = writeMarkerIfAsked(path, &marker, errorMessage);
    if (marker)
        return markerWritten;

    PanelTextFile file;
    if (!writeHeader(file, path, errorMessage))
        return false;
    QString reason;
    // Calls writeAllRecords or writeRecordsByRoom on this object; the reason they fill is wrapped
    // by fail with the file name.
    if (!(this->*records)(file, &reason))
        return fail(path, reason, errorMessage);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeAllRecords(PanelTextFile& file, QString* reason)
{
    // Objects go in list order; the first object that cannot be written stops the loop, and
    // writeListFile then saves nothing.
    for (int i = 0; i < int(state_.objects.size()); ++i)
        if (!records_->writeObjectRecords(file, i, reason))
            return false;
    return true;
}

bool PanelFileWriter::writeRecordsByRoom(PanelTextFile& file, QString* reason)
{
    // Plans are counted by planImagePaths, so an object whose planIndex matches no plan index in
    // that range is not written to this file.
    for (int plan = 0; plan < int(state_.planImagePaths.size()); ++plan) {
        bool opened = false;
        for (int i = 0; i < int(state_.objects.size()); ++i) {
            if (state_.objects[std::size_t(i)]->planIndex != plan)
                continue;
            // The block header is written only once an object on the plan turns up, so a plan
            // without objects gets no block at all.
            if (!opened) {
                // A plan without an entry in planNames gets an empty name, giving a header such as
                // "3.".
                const QString name = plan < int(state_.planNames.size()) ? state_.planNames[std::size_t(plan)]
                                                                          : QString();
                // Plans are numbered from 1: plan 0 named "Salón" gives the line "1.Salón" in
                // UTF-8, folded onto one line by singleLine.
                file.line(PanelTextFile::decimal(plan + 1) + '.' + PanelTextFile::singleLine(name).toUtf8());
                file.line("{");
                opened = true;
            }
            if (!records_->writeObjectRecords(file, i, reason))
                return false;
        }
        if (opened)
            file.line("}");
    }
    return true;
}

// ---------------------------------------------------------------- small settings files

bool PanelFileWriter::writeForceRooms(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.line("Force Rooms");
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeCustomPanelPictures(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const std::unique_ptr<PlanObject>& object : state_.objects)
        if (auto* panel = dynamic_cast<const CustomPanelObject*>(object.get()))
            file.line(Windows1252::encode(PanelTextFile::singleLine(DevicePaths::panelPictureName(panel->ImageBG))));
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeTechnicalAlarms(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const NamedAddress& alarm : state_.technicalAlarms) {
        // The panel splits each line at ":"; a ":" in the name would shift the address.
        QString name = PanelTextFile::singleLine(alarm.name);
        // Each colon becomes a space, so "Fuga: agua" with address 2305 is written as "Fuga
        // agua:2305".
        name.replace(QLatin1Char(':'), QLatin1Char(' '));
        file.line(Windows1252::encode(name) + ':' + PanelTextFile::decimal(alarm.address));
    }
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writePresenceSimulation(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const int address : state_.presenceSimulationAddresses)
        file.number(address);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeBusFilter(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const QString& line : state_.busFilterLines) {
        // Blank or whitespace-only lines are skipped before parsing.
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

bool PanelFileWriter::writeIntrusionSettings(const QString& path, QString* errorMessage)
{
    const ProjectState::IntrusionSettings& s = state_.intrusionSettings;
    PanelTextFile file;
    // The file is seven number lines in fixed order: these six values, then the repeat flag as 1
    // or 0.
    for (const int value : {s.Accionamiento, s.Notificacion, s.Disparo, s.Activacion, s.Tarmado, s.Tdesarmado})
        file.number(value);
    file.number(s.RepetirNot ? 1 : 0);
    return save(path, file.bytes(), errorMessage);
}

// ---------------------------------------------------------------- date, version and polling

bool PanelFileWriter::writeDateTime(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    for (const int address : {state_.timeActuationAddress, state_.timeNotificationAddress,
                              state_.dateActuationAddress, state_.dateNotificationAddress})
        file.number(address);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeVersionUpdate(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.line(Windows1252::encode(PanelTextFile::singleLine(state_.projectFormatVersion)));
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeTimerPolling(const QString& path, QString* errorMessage)
{
    // strictToInt gives no value for text that is not a whole integer, which is refused below.
    const std::optional<int> minutes = strictToInt(state_.pollingMinutes);
    // Multiplying in qint64 keeps the product from overflowing int: 40000000 minutes gives
    // 2400000000 seconds, which the next test refuses with the same message as non-numeric text.
    const qint64 seconds = minutes ? qint64(*minutes) * 60 : 0;
    if (!minutes || seconds > std::numeric_limits<int>::max())
        return fail(path,
                    translate(QStringLiteral("los minutos entre sondeos no son un número entero")) +
                        QStringLiteral(" (\"") + state_.pollingMinutes + QStringLiteral("\")"),
                    errorMessage);
    // A period of 0 seconds or below would have the panel poll the bus without pause.
    if (*minutes <= 0)
        return fail(path,
                    translate(QStringLiteral("los minutos entre sondeos deben ser mayores de 0")) +
                        QStringLiteral(" (\"") + state_.pollingMinutes + QStringLiteral("\")"),
                    errorMessage);
    PanelTextFile file;
    // Line one is the initial-polling flag, line two the period in seconds: 5 minutes with initial
    // polling gives "1" then "300".
    file.line(state_.initialPolling ? "1" : "0");
    file.number(seconds);
    return save(path, file.bytes(), errorMessage);
}

// ---------------------------------------------------------------- binary tables

bool PanelFileWriter::writeMultipleAssociations(const QString& path, QString* errorMessage)
{
    QString reason;
    // A builder that cannot make its table gives no value and a reason, which fail wraps with the
    // file name.
    const std::optional<QByteArray> bytes = BinaryTableFiles::multipleAssociations(state_, &reason);
    if (!bytes)
        return fail(path, reason, errorMessage);
    return save(path, *bytes, errorMessage);
}

bool PanelFileWriter::writeScenesHidden(const QString& path, QString* errorMessage)
{
    // These two tables are written as their builders return them, with no failure case at this
    // level.
    return save(path, BinaryTableFiles::scenesHidden(state_), errorMessage);
}

bool PanelFileWriter::writeTimingsHidden(const QString& path, QString* errorMessage)
{
    return save(path, BinaryTableFiles::timingsHidden(state_), errorMessage);
}

bool PanelFileWriter::writeGates(const QString& path, QString* errorMessage)
{
    QString reason;
    const std::optional<QByteArray> bytes = BinaryTableFiles::gates(state_, &reason);
    if (!bytes)
        return fail(path, reason, errorMessage);
    return save(path, *bytes, errorMessage);
}

// ---------------------------------------------------------------- Lumiq files

bool PanelFileWriter::writeThemesJson(const QString& path, QString* errorMessage)
{
    return save(path, ThemesJson::build(state_.themes), errorMessage);
}

bool PanelFileWriter::writeSuperUser(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    // The code is appended without a line end, so the file holds just the code's bytes.
    file.append(Windows1252::encode(PanelTextFile::singleLine(state_.adminCode)));  // no line end
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeChangeThemeAddress(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.number(state_.changeThemeAddress);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeStandbyAddress(const QString& path, QString* errorMessage)
{
    PanelTextFile file;
    file.number(state_.standbyAddress);
    return save(path, file.bytes(), errorMessage);
}

bool PanelFileWriter::writeDefaultActions(const QString& path, QString* errorMessage)
{
    return save(path, DefaultActionFile::build(state_), errorMessage);
}
