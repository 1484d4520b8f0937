#pragma once

#include "core/ObjectFields.h"

#include <QByteArray>
#include <QString>

struct ProjectState;
class ThermostatObject;
class CustomPanelObject;
class CameraObject;
class PanelButton;
class PanelTextFile;
class PlanPositions;

// The records of the object list files ("Instal.dat", "InstalRooms.dat").
// A record is eight lines: plan, label, x, y, value, slot, kind, icon. Every
// plan object writes one record per value it carries, all with the same plan,
// label, position and icon; a custom panel's elements follow the panel.
class ObjectRecordWriter {
public:
    // What every record of one object repeats.
    struct Head {
        int plan = 0;
        QByteArray label;
        int x = 0;
        int y = 0;
        int icon = 0;
    };

    ObjectRecordWriter(const ProjectState& state, PlanPositions& positions);

    // Starts a new file: the custom panels are numbered from 0 again.
    void startFile() { panelCounter_ = 0; }

    // Writes the records of objects[index] by its kind; kinds without records
    // write nothing. False with a message (and nothing written) when the
    // object's position cannot be found, or when one of its group addresses or
    // positions cannot reach the panel (PanelFieldCheck).
    bool writeObjectRecords(PanelTextFile& file, int index, QString* errorMessage);

    // The label line: empty for the label "0", else UTF-8 on one line.
    static QByteArray labelLine(const QString& label);
    // A stored 8-bit text (address, path): empty for "0", else windows-1252 on one line.
    static QByteArray ansiLine(const QString& text);
    // The custom panel's background reference: its picture's name on the
    // panel, or its web address with the credentials after the scheme.
    static QByteArray backgroundReference(const CustomPanelObject& panel);

private:
    // The records of a kind whose table gives each value its slot, in slot order.
    void writeSlotRecords(PanelTextFile& file, const PlanObject& object, const ObjectKindFields& kind,
                          const Head& head) const;
    QByteArray recordValue(const ObjectField& field, const PlanObject& object) const;
    // The kinds whose records carry more than their own fields, written by hand.
    void writeThermostatRecords(PanelTextFile& file, const ThermostatObject& o, const Head& head) const;
    void writeCustomPanelRecords(PanelTextFile& file, const CustomPanelObject& o, const Head& head) const;
    void writeCameraRecords(PanelTextFile& file, const CameraObject& o, const Head& head) const;
    void writeButtonRecords(PanelTextFile& file, const PanelButton& e) const;

    static void record(PanelTextFile& file, const Head& head, const QByteArray& value, int slot, int kind);
    static void record(PanelTextFile& file, const Head& head, qint64 value, int slot, int kind);
    Head elementHead(const PlanObject& element) const;
    int dataType(int code) const;
    const ThermostatObject& thermostatSource(const ThermostatObject& own) const;

    const ProjectState& state_;
    PlanPositions& positions_;
    // Custom panels whose records are complete in the current file; the
    // elements of a panel carry it as their plan line.
    int panelCounter_ = 0;
};
