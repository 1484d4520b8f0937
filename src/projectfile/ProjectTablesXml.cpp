/*
 * Reads and writes the table sections of the project XML: the default swipe actions, the scripts,
 * the logic gates element by element, and the macro and timing tables as one base64 block each.
 * Every reader first puts its target in a known state (lists cleared, byte tables filled with
 * 0xFF, gates reset, timing event times set to now) and then overwrites it with what the file
 * gives. A missing or malformed section therefore leaves defined values rather than those of the
 * project open before. Block sections carry Length, the count of base64 characters, and Data; a
 * block is copied only when both agree and it decodes to exactly the table's size.
 */
#include "projectfile/ProjectTablesXml.h"

#include "core/Base64.h"
#include "core/tables/LogicGateTable.h"
#include "core/tables/TimingTable.h"
#include "projectfile/ProjectXml.h"

#include <QByteArray>
#include <cstring>

namespace {

using X = ProjectXml;

// Keeps only the low 8 bits of the stored integer: 300 becomes 44 and -1 becomes 255. When the
// child is missing or unreadable, `out` is left unchanged.
bool readByte(pugi::xml_node parent, const char* name, std::uint8_t& out)
{
    int value = 0;
    if (!X::readInt(parent, name, value))
        return false;
    out = std::uint8_t(value & 0xFF);
    return true;
}

// The state every gate gets before a file is read: three inputs, every operand
// DPT 5 at no address with the text "0", output DPT 5.
void resetGates(ProjectState::LogicGateTableBytes& table)
{
    for (int r = 0; r < kLogicGates; ++r) {
        const LogicGate gate = logicGate(table, r);
        gate.fill(0);
        gate.setNInputs(2);
        // The loop runs one step past the inputs; that last step resets the enable operand instead
        // of an input.
        for (int k = 0; k <= LogicGate::kInputs; ++k) {
            const GateOperand operand = k < LogicGate::kInputs ? gate.input(k) : gate.enable();
            operand.setSize(GateDataType::Dpt5);
            operand.setValue(QStringLiteral("0"));
        }
        gate.setOutputSize(GateDataType::Dpt5);
    }
}

// One operand's values, each stored as soon as it is read; false at the first failure.
bool readOperand(pugi::xml_node element, const GateOperand& operand, bool withText)
{
    std::uint8_t size = 0;
    int address = 0;
    if (!element || !readByte(element, "Size", size))
        return false;
    operand.setSize(size);
    if (!X::readInt(element, "Address", address))
        return false;
    operand.setAddress(address);
    // The Enable operand is read without text, because writeLogicGates stores none for it.
    if (!withText)
        return true;
    const std::optional<QString> value = X::childText(element, "Value");
    if (!value)
        return false;
    operand.setValue(*value);  // cut to 31 bytes at a character boundary
    return true;
}

// False when the rest of the section must not be read.
bool readGate(pugi::xml_node element, const LogicGate& gate)
{
    std::uint8_t value = 0;
    if (!readByte(element, "Type", value))
        return false;
    gate.setType(value);
    if (!readByte(element, "NInputs", value))
        return false;
    gate.setNInputs(value);
    // Only a failure on I2 stops the section. A failed I1, I3, I4 or Enable keeps its reset values
    // or whatever it stored before the failing child.
    readOperand(element.child("I1"), gate.input(0), true);
    if (!readOperand(element.child("I2"), gate.input(1), true))
        return false;
    readOperand(element.child("I3"), gate.input(2), true);
    readOperand(element.child("I4"), gate.input(3), true);
    readOperand(element.child("Enable"), gate.enable(), false);
    const pugi::xml_node output = element.child("O");
    int address = 0;
    // Filter, Size and Address of the output are each read only when the one before it was read. A
    // file without Filter leaves the output's reset size and address.
    if (output && readByte(output, "Filter", value)) {
        gate.setFilter(value);
        if (readByte(output, "Size", value)) {
            gate.setOutputSize(value);
            if (X::readInt(output, "Address", address))
                gate.setOutputAddress(address);
        }
    }
    return true;
}

// Length is the length of the base64 text, not the byte count: 12 table bytes encode to 16
// characters, so Length is 16.
void writeBlock(pugi::xml_node project, const char* name, const std::uint8_t* data, size_t size)
{
    pugi::xml_node section = project.append_child(name);
    const QString text = base64Encode(data, size);
    X::appendInt(section, "Length", text.size());
    X::appendText(section, "Data", text);
}

bool isBase64(const QString& text)
{
    // Accepts alphabet characters followed by at most two "=". For example, "QQ==" passes, while
    // "Q=Q=" and "Q===" fail.
    qsizetype padding = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '=') {
            ++padding;
            continue;
        }
        const bool inAlphabet = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '+' || u == '/';
        if (!inAlphabet || padding > 0)
            return false;  // "=" only fills the end
    }
    return padding <= 2;
}

// The stored block, when its Length and Data agree and it decodes to exactly
// `size` bytes; otherwise nothing is copied and the table keeps its reset state.
void readBlock(pugi::xml_node section, std::uint8_t* data, size_t size)
{
    int length = 0;
    QString text;
    if (!X::readInt(section, "Length", length) || !X::readText(section, "Data", text))
        return;
    // Length must be a multiple of 4 and no longer than Data. Text past Length is dropped: Length
    // 8 with a 10-character Data uses the first 8 characters.
    if (length < 0 || length > text.size() || length % 4 != 0)
        return;
    text.truncate(length);
    if (!isBase64(text))
        return;
    const std::optional<QByteArray> bytes = base64Decode(text);
    // A block that decodes to more or fewer bytes than the table holds is ignored whole; nothing
    // is ever partly copied.
    if (!bytes || size_t(bytes->size()) != size)
        return;
    std::memcpy(data, bytes->constData(), size);
}

}  // namespace

// Each direction is written as Count followed by Line0 .. Line<Count-1>, in list order.
void ProjectTablesXml::writeDefaultActions(pugi::xml_node project, const QStringList& up,
                                           const QStringList& down)
{
    pugi::xml_node section = project.append_child("DefaultActions");
    const auto writeDirection = [&section](const char* name, const QStringList& lines) {
        pugi::xml_node direction = section.append_child(name);
        X::appendInt(direction, "Count", lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray lineName = "Line" + QByteArray::number(i);
            X::appendText(direction, lineName.constData(), lines[i]);
        }
    };
    writeDirection("DefaultActionUp", up);
    writeDirection("DefaultActionDown", down);
}

void ProjectTablesXml::readDefaultActions(pugi::xml_node section, QStringList& up, QStringList& down)
{
    up.clear();
    down.clear();
    const auto readDirection = [&section](const char* name, QStringList& lines) {
        const pugi::xml_node direction = section.child(name);
        int count = 0;
        // A direction without a readable Count stays empty, even if Line children are present.
        if (!direction || !X::readInt(direction, "Count", count))
            return;
        // Line0 .. Line<count-1>: a missing or unreadable line is skipped.
        for (const auto& [index, line] : X::indexedChildren(direction, "Line", count)) {
            (void)index;
            if (const std::optional<QString> text = X::text(line))
                lines.append(*text);
        }
    };
    readDirection("DefaultActionUp", up);
    readDirection("DefaultActionDown", down);
}

void ProjectTablesXml::writeScripts(pugi::xml_node project, const std::vector<ProjectScript>& scripts)
{
    pugi::xml_node section = project.append_child("Scripts");
    for (const ProjectScript& script : scripts) {
        pugi::xml_node e = section.append_child("Script");
        X::appendInt(e, "Address", script.Address);
        X::appendInt(e, "Start", script.Start);
        X::appendText(e, "Name", script.Name);
        X::appendText(e, "Code", script.Code);
    }
}

// `work` is reused from element to element. An element without Address, Start or Name takes the
// value of the script before it; the first takes "Script" and ProjectScript's defaults. Code never
// carries over, because it is cleared when missing.
void ProjectTablesXml::readScripts(pugi::xml_node section, std::vector<ProjectScript>& scripts)
{
    scripts.clear();
    ProjectScript work;
    work.Name = QStringLiteral("Script");
    for (pugi::xml_node e : X::elementChildren(section)) {
        X::readInt(e, "Address", work.Address);
        X::readInt(e, "Start", work.Start);
        X::readText(e, "Name", work.Name);
        if (!X::readText(e, "Code", work.Code))
            work.Code.clear();
        scripts.push_back(work);
    }
}

// Writes every one of the kLogicGates gates, whether used or not. Each has I1..I4 with size,
// address and text, Enable with size and address, and O with filter, size and address.
void ProjectTablesXml::writeLogicGates(pugi::xml_node project, const ProjectState::LogicGateTableBytes& table)
{
    static const char* const kInputNames[] = {"I1", "I2", "I3", "I4"};
    pugi::xml_node section = project.append_child("LogicGates");
    for (int r = 0; r < kLogicGates; ++r) {
        const ConstLogicGate gate = logicGate(table, r);
        pugi::xml_node element = section.append_child("Gate");
        X::appendInt(element, "Type", gate.type());
        X::appendInt(element, "NInputs", gate.nInputs());
        for (int k = 0; k < LogicGate::kInputs; ++k) {
            const ConstGateOperand operand = gate.input(k);
            pugi::xml_node input = element.append_child(kInputNames[k]);
            X::appendInt(input, "Size", operand.size());
            X::appendInt(input, "Address", operand.address());
            X::appendText(input, "Value", operand.value());
        }
        pugi::xml_node enable = element.append_child("Enable");  // its text is not stored
        X::appendInt(enable, "Size", gate.enable().size());
        X::appendInt(enable, "Address", gate.enable().address());
        pugi::xml_node output = element.append_child("O");
        X::appendInt(output, "Filter", gate.filter());
        X::appendInt(output, "Size", gate.outputSize());
        X::appendInt(output, "Address", gate.outputAddress());
    }
}

void ProjectTablesXml::readLogicGates(pugi::xml_node section, ProjectState::LogicGateTableBytes& table)
{
    // The reset comes first, so gates after the last one the file supplies, or after a gate that
    // stops the read, keep the reset state.
    resetGates(table);
    int r = 0;
    // The table holds 100 gates; further children are ignored.
    for (pugi::xml_node element : X::elementChildren(section)) {
        // The first gate that readGate rejects ends the section. Gates read before it keep their
        // values, and later elements are not looked at.
        if (r >= kLogicGates || !readGate(element, logicGate(table, r)))
            return;
        ++r;
    }
}

void ProjectTablesXml::writeMacros(pugi::xml_node project, const ProjectState::MacroTableBytes& table)
{
    writeBlock(project, "Macros", table.data(), table.size());
}

void ProjectTablesXml::readMacros(pugi::xml_node section, ProjectState::MacroTableBytes& table)
{
    // Filled with 0xFF before the block is read, so a rejected or missing block leaves the table
    // all 0xFF.
    table.fill(0xFF);
    readBlock(section, table.data(), table.size());
}

void ProjectTablesXml::writeTimings(pugi::xml_node project, const ProjectState::TimingTableBytes& table)
{
    writeBlock(project, "Timings", table.data(), table.size());
}

void ProjectTablesXml::readTimings(pugi::xml_node section, ProjectState::TimingTableBytes& table,
                                   const DateTimeValue& now)
{
    table.fill(0xFF);
    // Every event's time is set to now, in days, before the block is read. A valid block then
    // overwrites the whole table, so these times remain only when the block is rejected.
    const double when = now.toDays();
    for (int r = 0; r < kTimingRecords; ++r) {
        const Timing timing = timingRecord(table, r);
        for (int e = 0; e < Timing::kEvents; ++e)
            timing.event(e).setWhen(when);
    }
    readBlock(section, table.data(), table.size());
}
