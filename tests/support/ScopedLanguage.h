#pragma once

// Shows the program's texts in one language for the life of the object, then
// puts the previous language back, so that a test can read a message in the
// language it was written for without changing the tests that run after it.

#include "i18n/Translation.h"

class ScopedLanguage {
public:
    enum Language { Spanish = 0, English = 1 };

    explicit ScopedLanguage(Language language)
    {
        buildTranslations();  // without the table every text stays Spanish
        m_previous = languageIndex();
        setLanguageIndex(language);
    }
    ~ScopedLanguage() { setLanguageIndex(m_previous); }

    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    int m_previous = 0;
};
