#include "i18n/Translation.h"

#include "i18n/ReverseLookup.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace {

struct SourceRow {
    int entry;
    const char* spanish;  // UTF-8
    const char* english;  // UTF-8
};

struct FallbackRow {
    const char* spanish;
    const char* english;
};

// The rows live in a data file of their own so that a translator edits one place.
constexpr SourceRow kSourceRows[] = {
#define TRANSLATION_ROW(entry, spanish, english) {entry, spanish, english},
#define EXTRA_ROW(spanish, english)
#define SPANISH_SPELLING(key, shown)
#include "i18n/TranslationRows.inc"
#undef TRANSLATION_ROW
#undef EXTRA_ROW
#undef SPANISH_SPELLING
};

constexpr FallbackRow kFallbackRows[] = {
#define TRANSLATION_ROW(entry, spanish, english)
#define EXTRA_ROW(spanish, english) {spanish, english},
#define SPANISH_SPELLING(key, shown)
#include "i18n/TranslationRows.inc"
#undef TRANSLATION_ROW
#undef EXTRA_ROW
#undef SPANISH_SPELLING
};

struct SpellingRow {
    const char* key;    // UTF-8, as the table writes it
    const char* shown;  // UTF-8, spelt right
};

// Misspelt keys and the Spanish shown for them.
constexpr SpellingRow kSpellingRows[] = {
#define TRANSLATION_ROW(entry, spanish, english)
#define EXTRA_ROW(spanish, english)
#define SPANISH_SPELLING(key, shown) {key, shown},
#include "i18n/TranslationRows.inc"
#undef TRANSLATION_ROW
#undef EXTRA_ROW
#undef SPANISH_SPELLING
};

std::atomic<int> currentLanguage{0};
std::atomic<bool> languageWasChosen{false};

// Set (with release order) once the table is complete; lookups read it with
// acquire order, so a thread that sees true sees the whole table without a lock.
std::atomic<bool> tableComplete{false};
std::once_flag buildOnce;

TranslationTable& mutableTable()
{
    static TranslationTable table;
    return table;
}

const TranslationValue* findEntry(const QString& spanish)
{
    if (!tableComplete.load(std::memory_order_acquire))
        return nullptr;
    const TranslationTable& table = mutableTable();
    const auto it = table.find(spanish);
    return it == table.end() ? nullptr : &it->second;
}

// English for the few texts the program shows that the table lacks.
const QHash<QString, QString>& fallbackEnglish()
{
    static const QHash<QString, QString> fallback = [] {
        QHash<QString, QString> map;
        for (const FallbackRow& row : kFallbackRows)
            map.insert(QString::fromUtf8(row.spanish), QString::fromUtf8(row.english));
        return map;
    }();
    return fallback;
}

// The Spanish shown for a key: the key, or its right spelling where the key is misspelt.
QString shownSpanish(const QString& key)
{
    for (const SpellingRow& row : kSpellingRows)
        if (key == QString::fromUtf8(row.key))
            return QString::fromUtf8(row.shown);
    return key;
}

void fillTable()
{
    TranslationTable& table = mutableTable();
    for (const TranslationRow& row : translationRows()) {
        // emplace keeps an existing entry: the first row of a key wins.
        table.emplace(row.spanish, TranslationValue{shownSpanish(row.spanish), row.english});
    }
}

}  // namespace

void buildTranslations()
{
    std::call_once(buildOnce, [] {
        fillTable();
        tableComplete.store(true, std::memory_order_release);
    });
}

QString translate(const QString& spanish)
{
    return translateTo(spanish, currentLanguage.load(std::memory_order_relaxed));
}

QString translateTo(const QString& spanish, int language)
{
    const int element = language == 1 ? 1 : 0;
    if (const TranslationValue* value = findEntry(spanish))
        return (*value)[element];
    // Not a key: a showable text all the same, never an insertion.
    if (element == 1) {
        const auto it = fallbackEnglish().constFind(spanish);
        if (it != fallbackEnglish().constEnd())
            return it.value();
    }
    return spanish;
}

QString spanishFor(const QString& shown, int language)
{
    if (shown.isEmpty())
        return {};
    const int element = language == 1 ? 1 : 0;
    for (const auto& [key, value] : translations())
        if (value[element] == shown)
            return key;
    if (element == 1) {
        for (auto it = fallbackEnglish().constBegin(); it != fallbackEnglish().constEnd(); ++it)
            if (it.value() == shown)
                return it.key();
    } else if (fallbackEnglish().contains(shown)) {
        return shown;
    }
    return {};
}

int languageIndex()
{
    return currentLanguage.load(std::memory_order_relaxed);
}

void setLanguageIndex(int language)
{
    currentLanguage.store(language == 1 ? 1 : 0, std::memory_order_relaxed);
    languageWasChosen.store(true, std::memory_order_relaxed);
}

const TranslationTable& translations()
{
    static const TranslationTable empty;
    return tableComplete.load(std::memory_order_acquire) ? mutableTable() : empty;
}

const std::vector<TranslationRow>& translationRows()
{
    static const std::vector<TranslationRow> rows = [] {
        std::vector<TranslationRow> list;
        list.reserve(std::size(kSourceRows));
        for (const SourceRow& row : kSourceRows)
            list.push_back({row.entry, QString::fromUtf8(row.spanish), QString::fromUtf8(row.english)});
        return list;
    }();
    return rows;
}

bool hasTranslation(const QString& spanish)
{
    return findEntry(spanish) != nullptr;
}

bool hasEnglish(const QString& spanish)
{
    return hasTranslation(spanish) || fallbackEnglish().contains(spanish);
}

bool languageChosen()
{
    return languageWasChosen.load(std::memory_order_relaxed);
}
