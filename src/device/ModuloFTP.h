#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

struct ProjectState;
class ObjectRecordWriter;
class PanelTextFile;
class PlanPositions;

// The device-file module: one method per file the panel reads. Each method
// takes the full path of its file, builds the whole file in memory and
// replaces the file only once it is complete. Each answers false with a
// message naming the file (or the object, picture or value at fault) when the
// file cannot be made; nothing is then written. The module reads the project
// state and never changes it; make one for the length of a transfer.
class ModuloFTP {
public:
    // How a written file reaches the disk.
    enum class Commit {
        Synced,       // each file waits for the disk before its writer returns
        CallerSyncs,  // written and renamed into place without waiting; the caller flushes its files
                      // all at once after the last (PanelTextFile::syncFiles) before trusting them
    };

    explicit ModuloFTP(const ProjectState& state, Commit commit = Commit::Synced);
    ~ModuloFTP();
    ModuloFTP(const ModuloFTP&) = delete;
    ModuloFTP& operator=(const ModuloFTP&) = delete;

    // The size of a plan picture the caller has decoded already, so that the
    // object lists need not decode it again (path as DevicePaths::resolve gives it).
    void rememberPlanPictureSize(const QString& resolvedPath, QSize size);

    // --- object lists ---
    // "Instal.dat": "KNX:<individual address>", then the records of every
    // object in list order. A path whose file name is "actualizado" gets the
    // update marker line instead.
    bool writeInstalDat(const QString& path, QString* errorMessage = nullptr);
    // "InstalRooms.dat": the same records grouped by room: "<n>.<name>", "{", records, "}".
    bool writeInstalRoomsDat(const QString& path, QString* errorMessage = nullptr);

    // --- small settings files ---
    bool writeForceRooms(const QString& path, QString* errorMessage = nullptr);
    bool writePlanosConfigurador(const QString& path, QString* errorMessage = nullptr);
    bool writeAlarmas(const QString& path, QString* errorMessage = nullptr);
    bool writeSimulacionPresencia(const QString& path, QString* errorMessage = nullptr);
    bool writeFiltrado(const QString& path, QString* errorMessage = nullptr);
    bool writeIntrusionKNX(const QString& path, QString* errorMessage = nullptr);

    // --- date, version and polling ---
    bool writeDateTime(const QString& path, QString* errorMessage = nullptr);
    bool writeVersionUpdate(const QString& path, QString* errorMessage = nullptr);
    bool writeTimerPolling(const QString& path, QString* errorMessage = nullptr);

    // --- binary tables ---
    bool writeMultipleAssociations(const QString& path, QString* errorMessage = nullptr);
    bool writeScenesHidden(const QString& path, QString* errorMessage = nullptr);
    bool writeTemposHidden(const QString& path, QString* errorMessage = nullptr);
    bool writeGates(const QString& path, QString* errorMessage = nullptr);

    // --- Lumiq files ---
    bool writeThemesJson(const QString& path, QString* errorMessage = nullptr);
    bool writeSuperUser(const QString& path, QString* errorMessage = nullptr);
    bool writeChangeThemeAddress(const QString& path, QString* errorMessage = nullptr);
    bool writeDirStandby(const QString& path, QString* errorMessage = nullptr);
    bool writeAccionDefecto(const QString& path, QString* errorMessage = nullptr);

    // The update marker's only line.
    static constexpr const char* kUpdateMarkerLine = "Fichero para indicar actualizacion";

private:
    // Adds the object records to an object list; false with the reason when one cannot be written.
    using RecordWriter = bool (ModuloFTP::*)(PanelTextFile& file, QString* reason);

    // An object list: the update marker when that is the file asked for, else
    // the header line and the records `records` adds.
    bool writeObjectList(const QString& path, RecordWriter records, QString* errorMessage);
    bool writeAllRecords(PanelTextFile& file, QString* reason);
    bool writeRecordsByRoom(PanelTextFile& file, QString* reason);
    bool writeMarkerIfAsked(const QString& path, bool* handled, QString* errorMessage);
    bool writeHeader(PanelTextFile& file, const QString& path, QString* errorMessage);
    bool fail(const QString& path, const QString& reason, QString* errorMessage) const;
    // Replaces the file with the bytes as m_commit says.
    bool save(const QString& path, const QByteArray& bytes, QString* errorMessage) const;

    const ProjectState& m_state;
    const Commit m_commit;
    std::unique_ptr<PlanPositions> m_positions;
    std::unique_ptr<ObjectRecordWriter> m_records;
};
