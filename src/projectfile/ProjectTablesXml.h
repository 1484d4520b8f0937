#pragma once

#include <QStringList>
#include <pugixml.hpp>
#include <vector>

#include "core/DateTimeValue.h"
#include "core/ProjectScript.h"
#include "core/ProjectState.h"

// The automation tables of the project XML: swipe default actions, scripts,
// logic gates (value by value) and the macro and timing tables (Base64 blocks).
class ProjectTablesXml {
public:
    static void writeDefaultActions(pugi::xml_node project, const QStringList& up, const QStringList& down);
    // Empties both lists, then reads the lines of each direction on its own.
    static void readDefaultActions(pugi::xml_node section, QStringList& up, QStringList& down);

    static void writeScripts(pugi::xml_node project, const std::vector<ProjectScript>& scripts);
    // Replaces the list; a value missing in a record is the previous record's.
    static void readScripts(pugi::xml_node section, std::vector<ProjectScript>& scripts);

    static void writeLogicGates(pugi::xml_node project, const ProjectState::LogicGateTableBytes& table);
    // Resets every record (three inputs, operands DPT 5 "0"), then reads up to 100 gates.
    static void readLogicGates(pugi::xml_node section, ProjectState::LogicGateTableBytes& table);

    static void writeMacros(pugi::xml_node project, const ProjectState::MacroTableBytes& table);
    // Every macro free, then the stored block when it is whole.
    static void readMacros(pugi::xml_node section, ProjectState::MacroTableBytes& table);

    static void writeTimings(pugi::xml_node project, const ProjectState::TimingTableBytes& table);
    // Every record free with its event dates set to `now`, then the stored block when whole.
    static void readTimings(pugi::xml_node section, ProjectState::TimingTableBytes& table,
                            const DateTimeValue& now);
};
