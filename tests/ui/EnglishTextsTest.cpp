// In English mode no window shows a Spanish text that has an English row: the
// program's own windows, the property panel for every kind, the message about
// a project that cannot be opened at start-up and Qt's own dialogs.
#include "MainWindowFixture.h"

#include "core/CustomPanelObject.h"
#include "core/PanelLabel.h"
#include "core/StartupCommandLine.h"
#include "objectconfig/PanelDesignerNames.h"
#include "objectconfig/PropertyPanelNames.h"
#include "support/OpenDesigner.h"
#include "support/TextParts.h"
#include "ui/common/QtTranslations.h"
#include "ui/editor/LanguagePass.h"
#include "ui/objectconfig/PanelDesignerWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The Spanish texts among `texts` that have an English row.
QStringList spanishWithEnglish(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        for (const QString& part : textParts(text)) {
            if (!part.isEmpty() && hasEnglish(part) && translateTo(part, 1) != part) {
                found << QStringLiteral("\"%1\" in \"%2\"").arg(part, text);
                break;
            }
        }
    }
    return found;
}

// Every text a window shows: captions, titles, hints, list items, menu items.
QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window)
            continue;  // another window owned by this one is looked at on its own
        if (!widget->isVisibleTo(window))
            continue;  // a hidden control gets its text when it is shown
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

class EnglishTexts : public MainWindowFixture {};

// A user who chose English meets English from the first window on.
TEST_F(EnglishTexts, NoWindowShowsSpanishThatHasEnglish)
{
    setLanguageIndex(0);
    writeAppFile("Config.xml", "<?xml version=\"1.0\"?><Configuration><Language>1</Language></Configuration>");
    StartUp english({});
    english.start();
    ASSERT_EQ(languageIndex(), 1);
    for (QWidget* window : english.windows().all()) {
        if (!window)
            continue;
        const QStringList spanish = spanishWithEnglish(shownTexts(window));
        EXPECT_TRUE(spanish.isEmpty()) << window->objectName().toStdString() << ": "
                                       << spanish.join(QStringLiteral(", ")).toStdString();
    }
}

// A window is built the first time it is asked for. One first asked for after
// a switch to English shows, control for control, what it shows in a program
// that started in English with every window built before its language pass.
TEST_F(EnglishTexts, AWindowFirstBuiltAfterASwitchShowsWhatAnEnglishStartShows)
{
    setLanguageIndex(0);
    StartUp switched({});
    switched.start();
    ASSERT_EQ(switched.windows().builtWindows().size(), 1u);
    switched.windows().mainWindow()->findChild<QAction*>(QStringLiteral("Ingls1"))->trigger();
    ASSERT_EQ(languageIndex(), 1);
    const std::vector<QWidget*> builtAfterSwitch = switched.windows().all();

    StartUp english({});  // reads the language the switch stored
    english.start();
    ASSERT_EQ(languageIndex(), 1);
    const std::vector<QWidget*> builtInEnglish = english.windows().all();
    applyLanguageToWindows(english.windows(), english.state(), english.editor());
    ASSERT_EQ(builtAfterSwitch.size(), builtInEnglish.size());
    for (std::size_t i = 1; i < builtInEnglish.size(); ++i) {
        SCOPED_TRACE(builtInEnglish[i]->objectName().toStdString());
        EXPECT_EQ(shownTexts(builtAfterSwitch[i]).join(QLatin1Char('|')).toStdString(),
                  shownTexts(builtInEnglish[i]).join(QLatin1Char('|')).toStdString());
    }
}

TEST_F(EnglishTexts, ThePropertyPanelOfEveryKindIsEnglish)
{
    chooseKind("plan");
    QImage floor(800, 480, QImage::Format_RGB32);
    floor.fill(Qt::white);
    ASSERT_TRUE(floor.save(work.filePath("plan.png")));
    state().planImagePaths[0] = work.filePath("plan.png");
    main->showNextPlan();
    main->showPreviousPlan();
    control<QToolButton>(MainWindowNames::kGeneralSettingsButton)->click();  // the general parameters too
    ASSERT_TRUE(control<QWidget>(PropertyPanelNames::kGeneralPanel)->isVisible());
    menuItem(MainWindowNames::kEnglishItem)->trigger();
    for (int kind : {KindOnOff, KindDimmer, KindThermostat, KindSound, KindBlind, KindCustomPanel, KindScene,
                     KindCamera, KindColorPicker, KindChart}) {
        state().objects.clear();
        auto object = createObjectOfKind(kind);
        object->Left = 380;
        object->Top = 220;
        state().objects.push_back(std::move(object));
        state().selectedObject = 0;
        ASSERT_TRUE(main->showSelectedObjectProperties());
        const QStringList spanish = spanishWithEnglish(shownTexts(main));
        EXPECT_TRUE(spanish.isEmpty()) << "kind " << kind << ": " << spanish.join(QStringLiteral(", ")).toStdString();
    }
}

// After a switch to English the free panel designer opens in English: its
// element properties and its URL panel included.
TEST_F(EnglishTexts, TheDesignerIsEnglishAfterASwitch)
{
    chooseKind("plan");
    auto panel = std::make_unique<CustomPanelObject>();
    QImage ground(480, 270, QImage::Format_RGB32);
    ground.fill(Qt::white);
    ASSERT_TRUE(ground.save(work.filePath("fondo.png")));
    panel->ImageBG = work.filePath("fondo.png");
    auto label = std::make_unique<PanelLabel>();
    label->Left = 100;
    label->Top = 100;
    label->Width = 60;
    label->Height = 40;
    panel->Elements.push_back(std::move(label));
    state().objects.clear();
    state().objects.push_back(std::move(panel));
    state().selectedObject = 0;
    PanelDesignerWindow* designer = windows().panelDesignerWindow();
    openDesigner(*designer);  // first opened in Spanish
    designer->close();

    menuItem(MainWindowNames::kEnglishItem)->trigger();
    openDesigner(*designer);
    auto* canvas = designer->findChild<QLabel*>(QLatin1String(PanelDesignerNames::kCanvas));
    ASSERT_NE(canvas, nullptr);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF inside(130, 120);
        QMouseEvent click(type, inside, canvas->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &click);
    }
    ASSERT_TRUE(designer->findChild<QLabel*>(QLatin1String(PanelDesignerNames::kDataLabel))->isVisible());
    designer->findChild<QToolButton*>(QLatin1String(PanelDesignerNames::kLoadFromUrl))->click();
    const QStringList spanish = spanishWithEnglish(shownTexts(designer));
    EXPECT_TRUE(spanish.isEmpty()) << spanish.join(QStringLiteral(", ")).toStdString();
    designer->close();
}

// After a switch to English the project-kind dialog opens in English, its title included.
TEST_F(EnglishTexts, TheProjectKindDialogIsEnglishAfterASwitch)
{
    ASSERT_EQ(languageIndex(), 0);
    menuItem(MainWindowNames::kEnglishItem)->trigger();
    ASSERT_TRUE(main->newProject());
    SelectProjectWindow* kinds = windows().selectProjectWindow();
    ASSERT_TRUE(kinds->isVisible());
    EXPECT_EQ(kinds->windowTitle(), translateTo("Nuevo Proyecto", 1));
    const QStringList spanish = spanishWithEnglish(shownTexts(kinds));
    EXPECT_TRUE(spanish.isEmpty()) << spanish.join(QStringLiteral(", ")).toStdString();
    kinds->close();
}

TEST_F(EnglishTexts, TheStartupMessageIsInTheStoredLanguage)
{
    setLanguageIndex(0);
    writeAppFile("Config.xml", "<?xml version=\"1.0\"?><Configuration><Language>1</Language></Configuration>");
    StartUp second({work.filePath("missing.dknx")});
    second.start();
    EXPECT_TRUE(second.startupProblem().contains(translateTo("El programa se inicia sin proyecto.", 1)))
        << second.startupProblem().toStdString();
    EXPECT_FALSE(second.startupProblem().contains("El programa se inicia sin proyecto."));
}

TEST_F(EnglishTexts, QtsOwnTextsFollowTheLanguage)
{
    ASSERT_TRUE(QtTranslations::apply(0)) << "Debian's qt6-translations-l10n is not installed";
    QDialogButtonBox spanish(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(spanish.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
    ASSERT_TRUE(QtTranslations::apply(1));
    QDialogButtonBox english(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancel");
}

}  // namespace
