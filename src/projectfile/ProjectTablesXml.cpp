#include "projectfile/ProjectTablesXml.h"

#include "core/Global.h"
#include "projectfile/ProjectXml.h"

#include <QByteArray>
#include <bit>
#include <cstring>

namespace {

using X = ProjectXml;

// Logic-gate record layout (186 bytes): type, input-count index, five operands
// of 36 bytes (inputs 1 to 4, then the enable operand), output filter, output
// type, output address (16 bits, little-endian).
constexpr int kGateRecords = ProjectState::kLogicGateRecords;
constexpr int kGateSize = ProjectState::kLogicGateRecordSize;
constexpr int kOperandOffset = 2;
constexpr int kOperandSize = 36;
constexpr int kOperandCount = 5;
constexpr int kEnableOperand = 4;
constexpr int kOutputFilter = 182;
constexpr int kOutputType = 183;
constexpr int kOutputAddress = 184;
// Within an operand: type, an unused byte, address (16 bits LE), 32 bytes of text.
constexpr int kOperandAddress = 2;
constexpr int kOperandText = 4;

constexpr int kTimingRecords = ProjectState::kTimingRecords;
constexpr int kTimingSize = ProjectState::kTimingRecordSize;
constexpr int kTimingEvents = 256;
constexpr int kTimingEventsOffset = 8;
constexpr int kTimingEventSize = 16;
constexpr int kTimingEventDate = 8;

using GateTable = ProjectState::LogicGateTableBytes;

int read16(const GateTable& table, size_t at)
{
    return table[at] | (table[at + 1] << 8);
}

void write16(GateTable& table, size_t at, int value)
{
    table[at] = std::uint8_t(value & 0xFF);
    table[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

size_t operandAt(int record, int operand)
{
    return size_t(record) * kGateSize + kOperandOffset + size_t(operand) * kOperandSize;
}

QString operandText(const GateTable& table, size_t operand)
{
    const char* text = reinterpret_cast<const char*>(table.data() + operand + kOperandText);
    return QString::fromUtf8(text, qstrnlen(text, ProjectTablesXml::kGateTextBytes));
}

void setOperandText(GateTable& table, size_t operand, const QString& text)
{
    const QByteArray bytes = ProjectTablesXml::gateText(text);
    std::uint8_t* field = table.data() + operand + kOperandText;
    std::memset(field, 0, ProjectTablesXml::kGateTextBytes);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

void resetGates(GateTable& table)
{
    table.fill(0);
    for (int r = 0; r < kGateRecords; ++r) {
        const size_t base = size_t(r) * kGateSize;
        table[base + 1] = 2;  // three inputs
        for (int k = 0; k < kOperandCount; ++k) {
            const size_t operand = operandAt(r, k);
            table[operand] = 1;  // DPT 5
            setOperandText(table, operand, QStringLiteral("0"));
        }
        table[base + kOutputType] = 1;
    }
}

bool readByte(pugi::xml_node parent, const char* name, std::uint8_t& out)
{
    int value = 0;
    if (!X::readInt(parent, name, value))
        return false;
    out = std::uint8_t(value & 0xFF);
    return true;
}

bool readAddress(pugi::xml_node parent, const char* name, GateTable& table, size_t at)
{
    int value = 0;
    if (!X::readInt(parent, name, value))
        return false;
    write16(table, at, value & 0xFFFF);
    return true;
}

// One operand's values, each stored as soon as it is read; false at the first failure.
bool readOperand(pugi::xml_node element, GateTable& table, size_t operand, bool withText)
{
    if (!element || !readByte(element, "Size", table[operand]) ||
        !readAddress(element, "Address", table, operand + kOperandAddress))
        return false;
    if (!withText)
        return true;
    const std::optional<QString> value = X::childText(element, "Value");
    if (!value)
        return false;
    setOperandText(table, operand, *value);
    return true;
}

// False when the rest of the section must not be read.
bool readGate(pugi::xml_node gate, GateTable& table, int r)
{
    const size_t base = size_t(r) * kGateSize;
    if (!readByte(gate, "Type", table[base]) || !readByte(gate, "NInputs", table[base + 1]))
        return false;
    readOperand(gate.child("I1"), table, operandAt(r, 0), true);
    if (!readOperand(gate.child("I2"), table, operandAt(r, 1), true))
        return false;
    readOperand(gate.child("I3"), table, operandAt(r, 2), true);
    readOperand(gate.child("I4"), table, operandAt(r, 3), true);
    readOperand(gate.child("Enable"), table, operandAt(r, kEnableOperand), false);
    const pugi::xml_node output = gate.child("O");
    if (output && readByte(output, "Filter", table[base + kOutputFilter]) &&
        readByte(output, "Size", table[base + kOutputType]))
        readAddress(output, "Address", table, base + kOutputAddress);
    return true;
}

void writeBlock(pugi::xml_node project, const char* name, const std::uint8_t* data, size_t size)
{
    pugi::xml_node section = project.append_child(name);
    const QString text = base64Encode(data, size);
    X::appendInt(section, "Length", text.size());
    X::appendText(section, "Data", text);
}

bool isBase64(const QString& text)
{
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
    if (length < 0 || length > text.size() || length % 4 != 0)
        return;
    text.truncate(length);
    if (!isBase64(text))
        return;
    const std::optional<QByteArray> bytes = base64Decode(text);
    if (!bytes || size_t(bytes->size()) != size)
        return;
    std::memcpy(data, bytes->constData(), size);
}

double oleDate(const QDateTime& moment)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(moment.date());
    return double(days) + double(moment.time().msecsSinceStartOfDay()) / 86400000.0;
}

}  // namespace

QByteArray ProjectTablesXml::gateText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int room = kGateTextBytes - 1;
    if (bytes.size() <= room)
        return bytes;
    // Cut before the byte that would split a character (continuation bytes are 10xxxxxx).
    int cut = room;
    while (cut > 0 && (std::uint8_t(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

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

void ProjectTablesXml::writeScripts(pugi::xml_node project, const std::vector<MyScript>& scripts)
{
    pugi::xml_node section = project.append_child("Scripts");
    for (const MyScript& script : scripts) {
        pugi::xml_node e = section.append_child("Script");
        X::appendInt(e, "Address", script.Address);
        X::appendInt(e, "Start", script.Start);
        X::appendText(e, "Name", script.Name);
        X::appendText(e, "Code", script.Code);
    }
}

void ProjectTablesXml::readScripts(pugi::xml_node section, std::vector<MyScript>& scripts)
{
    scripts.clear();
    MyScript work;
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

void ProjectTablesXml::writeLogicGates(pugi::xml_node project, const ProjectState::LogicGateTableBytes& table)
{
    pugi::xml_node section = project.append_child("LogicGates");
    for (int r = 0; r < kGateRecords; ++r) {
        const size_t base = size_t(r) * kGateSize;
        pugi::xml_node gate = section.append_child("Gate");
        X::appendInt(gate, "Type", table[base]);
        X::appendInt(gate, "NInputs", table[base + 1]);
        static const char* const kInputs[] = {"I1", "I2", "I3", "I4"};
        for (int k = 0; k < 4; ++k) {
            const size_t operand = operandAt(r, k);
            pugi::xml_node input = gate.append_child(kInputs[k]);
            X::appendInt(input, "Size", table[operand]);
            X::appendInt(input, "Address", read16(table, operand + kOperandAddress));
            X::appendText(input, "Value", operandText(table, operand));
        }
        const size_t enable = operandAt(r, kEnableOperand);
        pugi::xml_node enableNode = gate.append_child("Enable");
        X::appendInt(enableNode, "Size", table[enable]);
        X::appendInt(enableNode, "Address", read16(table, enable + kOperandAddress));
        pugi::xml_node output = gate.append_child("O");
        X::appendInt(output, "Filter", table[base + kOutputFilter]);
        X::appendInt(output, "Size", table[base + kOutputType]);
        X::appendInt(output, "Address", read16(table, base + kOutputAddress));
    }
}

void ProjectTablesXml::readLogicGates(pugi::xml_node section, ProjectState::LogicGateTableBytes& table)
{
    resetGates(table);
    int r = 0;
    // The table holds 100 gates; further children are ignored.
    for (pugi::xml_node gate : X::elementChildren(section)) {
        if (r >= kGateRecords || !readGate(gate, table, r))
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
    table.fill(0xFF);
    readBlock(section, table.data(), table.size());
}

void ProjectTablesXml::writeTimings(pugi::xml_node project, const ProjectState::TimingTableBytes& table)
{
    writeBlock(project, "Timings", table.data(), table.size());
}

void ProjectTablesXml::readTimings(pugi::xml_node section, ProjectState::TimingTableBytes& table,
                                   const QDateTime& now)
{
    table.fill(0xFF);
    const double date = oleDate(now);
    static_assert(sizeof(double) == 8 && std::endian::native == std::endian::little,
                  "the table stores little-endian IEEE 754 doubles");
    for (int r = 0; r < kTimingRecords; ++r)
        for (int e = 0; e < kTimingEvents; ++e)
            std::memcpy(table.data() + size_t(r) * kTimingSize + kTimingEventsOffset +
                            size_t(e) * kTimingEventSize + kTimingEventDate,
                        &date, sizeof date);
    readBlock(section, table.data(), table.size());
}
