#include "device/DefaultActionFile.h"

#include "core/ProjectState.h"
#include "device/PanelTextFile.h"
#include "device/Windows1252.h"

namespace {

constexpr int kMacroNameOffset = 1;
constexpr int kMacroNameSize = 32;
constexpr int kMacroFirstStep = 33;
constexpr int kMacroStepSize = 5;
constexpr int kMacroSteps = 64;
constexpr unsigned char kFree = 0xFF;
constexpr unsigned char kEmptyStep = 0xFF;

void commandLines(PanelTextFile& file, const QStringList& lines)
{
    for (const QString& line : lines)
        file.line(Windows1252::encode(PanelTextFile::singleLine(line)));
}

// The macro's name: its bytes up to the first NUL, at most the field's 32.
QByteArray macroName(const unsigned char* record)
{
    const char* name = reinterpret_cast<const char*>(record + kMacroNameOffset);
    qsizetype length = 0;
    while (length < kMacroNameSize && name[length] != '\0')
        ++length;
    QByteArray bytes(name, length);
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

}  // namespace

QByteArray DefaultActionFile::stepLine(const unsigned char* step)
{
    const int address = step[0] * 256 + step[1];
    const int type = step[2];
    const int high = step[3];
    const int low = step[4];
    int code = 0, x = 0, y = 0;
    switch (type) {
    case 0:  // DPT 1: value first
        code = 33, x = low, y = high;
        break;
    case 1:  // DPT 5
    case 3:  // DPT 6
        code = 34, x = low, y = high;
        break;
    case 2:  // DPT 7
    case 4:  // DPT 8
    case 5:  // DPT 9
        code = 35, x = high, y = low;
        break;
    case 6:  // pause in milliseconds
        code = 200, x = high, y = low;
        break;
    default:
        break;
    }
    return PanelTextFile::decimal(address) + ':' + PanelTextFile::decimal(code) + ':' + PanelTextFile::decimal(x) +
           ':' + PanelTextFile::decimal(y);
}

QByteArray DefaultActionFile::build(const ProjectState& state)
{
    PanelTextFile file;
    file.line("---UP");
    commandLines(file, state.swipeUpActions);
    file.line("---DOWN");
    commandLines(file, state.swipeDownActions);
    if (state.lumiqProject != 1)
        return file.bytes();
    for (int r = 0; r < ProjectState::kMacroRecords; ++r) {
        const unsigned char* record = state.macroTable.data() + r * ProjectState::kMacroRecordSize;
        if (record[0] == kFree)
            break;  // used records come first
        file.line("---MACRO");
        file.line(macroName(record));
        for (int s = 0; s < kMaxStepsInFile && s < kMacroSteps; ++s) {
            const unsigned char* step = record + kMacroFirstStep + s * kMacroStepSize;
            if (step[2] == kEmptyStep)
                break;
            file.line(stepLine(step));
        }
    }
    return file.bytes();
}
