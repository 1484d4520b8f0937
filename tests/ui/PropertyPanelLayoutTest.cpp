// The property panel fits the main window's panel column for every kind in both
// languages, and its pictures leave their transparent colour out; windows the
// main window opens are whole from their first opening, the free panel
// designer's property column for every element kind.
#include "MainWindowFixture.h"

#include "core/CustomPanelObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "objectconfig/PanelDesignerNames.h"
#include "objectconfig/PropertyPanelNames.h"
#include "ui/common/MainLook.h"
#include "ui/editor/LocationWindow.h"

#include <map>
#include "support/GrabForLook.h"
#include "support/OpenDesigner.h"
#include "ui/editor/LocationWindowNames.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/objectconfig/PropertyPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <map>
#include <QTest>
#include <QToolButton>

namespace {

namespace names = PropertyPanelNames;

class PropertyPanelLayout : public MainWindowFixture {
protected:
    // A bitmap as the resources ship it: magenta ground (its lower-left pixel), a word in white.
    void writeConfigureBitmap()
    {
        QDir().mkpath(appFolder.filePath("Resources"));
        QImage bitmap(120, 30, QImage::Format_RGB32);
        bitmap.fill(QColor(255, 0, 255));
        for (int x = 10; x < 110; ++x)
            bitmap.setPixel(x, 15, qRgb(255, 255, 255));
        ASSERT_TRUE(bitmap.save(appFolder.filePath("Resources/button_configurar_es.bmp"), "BMP"));
    }
};

// Whether the label's text, laid out as the label lays it out, fits the label:
// on one line as wide as the label, or wrapped at its width as tall as it.
bool textFits(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return true;
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic,
                                                           label.text());
    return needed.width() <= label.contentsRect().width();
}

// Whether a check box or button shows its whole caption.
bool textFits(const QAbstractButton& button)
{
    return button.text().isEmpty() || button.width() >= button.minimumSizeHint().width();
}

// Whether the caption a combo shows fits its text field.
bool textFits(const QComboBox& combo)
{
    const QString text = combo.currentText().isEmpty() ? combo.placeholderText() : combo.currentText();
    if (text.isEmpty())
        return true;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return combo.fontMetrics().horizontalAdvance(text) <= field.width();
}

TEST_F(PropertyPanelLayout, EveryKindFitsInBothLanguages)
{
    // The pictures the language pass puts on the panel's buttons, as the program ships them.
    QDir().mkpath(appFolder.filePath("Resources"));
    for (const char* name : {"button_configurar_es.bmp", "button_configurar_en.bmp"})
        QFile::copy(QStringLiteral(QIVO_SOURCE_DIR "/resources/Resources/") + name,
                    appFolder.filePath(QStringLiteral("Resources/") + name));
    chooseKind("plan");
    main->resize(1280, 800);
    main->show();
    PropertyPanel* panel = main->propertyPanel();
    ASSERT_NE(panel, nullptr);
    for (const int language : {0, 1}) {
        menuItem(language == 0 ? MainWindowNames::kSpanishItem : MainWindowNames::kEnglishItem)->trigger();
        for (int kind : {KindOnOff, KindDimmer, KindThermostat, KindSound, KindBlind, KindCustomPanel,
                         KindScene, KindCamera, KindColorPicker, KindChart}) {
            SCOPED_TRACE("language " + std::to_string(language) + ", kind " + std::to_string(kind));
            state().objects.clear();
            auto object = createObjectOfKind(kind);
            object->Left = 380;
            object->Top = 220;
            state().objects.push_back(std::move(object));
            state().selectedObject = 0;
            ASSERT_TRUE(main->showSelectedObjectProperties());
            QApplication::processEvents();
            const QRect inside = panel->rect();
            // The column scrolls up and down, never sideways: every control lies
            // within the column's width.
            QWidget* column = control<QScrollArea>(MainWindowNames::kPropertyColumn)->viewport();
            const int columnLeft = -panel->mapTo(column, QPoint(0, 0)).x();
            const int columnRight = columnLeft + column->width() - 1;
            for (QWidget* widget : panel->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(panel) || widget->window() != main)
                    continue;
                const QRect where(widget->mapTo(panel, QPoint(0, 0)), widget->size());
                EXPECT_TRUE(inside.contains(where)) << widget->objectName().toStdString() << " lies outside the panel";
                EXPECT_TRUE(where.left() >= columnLeft && where.right() <= columnRight)
                    << widget->objectName().toStdString() << " is cut by the column";
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    EXPECT_TRUE(textFits(*label)) << "\"" << label->text().toStdString() << "\" is cut";
                }
                if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                    EXPECT_TRUE(textFits(*combo)) << "\"" << combo->currentText().toStdString() << "\" is cut";
                }
            }
        }
    }
}

// The column is measured once, when the window is shown, for every control
// any kind shows: selecting objects of each kind in turn neither widens it nor
// leaves behind a control of another kind, and the panel with no object looks
// as before the measure.
TEST_F(PropertyPanelLayout, TheColumnIsMeasuredOnceForEveryKind)
{
    chooseKind("plan");
    main->resize(1280, 800);
    PropertyPanel* panel = main->propertyPanel();
    ASSERT_NE(panel, nullptr);
    const auto shownControls = [panel] {
        QStringList shown;
        for (QWidget* widget : panel->findChildren<QWidget*>())
            if (widget->isVisibleTo(panel) && !widget->objectName().isEmpty())
                shown << widget->objectName();
        return shown;
    };
    const QStringList beforeShowing = shownControls();
    main->show();
    QApplication::processEvents();
    EXPECT_EQ(shownControls(), beforeShowing);
    auto* column = control<QWidget>(MainWindowNames::kPropertyColumn);
    const int measured = column->minimumWidth();
    const int kinds[] = {KindOnOff,   KindDimmer, KindThermostat, KindSound,     KindBlind,
                         KindCustomPanel, KindScene, KindCamera, KindColorPicker, KindChart};
    std::map<int, QStringList> shownForKind;
    for (const int pass : {0, 1}) {
        for (const int kind : kinds) {
            SCOPED_TRACE("pass " + std::to_string(pass) + ", kind " + std::to_string(kind));
            state().objects.clear();
            state().objects.push_back(createObjectOfKind(kind));
            state().selectedObject = 0;
            ASSERT_TRUE(main->showSelectedObjectProperties());
            QApplication::processEvents();
            EXPECT_EQ(column->minimumWidth(), measured) << "the column widened";
            // The same controls whatever kind was shown before.
            if (pass == 0)
                shownForKind[kind] = shownControls();
            else
                EXPECT_EQ(shownControls(), shownForKind[kind]);
        }
    }
}

// The panel's column is dark with a darker left edge, while the panel's
// controls keep the application's colours (their outlines are drawn from them)
// and its tool buttons the main look's rules.
TEST_F(PropertyPanelLayout, TheColumnIsDarkWithAnEdgeAndTheControlsKeepTheirColours)
{
    chooseKind("plan");
    main->resize(1280, 800);
    main->show();
    QApplication::processEvents();
    auto* column = control<QWidget>(MainWindowNames::kPropertyColumn);
    ASSERT_NE(column, nullptr);
    const QImage picture = column->grab().toImage();
    const int y = picture.height() - 20;  // below the last control
    EXPECT_EQ(QColor(picture.pixel(0, y)), QColor(0x15, 0x17, 0x1A));
    EXPECT_EQ(QColor(picture.pixel(1, y)), QColor(0x24, 0x27, 0x2B));
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, y)), QColor(0x24, 0x27, 0x2B));

    const QPalette application = QApplication::palette();
    for (const char* name : {names::kNameEdit, names::kKindList, names::kSaveButton}) {
        const QPalette colours = control<QWidget>(name)->palette();
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_EQ(colours.color(role), application.color(role)) << name << ' ' << role;
    }
    for (QToolButton* button : main->propertyPanel()->findChildren<QToolButton*>())
        EXPECT_EQ(button->styleSheet(), MainLook::toolButtonRules()) << button->objectName().toStdString();
}

// Every shown control of `window` lies inside it and shows its whole text.
// QIVO_GRAB_DIR names a folder that keeps the pictures for a look by eye.
void expectWhole(QWidget* window, const QString& where)
{
    SCOPED_TRACE(where.toStdString());
    const QRect inside = window->rect();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(inside.contains(placed)) << widget->objectName().toStdString() << " lies outside the window";
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_TRUE(textFits(*label)) << "\"" << label->text().toStdString() << "\" is cut";
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_TRUE(textFits(*button)) << "\"" << button->text().toStdString() << "\" is cut";
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            EXPECT_TRUE(textFits(*combo)) << "\"" << combo->currentText().toStdString() << "\" is cut";
        }
    }
    saveGrabForLook(window, where + QStringLiteral(".png"));
}

// The intrusion window opened from the main window, as the user opens it, in a
// program that has not shown it before: whole at its first opening and at the
// next, in both languages.
TEST_F(PropertyPanelLayout, TheIntrusionWindowIsWholeFromItsFirstOpening)
{
    for (const char* language : {MainWindowNames::kSpanishItem, MainWindowNames::kEnglishItem}) {
        StartUp program({});
        program.start();
        MainWindow* form = program.windows().mainWindow();
        form->findChild<QAction*>(QLatin1String(language))->trigger();
        program.state().projectFilePath = work.filePath("alarma.dknx");
        QDialog* intrusion = program.windows().intrusionWindow();
        for (const char* opening : {"first", "second"}) {
            form->findChild<QAction*>(QLatin1String(MainWindowNames::kIntrusionItem))->trigger();
            ASSERT_TRUE(intrusion->isVisible());
            QApplication::processEvents();
            expectWhole(intrusion, QStringLiteral("%1-%2-%3").arg(intrusion->objectName(), QLatin1String(language),
                                                                 QLatin1String(opening)));
            intrusion->reject();
        }
    }
}

// The designer's property column shows every element kind's controls whole,
// in both languages and from the window's first opening on: the address
// captions from their first letter to their last.
TEST_F(PropertyPanelLayout, TheDesignerFitsEveryElementInBothLanguages)
{
    QDir().mkpath(appFolder.filePath("Resources"));
    for (const char* name : {"button_guardar_es.bmp", "button_guardar_en.bmp"})
        QFile::copy(QStringLiteral(QIVO_SOURCE_DIR "/resources/Resources/") + name,
                    appFolder.filePath(QStringLiteral("Resources/") + name));
    chooseKind("plan");
    auto panel = createObjectOfKind(KindCustomPanel);
    auto* designed = dynamic_cast<CustomPanelObject*>(panel.get());
    ASSERT_NE(designed, nullptr);
    designed->ImageBG = writePicture("fondo.png", QSize(480, 270));
    struct Element {
        const char* kind;
        std::unique_ptr<PlanObject> object;
    } elements[] = {{"label", std::make_unique<PanelLabel>()},
                    {"switch button", std::make_unique<PanelButton>()},
                    {"push button", std::make_unique<PanelButton>()},
                    {"slider", std::make_unique<PanelSlider>()},
                    {"stepper", std::make_unique<PanelStepper>()}};
    dynamic_cast<PanelButton&>(*elements[2].object).EsPulsador = true;
    for (int i = 0; i < 5; ++i) {
        PlanObject& e = *elements[i].object;
        e.Left = 10 + 90 * i;
        e.Top = 100;
        e.Width = 60;
        e.Height = 40;
        designed->Elements.push_back(std::move(elements[i].object));
    }
    state().objects.clear();
    state().objects.push_back(std::move(panel));
    state().selectedObject = 0;

    PanelDesignerWindow* designer = windows().panelDesignerWindow();
    for (const int language : {0, 1}) {
        menuItem(language == 0 ? MainWindowNames::kSpanishItem : MainWindowNames::kEnglishItem)->trigger();
        openDesigner(*designer);
        QApplication::processEvents();
        expectWhole(designer, QStringLiteral("%1-%2-opening").arg(designer->objectName()).arg(language));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("language " + std::to_string(language) + ", " + elements[i].kind);
            auto* canvas = designer->findChild<QLabel*>(QLatin1String(PanelDesignerNames::kCanvas));
            ASSERT_TRUE(canvas && canvas->isVisible());
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const QPointF centre(40 + 90 * i, 120);
                QMouseEvent click(type, centre, canvas->mapToGlobal(centre), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(canvas, &click);
            }
            ASSERT_EQ(state().selectedPanelElement, i);
            designer->findChild<QToolButton*>(QLatin1String(PanelDesignerNames::kLoadFromUrl))->click();
            QApplication::processEvents();
            expectWhole(designer, QStringLiteral("%1-%2-%3").arg(designer->objectName()).arg(language).arg(i));
        }
        designer->close();
    }
}

TEST_F(PropertyPanelLayout, TheConfigurePictureLeavesItsTransparentColourOut)
{
    writeConfigureBitmap();
    StartUp second({});
    second.start();
    auto* button = second.windows().mainWindow()->findChild<QPushButton*>(names::kThermostatButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().isEmpty()) << "the picture carries the caption";
    const QImage shown = button->icon().pixmap(button->iconSize()).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(qAlpha(shown.pixel(0, shown.height() - 1)), 0) << "the magenta ground is left out";
    EXPECT_EQ(qAlpha(shown.pixel(50, 15)), 255);
}

// The location window, opened from the menu: on its first opening and after a
// search that failed, in both languages, it is whole and not squeezed, and the
// failure is told in the program's own words first.
class LocationWindowLayout : public PropertyPanelLayout {
protected:
    // The location service's host is a port where nothing listens.
    QByteArray extraSettings() const override { return "geolocationHost=127.0.0.1:1\n"; }

    // Whole, and no named control lower than it needs to show itself whole.
    static void expectWholeAndNotSqueezed(QWidget* window, const QString& where)
    {
        expectWhole(window, where);
        SCOPED_TRACE(where.toStdString());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || widget->isWindow() || widget->objectName().isEmpty())
                continue;
            const int needed = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                           : widget->minimumSizeHint().height();
            EXPECT_GE(widget->height(), needed) << widget->objectName().toStdString() << " is squeezed";
        }
    }
};

TEST_F(LocationWindowLayout, TheLocationWindowFitsOnFirstOpeningAndAfterAFailedSearch)
{
    for (const int language : {0, 1}) {
        // A run that starts in the language, so that the window opens first in it.
        storeStartLanguage(language);
        StartUp run({});
        run.start();
        ASSERT_EQ(languageIndex(), language);
        const QString name = language == 0 ? QStringLiteral("location-es") : QStringLiteral("location-en");
        LocationWindow* window = run.windows().locationWindow();
        ASSERT_NE(window, nullptr);
        run.windows()
            .mainWindow()->findChild<QAction*>(QLatin1String(MainWindowNames::kLocationItem))
            ->trigger();
        ASSERT_TRUE(window->isVisible());
        QApplication::processEvents();
        expectWholeAndNotSqueezed(window, name + QStringLiteral("-opened"));
        const QSize opened = window->size();

        window->findChild<QLineEdit*>(LocationWindowNames::kPlaceEdit)->setText(QStringLiteral("Madrid"));
        window->findChild<QToolButton*>(LocationWindowNames::kSearchButton)->click();
        for (int turn = 0; turn < 500 && window->searchRunning(); ++turn)
            QTest::qWait(10);
        ASSERT_FALSE(window->searchRunning());
        const QString said = window->findChild<QLabel*>(LocationWindowNames::kStatus)->text();
        EXPECT_TRUE(said.startsWith(translate("No se ha podido consultar la ubicación: %1").section(u'%', 0, 0)))
            << said.toStdString();
        EXPECT_GE(window->width(), opened.width()) << "the window is not squeezed";
        QApplication::processEvents();
        expectWholeAndNotSqueezed(window, name + QStringLiteral("-failed"));
        window->close();
    }
}

}  // namespace
