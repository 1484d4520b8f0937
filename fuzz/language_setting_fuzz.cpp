// Reads arbitrary bytes as the language setting "Config.xml": never a crash,
// and the language is Spanish or English afterwards, whatever the file held.
#include "FuzzInput.h"

#include "core/AppPaths.h"
#include "i18n/Translation.h"
#include "projectfile/ModuloCarga.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput::write(data, size, QStringLiteral("Config.xml"));
    setAppDir(FuzzInput::folder());
    buildTranslations();
    ModuloCarga().cargarIdioma();
    if (languageIndex() != 0 && languageIndex() != 1)
        __builtin_trap();
    return 0;
}
