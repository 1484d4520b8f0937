// Opens arbitrary bytes as a project file, zipped or plain XML, as the Open
// command does: it must never crash, hang or touch memory it does not own, and
// a refused file always says why.
#include "FuzzInput.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzInput::write(data, size, QStringLiteral("input.dknx"));
    ProjectState state;
    QString error;
    const bool opened = ProjectFile().open(state, path, &error);
    if (!opened && error.isEmpty())
        __builtin_trap();
    if (opened && !state.invariantsHold())
        __builtin_trap();
    // The pictures of an opened archive stay unpacked for the project's life; this one ends here.
    if (!state.archiveFolder.isEmpty())
        QDir(state.archiveFolder).removeRecursively();
    return 0;
}
