// Reads arbitrary bytes as a default-themes file and as an exported theme:
// never a crash, and the project keeps its three themes whatever the file holds.
#include "FuzzInput.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzInput::write(data, size, QStringLiteral("theme.xml"));
    ProjectState state;
    const std::size_t themes = state.themes.size();
    ProjectFile().loadDefaultThemes(state, path);
    ProjectFile().importTheme(state, path);
    if (state.themes.size() != themes)
        __builtin_trap();
    return 0;
}
