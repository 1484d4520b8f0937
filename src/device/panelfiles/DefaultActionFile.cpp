#include "device/panelfiles/DefaultActionFile.h"

#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/Windows1252.h"
#include "device/panelfiles/PanelTextFile.h"

namespace {

void commandLines(PanelTextFile& file, const QStringList& lines)
{
    for (const QString& line : lines)
        file.line(Windows1252::encode(PanelTextFile::singleLine(line)));
}

}  // namespace

QByteArray DefaultActionFile::stepLine(const ConstMacroStep& step)
{
    const int address = step.address();
    const int type = step.type();
    const int high = step.value() >> 8;
    const int low = step.value() & 0xFF;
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
        const ConstMacroEntry macro = macroRecord(state.macroTable, r);
        if (macro.isFree())
            break;  // used records come first
        QByteArray name = macro.nameBytes();
        name.replace('\r', ' ');
        name.replace('\n', ' ');
        file.line("---MACRO");
        file.line(name);
        for (int s = 0; s < kMaxStepsInFile && s < ConstMacroEntry::kSteps; ++s) {
            if (macro.step(s).isEmpty())
                break;
            file.line(stepLine(macro.step(s)));
        }
    }
    return file.bytes();
}
