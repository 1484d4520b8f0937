// Imports arbitrary bytes as an ETS group-address export: never a crash, and
// only whole name and address pairs are appended.
#include "FuzzInput.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzInput::write(data, size, QStringLiteral("export.xml"));
    ProjectState state;
    const int result = ProjectFile().importGroupAddresses(state, path);
    if (result != 0 && result != 1)
        __builtin_trap();
    for (const NamedAddress& entry : state.importedGroupAddresses) {
        if (entry.address < -2 || entry.address > 0xFFFF)
            __builtin_trap();
    }
    return 0;
}
