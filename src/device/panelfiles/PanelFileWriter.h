#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

struct ProjectState;
class ObjectRecordWriter;
class PanelTextFile;
class PlanPositions;

// Writes the panel's runtime files: one method per file the panel reads. Each
// method takes the full path of its file, builds the whole file in memory and
// replaces the file only once it is complete. Each answers false with a
// message naming the file (or the object, picture or value at fault) when the
// file cannot be made; nothing is then written. The writer reads the project
// state and never changes it; make one for the length of a transfer.
class PanelFileWriter {
public:
    // How a written file reaches the disk.
    enum class Commit {
        Synced,       // each file waits for the disk before its writer returns
        CallerSyncs,  // written and renamed into place without waiting; the caller flushes its files
                      // all at once after the last (PanelTextFile::syncFiles) before trusting them
    };

    explicit PanelFileWriter(const ProjectState& state, Commit commit = Commit::Synced);
    ~PanelFileWriter();
    PanelFileWriter(const PanelFileWriter&) = delete;
    PanelFileWriter& operator=(const PanelFileWriter&) = delete;

    // The size of a plan picture the caller has decoded already, so that the
    // object lists need not decode it again (path as DevicePaths::resolve gives it).
    void rememberPlanPictureSize(const QString& resolvedPath, QSize size);

    // --- object lists ---
    // "Instal.dat": "KNX:<individual address>", then the records of every
    // object in list order. A path whose file name is "actualizado" gets the
    // update marker line instead.
    bool writeObjectList(const QString& path, QString* errorMessage = nullptr);
    // "InstalRooms.dat": the same records grouped by room: "<n>.<name>", "{", records, "}".
    bool writeObjectListByRoom(const QString& path, QString* errorMessage = nullptr);

    // --- small settings files ---
    // "ForceRooms.dat": the rooms-mode switch.
    bool writeForceRooms(const QString& path, QString* errorMessage = nullptr);
    // "PlanosConfigurador.dat": the picture names of the custom panels.
    bool writeCustomPanelPictures(const QString& path, QString* errorMessage = nullptr);
    // "Alarmas.dat": the technical alarms, "<name>:<address>".
    bool writeTechnicalAlarms(const QString& path, QString* errorMessage = nullptr);
    // "SimulacionPresencia.dat": the presence-simulation addresses.
    bool writePresenceSimulation(const QString& path, QString* errorMessage = nullptr);
    // "filtrado.dat": the bus filter's group addresses.
    bool writeBusFilter(const QString& path, QString* errorMessage = nullptr);
    // "IntrusionKNX.dat": the intrusion addresses and the repeat flag.
    bool writeIntrusionSettings(const QString& path, QString* errorMessage = nullptr);

    // --- date, version and polling ---
    // "date_time.dat": the date and time addresses.
    bool writeDateTime(const QString& path, QString* errorMessage = nullptr);
    // "version_update": the project format version.
    bool writeVersionUpdate(const QString& path, QString* errorMessage = nullptr);
    // "TimerPolling.txt": the initial-polling flag and the polling period in seconds.
    bool writeTimerPolling(const QString& path, QString* errorMessage = nullptr);

    // --- binary tables ---
    // "multiple_associations": the extra address lists of the objects.
    bool writeMultipleAssociations(const QString& path, QString* errorMessage = nullptr);
    // "scenes_hidden.data": the macro table.
    bool writeScenesHidden(const QString& path, QString* errorMessage = nullptr);
    // "tempos_hidden.data": the timing table in the panel's layout.
    bool writeTimingsHidden(const QString& path, QString* errorMessage = nullptr);
    // "Gates.dat": the logic-gate table.
    bool writeGates(const QString& path, QString* errorMessage = nullptr);

    // --- Lumiq files ---
    // "themes_custom.json": the themes.
    bool writeThemesJson(const QString& path, QString* errorMessage = nullptr);
    // "super_user.dat": the administrator code.
    bool writeSuperUser(const QString& path, QString* errorMessage = nullptr);
    // "change_theme_address.dat": the theme-change address.
    bool writeChangeThemeAddress(const QString& path, QString* errorMessage = nullptr);
    // "dir_standby.dat": the stand-by address.
    bool writeStandbyAddress(const QString& path, QString* errorMessage = nullptr);
    // "accion_defecto.dat": the swipe actions and the macros they run.
    bool writeDefaultActions(const QString& path, QString* errorMessage = nullptr);

    // The update marker's only line.
    static constexpr const char* kUpdateMarkerLine = "Fichero para indicar actualizacion";

private:
    // Adds the object records to an object list; false with the reason when one cannot be written.
    using RecordWriter = bool (PanelFileWriter::*)(PanelTextFile& file, QString* reason);

    // An object list: the update marker when that is the file asked for, else
    // the header line and the records `records` adds.
    bool writeListFile(const QString& path, RecordWriter records, QString* errorMessage);
    bool writeAllRecords(PanelTextFile& file, QString* reason);
    bool writeRecordsByRoom(PanelTextFile& file, QString* reason);
    bool writeMarkerIfAsked(const QString& path, bool* handled, QString* errorMessage);
    bool writeHeader(PanelTextFile& file, const QString& path, QString* errorMessage);
    bool fail(const QString& path, const QString& reason, QString* errorMessage) const;
    // Replaces the file with the bytes as commit_ says.
    bool save(const QString& path, const QByteArray& bytes, QString* errorMessage) const;

    const ProjectState& state_;
    const Commit commit_;
    std::unique_ptr<PlanPositions> positions_;
    std::unique_ptr<ObjectRecordWriter> records_;
};
