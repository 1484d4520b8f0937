// Reads arbitrary bytes as the language setting "Config.xml": never a crash,
// and the language is Spanish or English afterwards, whatever the file held.
#include "FuzzInput.h"

#include "core/AppPaths.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput::write(data, size, QStringLiteral("Config.xml"));
    setAppDir(FuzzInput::folder());
    buildTranslations();
    LanguageSettingFile().load();
    if (languageIndex() != 0 && languageIndex() != 1)
        __builtin_trap();
    return 0;
}
