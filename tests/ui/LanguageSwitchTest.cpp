// After a change of language every window shows the new language only: the
// windows open during the switch, those opened after it, and the property
// panel of every object kind. A text of the old language is recognised by the
// translation table: a Spanish key with a different English text while English
// is in force, an English text of a row (and no Spanish key) while Spanish is.
// The user's own names are no program texts: they stay as typed, shown and stored.
// Texts a window composes of parts (a sign and a word, a sentence and an
// address, a reason and the network's details) are composed again in the new
// language. The property column is as wide whichever language the run starts in.
#include "MainWindowFixture.h"

#include "core/DateTimeValue.h"
#include "core/DimmerObject.h"
#include "core/KnxAddress.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/GrabForLook.h"
#include "support/TextParts.h"
#include "ui/common/GroupAddressField.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/LocationWindowNames.h"
#include "ui/functions/AddressListWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/functions/TimingsWindowNames.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/MacrosWindowNames.h"
#include "ui/scripts/ScriptsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <set>

namespace {

// English texts of the table that are not Spanish texts as well ("Macros").
const std::set<QString>& englishOnlyTexts()
{
    static const std::set<QString> texts = [] {
        std::set<QString> english;
        for (const TranslationRow& row : translationRows())
            if (row.english != row.spanish && !hasEnglish(row.english))
                english.insert(row.english);
        return english;
    }();
    return texts;
}

// Whether `part` belongs to the language other than `language`.
bool inOtherLanguage(const QString& part, int language)
{
    if (part.isEmpty())
        return false;
    if (language == 1)
        return hasEnglish(part) && translateTo(part, 1) != part;
    return englishOnlyTexts().count(part) > 0;
}

// The texts among `texts` that are in the language other than `language`.
QStringList inOldLanguage(const QStringList& texts, int language)
{
    QStringList found;
    for (const QString& text : texts) {
        for (const QString& part : textParts(text)) {
            if (inOtherLanguage(part, language)) {
                found << QStringLiteral("\"%1\" in \"%2\"").arg(part, text);
                break;
            }
        }
    }
    return found;
}

void addTreeItem(const QTreeWidgetItem* item, QStringList& texts)
{
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    for (int i = 0; i < item->childCount(); ++i)
        addTreeItem(item->child(i), texts);
}

void addHeaders(const QAbstractItemView* view, QStringList& texts)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
}

// Every text a window shows of its own: title, captions, group titles, hints,
// list items, tree items, table headers, tabs and menu items.
QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;  // another window is looked at on its own; a hidden control gets its text when shown
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            if (combo->isEditable())
                texts << combo->currentText();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addTreeItem(tree->topLevelItem(i), texts);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && !qobject_cast<QComboBox*>(widget->parent()))
            addHeaders(view, texts);
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// Every text a window and its controls show, whatever they hold: titles,
// captions, hints, and the items of trees, lists and combos, hidden or not.
QStringList everyText(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            texts << combo->currentText();
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addTreeItem(tree->topLevelItem(i), texts);
        }
    }
    return texts;
}

// The texts among `texts` that are one of `names`, sorted.
QStringList namesAmong(const QStringList& texts, const QStringList& names)
{
    QStringList found;
    for (const QString& text : texts)
        if (names.contains(text))
            found << text;
    found.sort();
    return found;
}

// What the project stores of the names the user gave.
struct StoredNames {
    QByteArray macros;
    QByteArray timings;
    QStringList scripts;
    std::vector<NamedAddress> addresses;
    QStringList labels;
    std::vector<QString> rooms;

    bool operator==(const StoredNames&) const = default;
};

StoredNames storedNames(const ProjectState& state)
{
    StoredNames stored;
    stored.macros = QByteArray(reinterpret_cast<const char*>(state.macroTable.data()),
                               qsizetype(state.macroTable.size()));
    stored.timings = QByteArray(reinterpret_cast<const char*>(state.timingTable.data()),
                                qsizetype(state.timingTable.size()));
    for (const ProjectScript& script : state.Scripts)
        stored.scripts << script.Name;
    stored.addresses = state.importedGroupAddresses;
    for (const auto& object : state.objects)
        stored.labels << object->objectLabel;
    stored.rooms = state.planNames;
    return stored;
}

class LanguageSwitch : public MainWindowFixture {
protected:
    // Every shown window of the program is wholly in `language`.
    void expectShownWindowsIn(int language, const char* moment)
    {
        for (QWidget* window : windows().builtWindows()) {
            if (!window->isVisible())
                continue;
            const QStringList old = inOldLanguage(shownTexts(window), language);
            EXPECT_TRUE(old.isEmpty()) << moment << ", language " << language << ", "
                                       << window->objectName().toStdString() << ": "
                                       << old.join(QStringLiteral(", ")).toStdString();
            saveGrabForLook(window, QStringLiteral("%1-%2.png").arg(window->objectName()).arg(language));
        }
    }

    void showAll(const std::vector<QWidget*>& shown)
    {
        for (QWidget* window : shown)
            window->show();
        QApplication::processEvents();
    }

    void closeAll(const std::vector<QWidget*>& shown)
    {
        for (QWidget* window : shown)
            window->close();
        closeTopLevelMessageBoxes();
        QApplication::processEvents();
    }
};

// The windows of the registry (the main window aside), each shown before a
// switch or first shown after it, in either direction.
TEST_F(LanguageSwitch, EveryWindowIsWhollyInTheNewLanguage)
{
    chooseKind("plan");
    std::vector<QWidget*> others = windows().all();
    others.erase(others.begin());  // the main window stays shown
    struct Case {
        const char* name;
        int from;
        bool openBefore;
    };
    const Case cases[] = {
        {"open during a switch to English", 0, true},
        {"opened after a switch to English", 0, false},
        {"open during a switch to Spanish", 1, true},
        {"opened after a switch to Spanish", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switchTo(c.from);
        if (c.openBefore)
            showAll(others);
        switchTo(1 - c.from);
        showAll(others);  // those already open stay as they are
        expectShownWindowsIn(1 - c.from, c.name);
        closeAll(others);
        // Opened again in the language now in force.
        showAll(others);
        expectShownWindowsIn(1 - c.from, c.name);
        closeAll(others);
    }
}

// The property panel of each object kind, and the general parameters of a
// Lumiq project, first shown after a switch and shown during one.
TEST_F(LanguageSwitch, ThePropertyPanelOfEveryKindIsInTheNewLanguage)
{
    struct Case {
        const char* project;
        int kind;  // -1: the general parameters
    };
    const Case cases[] = {
        {"lumiq", -1},           {"plan", -1},        {"plan", KindOnOff},   {"plan", KindDimmer},
        {"plan", KindThermostat}, {"plan", KindSound}, {"plan", KindBlind}, {"plan", KindCustomPanel},
        {"plan", KindScene},  {"plan", KindCamera}, {"plan", KindColorPicker}, {"plan", KindChart},
    };
    for (int from : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.project) + " kind " + std::to_string(c.kind) + " from " +
                         std::to_string(from));
            switchTo(from);
            chooseKind(QString::fromLatin1(c.project));
            const auto showPanel = [&] {
                if (c.kind < 0) {
                    if (!control<QWidget>(PropertyPanelNames::kGeneralPanel)->isVisible())  // the button toggles
                        control<QToolButton>(MainWindowNames::kGeneralSettingsButton)->click();
                    ASSERT_TRUE(control<QWidget>(PropertyPanelNames::kGeneralPanel)->isVisible());
                    return;
                }
                state().objects.clear();
                auto object = createObjectOfKind(c.kind);
                object->Left = 380;
                object->Top = 220;
                state().objects.push_back(std::move(object));
                state().selectedObject = 0;
                ASSERT_TRUE(main->showSelectedObjectProperties());
            };
            // First shown after the switch.
            switchTo(1 - from);
            showPanel();
            expectShownWindowsIn(1 - from, "first shown after the switch");
            // Shown during the switch.
            switchTo(from);
            showPanel();
            switchTo(1 - from);
            expectShownWindowsIn(1 - from, "shown during the switch");
        }
    }
}

// Names the installer gave that are texts of the translation table, in either
// language, are the user's data: a switch of language, either way, shows them
// as typed in every window open during it and stores nothing new.
TEST_F(LanguageSwitch, UserNamesThatAreTableTextsStayAsTyped)
{
    chooseKind("rooms");
    // Spanish and English forms of rows of the table, as names.
    state().planNames[0] = QStringLiteral("Escena");
    state().planNames[1] = QStringLiteral("Thermostat");
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Escena")), 0);
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Thermostat")), 1);
    ASSERT_EQ(createTiming(state().timingTable, 0, DateTimeValue::now()), 0);
    ASSERT_EQ(createTiming(state().timingTable, 1, DateTimeValue::now()), 1);
    state().Scripts.push_back(ProjectScript{0, 0, QStringLiteral("Termostato"), {}});
    state().Scripts.push_back(ProjectScript{0, 0, QStringLiteral("Scene"), {}});
    const int blindAddress = parseGroupAddress(QStringLiteral("1/2/3"));
    state().importedGroupAddresses = {{QStringLiteral("Persiana"), blindAddress}};
    auto dimmer = std::make_unique<DimmerObject>();
    dimmer->Left = 100;
    dimmer->Top = 100;
    dimmer->planIndex = 0;
    dimmer->objectLabel = QStringLiteral("Persiana");
    state().objects.push_back(std::move(dimmer));
    state().selectedObject = 0;
    const StoredNames typed = storedNames(state());

    MacrosWindow* macros = windows().macrosWindow();
    AddressListWindow* addressList = windows().addressListWindow();
    struct Case {
        const char* window;
        std::function<QWidget*()> open;  // shows the window with the names in sight
        QStringList names;               // the user's names it shows
    };
    const Case cases[] = {
        {"macros: tree, name of the selected macro, address caption",
         [&]() -> QWidget* {
             main->showMacrosWindow();
             auto* tree = findControl<QTreeWidget>(macros, MacrosWindowNames::kTree);
             tree->setCurrentItem(tree->topLevelItem(0)->child(0));  // "Escena"
             macros->findChild<GroupAddressField*>()->setAddress(blindAddress);
             return macros;
         },
         {"Escena", "Thermostat", "Persiana"}},
        {"timings: tree and macro list",
         [&]() -> QWidget* {
             main->showTimingsWindow();
             return windows().timingsWindow();
         },
         {"Escena", "Thermostat"}},
        {"scripts: tree",
         [&]() -> QWidget* {
             main->showScriptsWindow();
             return windows().scriptsWindow();
         },
         {"Termostato", "Scene"}},
        {"address list: the object's label as title",
         [&]() -> QWidget* {
             addressList->prepare(1);
             addressList->show();
             return addressList;
         },
         {"Persiana"}},
        {"copy of a room node: the object's label, the rooms",
         [&]() -> QWidget* {
             main->copyRoomNode();
             return windows().copyMoveRoomNodesWindow();
         },
         {"Persiana", "Escena", "Thermostat"}},
    };

    for (int from : {0, 1}) {
        switchTo(from);
        std::vector<QWidget*> shown;
        std::vector<QStringList> namesBefore;
        for (const Case& c : cases) {
            shown.push_back(c.open());
            QApplication::processEvents();
            namesBefore.push_back(namesAmong(everyText(shown.back()), c.names));
            for (const QString& name : c.names)
                EXPECT_TRUE(namesBefore.back().contains(name))
                    << c.window << ", language " << from << ": " << name.toStdString() << " among "
                    << everyText(shown.back()).join(QLatin1Char('|')).toStdString();
        }

        switchTo(1 - from);
        QApplication::processEvents();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::string(cases[i].window) + ", switched to language " + std::to_string(1 - from));
            EXPECT_EQ(namesAmong(everyText(shown[i]), cases[i].names).join(QLatin1Char('|')).toStdString(),
                      namesBefore[i].join(QLatin1Char('|')).toStdString());
        }
        EXPECT_TRUE(storedNames(state()) == typed) << "switched to language " << (1 - from);
        closeAll(shown);
    }
}

// The timings window open on a timing during a switch, either way: its event
// buttons ("+ Año", "- Ocaso"), the tree's count and a missing macro's entry,
// composed of parts, show what the window shows when opened in the new language.
TEST_F(LanguageSwitch, TheTimingsWindowOpenDuringASwitchComposesItsTextsAgain)
{
    chooseKind("plan");
    state().locationName = QStringLiteral("Sevilla");
    ASSERT_EQ(addMacro(state().macroTable, QStringLiteral("Riego jardín")), 0);
    ASSERT_EQ(createTiming(state().timingTable, 0, DateTimeValue::now()), 0);
    ASSERT_EQ(createTiming(state().timingTable, 5, DateTimeValue::now()), 1);  // no macro 5
    TimingsWindow* timings = windows().timingsWindow();
    const auto openOnTiming = [&] {
        main->showTimingsWindow();
        selectTreeItem(timings, TimingsWindowNames::kTree, 1);
        QApplication::processEvents();
        ASSERT_TRUE(findControl<QWidget>(timings, TimingsWindowNames::kEditorPage)->isVisible());
    };
    for (int from : {0, 1}) {
        SCOPED_TRACE("from language " + std::to_string(from));
        switchTo(from);
        openOnTiming();
        switchTo(1 - from);
        expectShownWindowsIn(1 - from, "timings open during the switch");
        saveGrabForLook(timings, QStringLiteral("timings-switched-to-%1.png").arg(1 - from));
        const QStringList switched = everyText(timings);
        timings->close();
        openOnTiming();
        EXPECT_EQ(switched.join(QLatin1Char('|')).toStdString(),
                  everyText(timings).join(QLatin1Char('|')).toStdString());
        timings->close();
    }
}

// The macro editor open during a switch, either way: its address list is
// made wide enough for its caption in the new language, as at a showing.
TEST_F(LanguageSwitch, TheMacroEditorOpenDuringASwitchFitsItsCaption)
{
    MacrosWindow* macros = windows().macrosWindow();
    for (int from : {0, 1}) {
        SCOPED_TRACE("from language " + std::to_string(from));
        switchTo(from);
        main->showMacrosWindow();
        ASSERT_TRUE(macros->isVisible());
        switchTo(1 - from);
        const QComboBox* captions = macros->findChild<GroupAddressField*>()->combo();
        const int needed = captions->fontMetrics().horizontalAdvance(captions->currentText());
        EXPECT_GT(captions->minimumWidth(), needed) << captions->currentText().toStdString();
        saveGrabForLook(macros, QStringLiteral("macros-switched-to-%1.png").arg(1 - from));
        macros->close();
    }
}

// A run whose location service and panel are ports where nothing listens, so
// that a search and a dump fail.
class LanguageSwitchAfterFailures : public LanguageSwitch {
protected:
    QByteArray extraSettings() const override { return "geolocationHost=127.0.0.1:1\n"; }
    static constexpr quint16 kSilentPanelPort = 1;
};

// The location window open during a switch after a search that failed,
// either way: the reason, the program's sentence around the network's
// reason, is in the new language.
TEST_F(LanguageSwitchAfterFailures, TheLocationWindowComposesAFailedSearchAgain)
{
    LocationWindow* location = windows().locationWindow();
    auto* status = findControl<QLabel>(location, LocationWindowNames::kStatus);
    const auto failedSearch = [](int language) {
        return translateTo(QStringLiteral("No se ha podido consultar la ubicación: %1"), language)
            .section(u'%', 0, 0);
    };
    for (int from : {0, 1}) {
        SCOPED_TRACE("from language " + std::to_string(from));
        switchTo(from);
        menuItem(MainWindowNames::kLocationItem)->trigger();
        ASSERT_TRUE(location->isVisible());
        findControl<QLineEdit>(location, LocationWindowNames::kPlaceEdit)->setText(QStringLiteral("Madrid"));
        clickButton(location, LocationWindowNames::kSearchButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !location->searchRunning(); }, 30000));
        ASSERT_TRUE(status->text().startsWith(failedSearch(from))) << status->text().toStdString();
        switchTo(1 - from);
        EXPECT_TRUE(status->text().startsWith(failedSearch(1 - from))) << status->text().toStdString();
        expectShownWindowsIn(1 - from, "after a failed search");
        saveGrabForLook(location, QStringLiteral("location-switched-to-%1.png").arg(1 - from));
        location->close();
    }
}

// The transfer window after a dump the panel did not answer, either way: the
// message, a sentence with the panel's address and the network's reason, is
// in the new language when the window is open during the switch and when it
// is opened again after it; the reason stays as the network gave it.
TEST_F(LanguageSwitchAfterFailures, TheTransferWindowComposesAFailureAgain)
{
    startPlanWithTwoIcons();
    saveAs("casa.dknx");
    TransferWindow* transfer = windows().transferWindow();
    auto* status = findControl<QLabel>(transfer, TransferWindowNames::kStatusLabel);
    const auto noAnswer = [](int language) {
        return translateTo(
                   QStringLiteral("El panel %1 no ha respondido. Compruebe que está encendido y conectado a "
                                  "la red y que la dirección IP es la suya."),
                   language)
            .arg(QStringLiteral("\"127.0.0.1\""));
    };
    for (int from : {0, 1}) {
        for (bool openDuringTheSwitch : {true, false}) {
            SCOPED_TRACE("from language " + std::to_string(from) +
                         (openDuringTheSwitch ? ", open during the switch" : ", opened again after it"));
            switchTo(from);
            ASSERT_FALSE(dumpToPanel(kSilentPanelPort));
            const QString failed = status->text();
            ASSERT_TRUE(failed.startsWith(noAnswer(from))) << failed.toStdString();
            if (!openDuringTheSwitch)
                transfer->close();
            switchTo(1 - from);
            if (!openDuringTheSwitch)
                control<QToolButton>(MainWindowNames::kTransferButton)->click();
            ASSERT_TRUE(transfer->isVisible());
            const QString shown = status->text();
            EXPECT_TRUE(shown.startsWith(noAnswer(1 - from))) << shown.toStdString();
            EXPECT_EQ(shown.mid(noAnswer(1 - from).size()).toStdString(),
                      failed.mid(noAnswer(from).size()).toStdString());
            expectShownWindowsIn(1 - from, "after a failed dump");
            saveGrabForLook(transfer, QStringLiteral("transfer-switched-to-%1-%2.png")
                                          .arg(1 - from)
                                          .arg(openDuringTheSwitch ? "open" : "reopened"));
            transfer->close();
        }
    }
}

// The property column is measured when the main window is first shown: a run
// started in English makes it as wide as one started in Spanish, and a switch
// within the run, either way and after the panel showed each kind, keeps the width.
TEST_F(LanguageSwitch, ThePropertyColumnIsAsWideWhicheverLanguageTheRunStartsIn)
{
    std::map<int, int> widths;
    for (int language : {0, 1}) {
        SCOPED_TRACE("started in language " + std::to_string(language));
        storeStartLanguage(language);
        StartUp run({});
        run.start();
        ASSERT_EQ(languageIndex(), language);
        MainWindow* window = run.windows().mainWindow();
        window->resize(1280, 800);
        window->show();
        QApplication::processEvents();
        auto* column = findControl<QScrollArea>(window, MainWindowNames::kPropertyColumn);
        widths[language] = column->minimumWidth();
        for (int kind : {KindOnOff, KindDimmer, KindThermostat, KindSound, KindBlind, KindCustomPanel,
                         KindScene, KindCamera, KindColorPicker, KindChart}) {
            run.state().objects.clear();
            run.state().objects.push_back(createObjectOfKind(kind));
            run.state().selectedObject = 0;
            ASSERT_TRUE(window->showSelectedObjectProperties());
            if (kind == KindScene)  // the kind whose captions set the column's width
                saveGrabForLook(window, QStringLiteral("scene-properties-started-in-%1.png").arg(language));
        }
        for (int switched : {1 - language, language}) {
            findControl<QAction>(
                window, switched == 1 ? MainWindowNames::kEnglishItem : MainWindowNames::kSpanishItem)
                ->trigger();
            QApplication::processEvents();
            EXPECT_EQ(column->minimumWidth(), widths[language]) << "after a switch to language " << switched;
        }
        window->close();
    }
    EXPECT_EQ(widths[0], widths[1]);
}

}  // namespace
