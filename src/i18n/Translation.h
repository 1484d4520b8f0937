#pragma once

#include <QString>

// The Spanish-to-English table of every text the editor shows. Built once at
// start-up and read-only afterwards, so any thread may look texts up.

// Builds the table (once; later calls do nothing).
void buildTranslations();

// The text for `spanish` in the current language; the key itself when unknown.
QString translate(const QString& spanish);

// The text for `spanish` in language `language` (0 Spanish, 1 English).
QString translateTo(const QString& spanish, int language);

// Current language: 0 Spanish, 1 English.
int languageIndex();
void setLanguageIndex(int language);
