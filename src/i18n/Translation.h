#pragma once

#include <QString>

#include <array>
#include <map>
#include <vector>

// The Spanish-to-English table of every text the editor shows. Built once at
// start-up and read-only afterwards, so any thread may look texts up. This
// folder depends on nothing else of ours: the start-up builds the table and
// then reads the stored language itself.

// ---- Building and looking up ----

// Builds the table (once; later calls do nothing).
void buildTranslations();

// The text for `spanish` in the current language; the key itself when unknown.
QString translate(const QString& spanish);

// The text for `spanish` in language `language` (0 Spanish, 1 English).
QString translateTo(const QString& spanish, int language);

// True when `spanish` is a key of the table (texts the fallback knows do not count).
bool hasTranslation(const QString& spanish);

// True when `spanish` has an English text: a key of the table or a text the fallback knows.
bool hasEnglish(const QString& spanish);

// ---- The current language ----

// Current language: 0 Spanish, 1 English.
int languageIndex();
void setLanguageIndex(int language);

// True once the language came from the stored setting or from a language command:
// the language menu shows its mark only then.
bool languageChosen();

// ---- The table itself (for checks and tests) ----

// One row of the table's source, in insertion order (duplicated keys included).
struct TranslationRow {
    int entry = 0;    // 1-based insertion number
    QString spanish;  // the key
    QString english;
};

// An entry's value: element 0 the Spanish text shown (the key, spelt right where the
// key is misspelt), element 1 the English.
using TranslationValue = std::array<QString, 2>;

// Key to value. Keys compare code unit by code unit: case, accents, blanks and
// line breaks all count.
using TranslationTable = std::map<QString, TranslationValue>;

// The table: empty until buildTranslations(), never changed afterwards.
const TranslationTable& translations();

// Every row in insertion order, the ones whose key came earlier included.
const std::vector<TranslationRow>& translationRows();
