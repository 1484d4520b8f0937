// The translation table: its rows, the keys that come twice, lookups in both
// languages and texts the table lacks.
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

class TranslationTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildTranslations();
        setLanguageIndex(0);
    }
    void TearDown() override { setLanguageIndex(0); }
};

TEST_F(TranslationTable, HoldsEveryRowInInsertionOrder)
{
    const std::vector<TranslationRow>& rows = translationRows();
    ASSERT_EQ(rows.size(), 483u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].entry, int(i) + 1) << "row " << i;

    EXPECT_EQ(rows.front().spanish, "Archivo");
    EXPECT_EQ(rows.front().english, "File");
    EXPECT_EQ(rows[420].spanish, "Enero");  // months start at entry 421
    EXPECT_EQ(rows[433].spanish, "Mar");    // entry 434: Tuesday, not March
    EXPECT_EQ(rows[433].english, "Tue");
    EXPECT_EQ(rows.back().spanish, "Selecciona si quieres abrir el proyecto como planos o como estancias");
    EXPECT_EQ(rows.back().english, "Select the desired option to open the selected project");

    // Eleven keys come twice.
    EXPECT_EQ(translations().size(), 472u);
}

TEST_F(TranslationTable, FirstOfTwoEqualKeysWins)
{
    struct Pair {
        int later;
        int first;
    };
    const Pair pairs[] = {{108, 104}, {160, 152}, {210, 85}, {234, 233}, {297, 204}, {298, 203},
                          {365, 253}, {378, 376}, {396, 26}, {407, 211}, {476, 69}};
    const std::vector<TranslationRow>& rows = translationRows();
    for (const Pair& pair : pairs) {
        const TranslationRow& later = rows[std::size_t(pair.later - 1)];
        const TranslationRow& first = rows[std::size_t(pair.first - 1)];
        ASSERT_EQ(later.spanish, first.spanish) << "entry " << pair.later;
        EXPECT_EQ(translateTo(later.spanish, 1), first.english) << "entry " << pair.later;
    }

    // The two pairs whose English differs: the later English is never shown.
    EXPECT_EQ(rows[297].english, "Cool mode");
    EXPECT_EQ(translateTo("Modo frío", 1), "Cooling mode");
    EXPECT_EQ(rows[296].english, "Heat mode");
    EXPECT_EQ(translateTo("Modo calor", 1), "Heating mode");
}

// Three keys are misspelt: windows look them up as written, the user reads them spelt right.
TEST_F(TranslationTable, MisspeltKeysAreShownSpeltRight)
{
    const struct {
        const char* key;
        const char* spanish;
        const char* english;
    } cases[] = {
        {"Seleccione el tipo de poyecto", "Seleccione el tipo de proyecto", "Select the project type"},
        {"Configurarción salvapantallas", "Configuración salvapantallas", "Screen saver configuration"},
        {"Debe guardar cambios antes de volcar el projecto", "Debe guardar cambios antes de volcar el proyecto",
         "You must save changes before transferring the project"},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        ASSERT_TRUE(hasTranslation(key)) << c.key;
        EXPECT_EQ(translateTo(key, 0), QString::fromUtf8(c.spanish));
        EXPECT_EQ(translateTo(key, 1), QString::fromUtf8(c.english));
        EXPECT_FALSE(hasTranslation(QString::fromUtf8(c.spanish))) << "the right spelling is no key";
    }
    // Every other key is shown in Spanish exactly as written.
    for (const auto& [key, value] : translations()) {
        const bool misspelt = key == QString::fromUtf8(cases[0].key) || key == QString::fromUtf8(cases[1].key) ||
                              key == QString::fromUtf8(cases[2].key);
        EXPECT_EQ(value[0] == key, !misspelt) << key.toStdString();
    }
}

TEST_F(TranslationTable, LooksTextsUpExactlyInBothLanguages)
{
    struct Case {
        const char* spanish;
        const char* english;
    };
    const Case cases[] = {
        {"Archivo", "File"},
        {"Salir", "Exit"},  // case counts
        {"salir", "exit"},
        {"Borrar", "Delete"},  // a key that begins another one is an entry of its own
        {"Borrar Icono", "Remove Icon"},
        {"Borrar Iconos", "Remove Icons"},
        {"Borrar icono", "Delete icon"},
        {"Volcar Proyecto", "Transfer Project"},
        {"Volcar proyecto", "Transfer project"},
        {"- Dispositivo detectado: ", "- Device detected: "},  // trailing blank kept
        {"Geolocalización actual: ", "Current geolocation: "},
        {"Los siguientes scripts contienen errores y no serán transferidos:\n",
         "The following scripts contain errors and won't be transferred:\n"},
        {"Para añadir una nueva macro\nbotón derecho sobre el árbol de la izquierda",
         "To add a new macro\nright click over the left tree"},
        {"Pulsar", "Press"},
        {"Soltar", "Release"},
        {"button_guardar_es", "button_guardar_en"},
        {"button_configurar_es", "button_configurar_en"},
        {"Temperatura (ºC)", "Temperature (ºF)"},
        {"Dirección de accionamiento", "Address of sending"},
        {"Accionamiento Azul", "Blue value"},
        {"Notificación Azul", "Blue feedback"},
        {"Mover Izquierda (Ctrl + Left)", "Move Left (Ctrl + Left)"},
        {"Dir. individual", "Individual addr."},
        {"Mar", "Tue"},
    };
    for (const Case& c : cases) {
        const QString spanish = QString::fromUtf8(c.spanish);
        const QString english = QString::fromUtf8(c.english);
        SCOPED_TRACE(c.spanish);
        ASSERT_TRUE(hasTranslation(spanish));
        setLanguageIndex(0);
        EXPECT_EQ(translate(spanish), spanish);
        setLanguageIndex(1);
        EXPECT_EQ(translate(spanish), english);
        // translateTo ignores the current language.
        EXPECT_EQ(translateTo(spanish, 0), spanish);
        setLanguageIndex(0);
        EXPECT_EQ(translateTo(spanish, 1), english);
    }
}

TEST_F(TranslationTable, TextsTheTableLacksComeBackUnchangedAndAddNothing)
{
    const char* unknown[] = {
        "",
        "- Dispositivo detectado:",  // without the trailing blank
        "Geolocalización actual:",
        "Los siguientes scripts contienen errores y no serán transferidos:",  // without the line break
        "archivo",
        " Archivo",
        "Archivo\r\n",
        "Scripts",
    };
    for (const char* text : unknown) {
        const QString spanish = QString::fromUtf8(text);
        SCOPED_TRACE(text);
        EXPECT_FALSE(hasTranslation(spanish));
        for (int language : {0, 1}) {
            setLanguageIndex(language);
            EXPECT_EQ(translate(spanish), spanish);
            EXPECT_EQ(translate(spanish), spanish);  // a second lookup gives the same
        }
    }
    EXPECT_EQ(translations().size(), 472u);
    EXPECT_EQ(languageIndex(), 1);
}

TEST_F(TranslationTable, KnownTextsOutsideTheTableStillShowInEnglish)
{
    struct Case {
        const char* spanish;
        const char* english;
    };
    const Case cases[] = {
        {"Debe cargar ambos iconos", "You must load both icons"},
        {"¿Desea cambiar el tipo de proyecto a Yatu?",
         "Would you like to change the type of project to Yatu?"},
        {"No se ha podido detectar el tipo de dispositivo", "Could not detect the type of the device"},
    };
    for (const Case& c : cases) {
        const QString spanish = QString::fromUtf8(c.spanish);
        EXPECT_FALSE(hasTranslation(spanish)) << c.spanish;
        EXPECT_EQ(translateTo(spanish, 0), spanish);
        EXPECT_EQ(translateTo(spanish, 1), QString::fromUtf8(c.english));
    }
    EXPECT_EQ(translations().size(), 472u);
}

// Guards the data file against slips a translator can make: the English must
// keep the layout of its key, and keys hold only the characters the windows write.
TEST_F(TranslationTable, EveryRowKeepsTheLayoutOfItsKey)
{
    const QString allowedNonAscii = QString::fromUtf8("áéíóúÉñ¿º");
    const QRegularExpression shortcut(QStringLiteral("\\(Ctrl \\+ \\w+\\)"));
    for (const TranslationRow& row : translationRows()) {
        SCOPED_TRACE(QStringLiteral("entry %1: %2").arg(row.entry).arg(row.spanish).toStdString());
        ASSERT_FALSE(row.spanish.isEmpty());
        ASSERT_FALSE(row.english.isEmpty());
        for (QChar ch : row.spanish) {
            const bool printableAscii = ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
            EXPECT_TRUE(printableAscii || ch == QLatin1Char('\n') || allowedNonAscii.contains(ch))
                << "unexpected character U+" << std::hex << int(ch.unicode());
        }
        EXPECT_EQ(row.english.count(QLatin1Char('\n')), row.spanish.count(QLatin1Char('\n')));
        EXPECT_EQ(row.english.endsWith(QLatin1Char('\n')), row.spanish.endsWith(QLatin1Char('\n')));
        EXPECT_EQ(row.english.startsWith(QStringLiteral("- ")), row.spanish.startsWith(QStringLiteral("- ")));
        EXPECT_EQ(row.english.endsWith(QLatin1Char(' ')), row.spanish.endsWith(QLatin1Char(' ')));
        for (const char* ending : {":", ",", "..."}) {
            EXPECT_EQ(row.english.trimmed().endsWith(QLatin1String(ending)),
                      row.spanish.trimmed().endsWith(QLatin1String(ending)))
                << "ending " << ending;
        }
        const QRegularExpressionMatch keyShortcut = shortcut.match(row.spanish);
        if (keyShortcut.hasMatch()) {
            EXPECT_TRUE(row.english.contains(keyShortcut.captured()));
        }
        if (row.spanish.startsWith(QStringLiteral("button_"))) {
            EXPECT_EQ(row.english, row.spanish.chopped(3) + QStringLiteral("_en"));
        }
    }
}

// One Spanish term, one English word: a row written later must not bring a second
// rendering of a term the windows already show. The few rows that deliberately
// say it otherwise are named.
TEST_F(TranslationTable, EachTermKeepsItsEnglishWordEverywhere)
{
    struct Term {
        const char* spanish;  // part of the key, any case
        const char* english;  // part of the English, any case
        std::vector<int> otherwise;
    };
    const Term terms[] = {
        {"plano", "map", {140, 483}},       // "plane" in one confirmation; 483 names no plans
        {"volca", "transfer", {442, 443}},  // the wrong-panel warnings say "program"
        {"notificación", "feedback", {}},
        {"lama", "lamella", {}},
        {"armado", "setting", {}},
        {"temporizaci", "timing", {}},
        {"salvapantallas", "screen saver", {}},
        {"consigna", "setpoint", {}},
        {"sonda", "probe", {}},
        {"pulsación", "press", {}},
        {"imagen", "image", {}},
    };
    for (const Term& term : terms) {
        const QString spanish = QString::fromUtf8(term.spanish);
        int rowsWithTerm = 0;
        for (const TranslationRow& row : translationRows()) {
            if (!row.spanish.contains(spanish, Qt::CaseInsensitive))
                continue;
            ++rowsWithTerm;
            const bool exception =
                std::find(term.otherwise.begin(), term.otherwise.end(), row.entry) != term.otherwise.end();
            EXPECT_NE(row.english.contains(QLatin1String(term.english), Qt::CaseInsensitive), exception)
                << "entry " << row.entry << ": " << row.english.toStdString();
        }
        EXPECT_GT(rowsWithTerm, 0) << term.spanish;
    }
}

TEST_F(TranslationTable, EveryKeyTheLanguagePassUsesIsInTheTable)
{
    QSet<QString> used;
    const auto note = [&used](const LanguageText& text) {
        if (text.translated && !text.key.isEmpty())
            used.insert(text.key);
    };
    for (const LanguageAction& action : languagePlan()) {
        note(action.text);
        note(action.lumiqText);
        for (const LanguageText& item : action.items)
            note(item);
        for (const auto* set : {&action.whenMatched, &action.otherwise})
            for (const LanguageAssignment& assignment : *set)
                note(assignment.text);
        if (!action.matchKey.isEmpty())
            used.insert(action.matchKey);
    }
    EXPECT_GT(used.size(), 150);
    for (const QString& key : used)
        EXPECT_TRUE(hasTranslation(key)) << key.toStdString();
}

}  // namespace
