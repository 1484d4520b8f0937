// A data type chosen in a window outlives a change of language made while the
// window is open: the macro editor and the swipe actions window then add the
// step or line of the type chosen before the switch, and the property panel
// beside them keeps the type of its object. A type list that shows no type adds
// nothing and says that a data type is needed.
#include "MainWindowFixture.h"

#include "core/OnOffObject.h"
#include "functions/SwipeActionsWindowNames.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/GrabForLook.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/SwipeActionsWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/MacrosWindowNames.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// The two windows whose entry builds a telegram from an address, an offered
// type and a value.
enum class Entry { Macro, Swipe };

const char* entryName(Entry entry)
{
    return entry == Entry::Macro ? "macro editor" : "swipe actions";
}

// The controls of an entry, and the box in which its window refuses.
struct EntryControls {
    const char* address;
    const char* type;
    const char* value;
    const char* add;
    const char* message;
};

// Lines as a failure prints them.
std::string shown(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

EntryControls controlsOf(Entry entry)
{
    if (entry == Entry::Macro)
        return {MacrosWindowNames::kAddressEdit, MacrosWindowNames::kTypeCombo, MacrosWindowNames::kValueEdit,
                MacrosWindowNames::kAddStepButton, MacrosWindowNames::kMessage};
    return {SwipeActionsWindowNames::kAddressEdit, SwipeActionsWindowNames::kTypeCombo,
            SwipeActionsWindowNames::kValueEdit, SwipeActionsWindowNames::kAddButton, kRefusalMessageName};
}

class TypeChoiceLanguageSwitch : public MainWindowFixture {
protected:
    // The press data type chosen in the property panel: DPT 7.
    static constexpr int kPanelType = 3;

    // A Lumiq page with one key, selected: an on/off push button whose press
    // value is of the type kPanelType.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        chooseKind("lumiq");
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        placeIcon("lighton");
        click(QPoint(71, 45));  // the key's cell
        ASSERT_EQ(state().selectedObject, 1);
        chooseItem(control<QComboBox>(PropertyPanelNames::kKindList), listPositionOfObjectKind(KindOnOff));
        chooseItem(control<QComboBox>(PropertyPanelNames::kButtonFunctionList), 1);
        chooseItem(control<QComboBox>(PropertyPanelNames::kPressDataTypeList), kPanelType);
    }

    void TearDown() override
    {
        windows().macrosWindow()->close();
        windows().swipeActionsWindow()->close();
        MainWindowFixture::TearDown();
    }

    // Opens the window of `entry` as the user does, ready to add: the macro
    // editor with its first macro (made when there is none) selected.
    QWidget* open(Entry entry)
    {
        if (entry == Entry::Swipe) {
            control<QToolButton>(MainWindowNames::kDefaultActionButton)->click();
            return windows().swipeActionsWindow();
        }
        main->showMacrosWindow();
        MacrosWindow* macros = windows().macrosWindow();
        if (treeItemTexts(macros, MacrosWindowNames::kTree).isEmpty())
            triggerAction(macros, MacrosWindowNames::kAddMacroItem);
        selectTreeItem(macros, MacrosWindowNames::kTree, 0);
        return macros;
    }

    // What the window of `entry` has added: the lines of the macro's step list,
    // the stored swipe-up lines.
    QStringList added(Entry entry)
    {
        if (entry == Entry::Swipe)
            return state().swipeUpActions;
        QStringList lines;
        auto* steps = findControl<QListWidget>(windows().macrosWindow(), MacrosWindowNames::kStepList);
        for (int row = 0; row < steps->count(); ++row)
            lines << steps->item(row)->text();
        return lines;
    }

    // Types the address and the value into the entry of `window` and chooses
    // the type at `type`.
    static void fillEntry(QWidget* window, const EntryControls& names, int type, const char* value)
    {
        retype(window, names.address, QStringLiteral("1/1/1"));
        chooseItem(window, names.type, type);
        retype(window, names.value, QString::fromLatin1(value));
    }
};

TEST_F(TypeChoiceLanguageSwitch, TheTypeChosenBeforeASwitchIsTheOneAdded)
{
    struct Case {
        Entry entry;
        int type;
        const char* value;
        const char* added;
    };
    const Case cases[] = {
        {Entry::Macro, 4, "-300", "1/1/1 -> DPT 8.* (-300)"},
        {Entry::Macro, 0, "1", "1/1/1 -> DPT 1.* (1)"},
        {Entry::Swipe, 4, "-300", "1/1/1:35:-2:212"},
        {Entry::Swipe, 0, "1", "1/1/1:33:1:0"},
    };
    for (const int from : {0, 1}) {
        const int to = 1 - from;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entryName(c.entry)) + ", type " + std::to_string(c.type) + ", language " +
                         std::to_string(from) + " to " + std::to_string(to));
            switchTo(from);
            QWidget* window = open(c.entry);
            ASSERT_TRUE(window->isVisible());
            const EntryControls names = controlsOf(c.entry);
            EXPECT_EQ(findControl<QComboBox>(window, names.type)->currentIndex(), 0)
                << "every showing starts at the first type";
            fillEntry(window, names, c.type, c.value);
            const QStringList before = added(c.entry);

            switchTo(to);
            // Every list shows the type chosen before the switch: the open
            // window's and the property panel's beside it.
            EXPECT_EQ(findControl<QComboBox>(window, names.type)->currentIndex(), c.type);
            EXPECT_EQ(control<QComboBox>(PropertyPanelNames::kPressDataTypeList)->currentIndex(), kPanelType);
            saveGrabForLook(window, QStringLiteral("%1-type-%2-switched-to-%3.png")
                                        .arg(window->objectName())
                                        .arg(c.type)
                                        .arg(to));

            clickButton(window, names.add);
            EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr) << "nothing refused";
            EXPECT_EQ(shown(added(c.entry)), shown(before + QStringList{QString::fromLatin1(c.added)}));
            window->close();
        }
    }
    // The panel's type reaches its object as chosen.
    ASSERT_TRUE(main->commitAndClearPropertyPanel());
    const auto* key = dynamic_cast<const OnOffObject*>(state().objects[1].get());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->TipoDatoPress, kPanelType);
}

TEST_F(TypeChoiceLanguageSwitch, WithNoTypeShownAddingSaysATypeIsNeeded)
{
    const char* const needed[] = {"Elija un tipo de dato.", "Choose a data type."};
    for (const int language : {0, 1}) {
        switchTo(language);
        for (const Entry entry : {Entry::Macro, Entry::Swipe}) {
            SCOPED_TRACE(std::string(entryName(entry)) + ", language " + std::to_string(language));
            QWidget* window = open(entry);
            const EntryControls names = controlsOf(entry);
            fillEntry(window, names, 4, "-300");
            auto* type = findControl<QComboBox>(window, names.type);
            type->setCurrentIndex(-1);  // the list shows no type
            const QStringList before = added(entry);

            clickButton(window, names.add);
            QMessageBox* box = messageBoxNamed(window, names.message);
            EXPECT_EQ(box ? box->text().toStdString() : "no message", needed[language]);
            saveGrabForLook(window, QStringLiteral("%1-no-type-%2.png").arg(window->objectName()).arg(language));
            if (box)
                saveGrabForLook(box, QStringLiteral("%1-no-type-box-%2.png").arg(window->objectName()).arg(language));
            EXPECT_TRUE(type->property("error").toBool()) << "the type list is marked";
            EXPECT_EQ(shown(added(entry)), shown(before));
            deleteMessageBoxes(window);
            window->close();
        }
    }
}

}  // namespace
