#pragma once

#include "core/PlanObject.h"
#include "core/ProjectScript.h"
#include "core/Theme.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A name imported from an ETS export, or a technical alarm: a text and a group address.
struct NamedAddress {
    QString name;
    int address = 0;
    bool operator==(const NamedAddress&) const = default;
};

// One imported icon picture; importedIcons holds pairs (even index off, odd index on).
struct ImportedIcon {
    QString path;     // relative to the project folder (pair import) or a bare file name (folder import)
    QImage picture;   // the loaded picture, shown in the main window's imported-icon palette
    QString hint = {};  // full path of the picture file as loaded this run; empty: resolve `path`
};

// The program-wide project state: everything the project file stores and the
// device export reads. One instance is owned by the application and handed to
// every window; tests build their own. A fresh instance is the state as it stands
// once the main window has been constructed (tables cleared, 100 plan entries,
// grid step 10), except for the default themes, which the project file loads.
struct ProjectState {
    static constexpr int kPlanCount = 100;
    static constexpr int kLogicGateRecords = 100;
    static constexpr int kLogicGateRecordSize = 186;
    static constexpr int kTimingRecords = 64;
    static constexpr int kTimingRecordSize = 4104;
    static constexpr int kMacroRecords = 32;
    static constexpr int kMacroRecordSize = 353;

    using LogicGateTableBytes = std::array<std::uint8_t, kLogicGateRecords * kLogicGateRecordSize>;
    using TimingTableBytes = std::array<std::uint8_t, kTimingRecords * kTimingRecordSize>;
    using MacroTableBytes = std::array<std::uint8_t, kMacroRecords * kMacroRecordSize>;

    ProjectState();
    ProjectState(const ProjectState&) = delete;
    ProjectState& operator=(const ProjectState&) = delete;
    // Moving is what replaceProjectDataFrom() is built on; copying stays forbidden.
    ProjectState(ProjectState&&) = default;
    ProjectState& operator=(ProjectState&&) = default;

    // Takes over every project value of `fresh` (a project file just read into a
    // new state), keeping what belongs to this run rather than to a project (the
    // start-up arguments and the start-up advice setting). The object keeps its
    // identity, so windows holding a reference to it stay valid.
    void replaceProjectDataFrom(ProjectState&& fresh);

    // Whether the project changed since it was made, opened or saved. The state
    // is the flag's only writer, so every change goes through markModified().
    bool isModified() const { return projectModified_; }
    void markModified() { projectModified_ = true; }
    void clearModified() { projectModified_ = false; }

    // --- scalars ---
    bool startupProjectGiven = false;
    bool startupProjectZipped = false;  // the file being opened begins with "PK"
    QString startupProjectPath;
    int currentFormatProject = 1;  // a project made in this run counts as current format
    QString projectFormatVersion = QStringLiteral("v1.3.3");
    QString deviceIp = QStringLiteral("192.168.1.6");  // the panel's address (Local_IP)
    QString locationName;
    double latitude = 0.0;
    double longitude = 0.0;
    QString projectFilePath;  // empty while never saved or opened
    int showAdviceOnStartup = 1;
    int lumiqProject = 0;
    bool yatuProject = false;
    bool roomsMode = false;
    int selectedObject = -1;
    int selectedPanelElement = -1;
    int statusBarMode = 2;  // Lumiq status bar: 0 clock, 1 thermostat, 2 alternating
    int enableChronos = 0;
    struct IntrusionSettings {
        int Accionamiento = 0;
        int Notificacion = 0;
        int Disparo = 0;
        int Activacion = 0;
        int Tarmado = 30;     // arming time, seconds
        int Tdesarmado = 20;  // disarming time, seconds
        bool RepetirNot = false;
        bool operator==(const IntrusionSettings&) const = default;
    } intrusionSettings;
    int gridSize = 10;
    bool gridEnabled = false;
    bool screenSaverEnabled = false;
    int deviceIndividualAddress = 254;  // 0.0.254
    int currentTheme = 0;
    int debugObjectCount = 0;

    // --- values the windows show and edit but the project file and the panel files read ---
    QString adminCode;                 // administrator code (Admin_Password): digits only, at most four
    int changeThemeAddress = 0;        // remote theme-change group address (Change_Theme_Address)
    int standbyAddress = 0;            // stand-by brightness group address (Standby_Brightness)
    int timeActuationAddress = 0;      // date-and-time window: time actuation
    int dateActuationAddress = 0;      // date actuation
    int timeNotificationAddress = 0;   // time notification
    int dateNotificationAddress = 0;   // date notification
    QStringList swipeUpActions;        // default actions of a swipe up, one command line each
    QStringList swipeDownActions;      // default actions of a swipe down
    QStringList busFilterLines;        // bus filter, one group-address text per line
    bool initialPolling = true;        // "Enable initial polling"
    QString pollingMinutes = QStringLiteral("1");  // minutes between pollings, as typed

    // Folder inside the private scratch folder where the last opened project
    // archive was unpacked (its plan pictures live there); empty otherwise.
    QString archiveFolder;

    // --- lists ---
    std::vector<std::unique_ptr<PlanObject>> objects;  // every plan object, in drawing order
    std::vector<QString> planImagePaths;           // 100 entries; relative to the project folder, empty = none
    std::vector<QString> planNames;                // 100 entries
    std::vector<QString> screenSaverImages;
    std::vector<int> presenceSimulationAddresses;
    std::vector<NamedAddress> importedGroupAddresses;
    std::vector<NamedAddress> technicalAlarms;
    std::vector<ImportedIcon> importedIcons;
    std::vector<ProjectScript> Scripts;
    std::vector<Theme> themes;  // always three

    // --- fixed tables (raw bytes; typed views live beside the code that reads them) ---
    LogicGateTableBytes logicGateTable;
    TimingTableBytes timingTable;
    MacroTableBytes macroTable;

    // Every logic-gate record: gate type 0, inputs index 1, zero elsewhere.
    void resetLogicGateTable();
    // Every byte 0xFF: all timing records free.
    void clearTimingTable() { timingTable.fill(0xFF); }
    // Every byte 0xFF: all macro records free.
    void clearMacroTable() { macroTable.fill(0xFF); }

    // Checks the invariants every writer keeps; used by tests and debug checks.
    bool invariantsHold() const;

private:
    bool projectModified_ = false;
};
