#pragma once

#include "core/AstronomicalClock.h"
#include "core/RuleOutcome.h"
#include "functions/TimingCalendarModel.h"
#include "functions/TimingSelection.h"

#include <QString>
#include <QTime>
#include <QTimeZone>
#include <vector>

struct ProjectState;

// The rules of the timings window over the project's timing table: the tree of
// timings, the macro choice of a new timing, the selected timing's enabled flag and
// its event commands, and the month calendar. Everything shown is read from the
// tables when asked for, so the window never shows a table that has changed since.
// Each command that changes saved data marks the project modified; a refused
// command changes nothing and says why.
class TimingsController {
public:
    // A timing in the tree: the name of the macro it runs, and whether it is enabled.
    struct Entry {
        QString name;
        bool enabled = false;
    };
    // A macro offered for a new timing; a deleted one is shown but cannot be chosen.
    struct Scene {
        QString name;
        bool choosable = true;
    };

    // The twelve event commands, numbered as their labels.
    static constexpr int kEventCommands = 12;

    explicit TimingsController(ProjectState& state, TimingCalendarModel::Today today = &QDate::currentDate,
                               QTimeZone zone = QTimeZone::systemTimeZone());

    // The tables were changed from elsewhere (a project opened or made, the macro
    // editor, the purge after a dump): the selection follows its timing where the
    // records moved, and is dropped when its timing is gone or cannot be told apart.
    void reload();

    // "Temporizaciones(" + the number of timings + ")".
    QString rootText() const;
    // The used timings in table order, at most 63; entry i is record i.
    std::vector<Entry> entries() const;
    // The macros that a new timing may run, by record index.
    std::vector<Scene> scenes() const;
    // "Geolocalización actual: " and the project's place.
    QString locationText() const;

    // The selected timing's record index, -1 for none (and while the table has
    // changed since it was last looked at, until reload()).
    int selected() const;
    // Selects record `index`; anything but a listed timing selects nothing.
    void select(int index);
    bool hasSelection() const { return selected() >= 0; }
    bool selectedEnabled() const;

    // "Añadir temporización": refused at 63 timings; otherwise the macro choice opens.
    RuleOutcome requestAdd() const;
    // The macro choice: a timing of macro `line`, placed after the others (not selected).
    RuleOutcome chooseScene(int line);
    // "Eliminar temporización" of the timing at `index`.
    RuleOutcome deleteTiming(int index);
    // "Habilitada".
    RuleOutcome setEnabled(bool enabled);

    // The caption of event command `label` ("+ Año" ... "- Ocaso" in the current language).
    static QString commandCaption(int label);
    // Runs event command `label` on the selected timing at `time` (hours and minutes).
    RuleOutcome runCommand(int label, QTime time);

    TimingCalendarModel& calendar() { return calendar_; }
    const TimingCalendarModel& calendar() const { return calendar_; }
    // "Visualizar hora absoluta": sun events as local clock times.
    bool showAbsoluteTime() const { return showAbsoluteTime_; }
    void setShowAbsoluteTime(bool on) { showAbsoluteTime_ = on; }
    // The calendar cell of the selected timing.
    TimingCalendarModel::Cell cell(int row, int column, const QLocale& locale = QLocale()) const;
    // The sun clock of the project's place in the system's time zone.
    AstronomicalClock clock() const;

private:
    bool hasLocation() const;
    RuleOutcome changed();

    ProjectState& state_;
    TimingCalendarModel calendar_;
    QTimeZone zone_;
    TimingSelection selection_;
    bool showAbsoluteTime_ = false;
};
