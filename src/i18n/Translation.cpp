#include "i18n/Translation.h"

#include <atomic>

// Placeholder until the translation table lands: every text is its own
// translation, in both languages.

namespace {
std::atomic<int> currentLanguage{0};
}

void buildTranslations() {}

QString translate(const QString& spanish)
{
    return translateTo(spanish, currentLanguage.load());
}

QString translateTo(const QString& spanish, int)
{
    return spanish;
}

int languageIndex()
{
    return currentLanguage.load();
}

void setLanguageIndex(int language)
{
    currentLanguage.store(language == 1 ? 1 : 0);
}
