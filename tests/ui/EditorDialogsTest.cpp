// The editor's small windows in the running program: the icon-pair import and
// delete windows, the icon chooser, the screen-saver editor and the
// individual-address window; what they change is saved and opened again.
#include "MainWindowFixture.h"

#include "editor/ImportedIconList.h"
#include "i18n/LanguagePlan.h"
#include "support/CopyAppFolder.h"
#include "support/FindControl.h"
#include "support/GrabForLook.h"
#include "support/SwitchLanguage.h"
#include "support/UserInput.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconImportWindow.h"
#include "ui/editor/IconImportWindowNames.h"
#include "ui/editor/IconRemovalWindow.h"
#include "ui/editor/IconRemovalWindowNames.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/IndividualAddressWindowNames.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/ScreenSaverWindowNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the editor's small windows: it copies the program's picture folders, then offers
// helpers to save a plan project, write test bitmaps, reopen a project and check a window's layout
// in both languages.
class EditorDialogsTest : public MainWindowFixture {
protected:
    // An ASSERT failing here returns from SetUp before the base set-up runs, so a missing folder
    // stops the test instead of building windows without their pictures.
    void SetUp() override
    {
        // The windows read their pictures and the stock icons when they are made.
        for (const char* folder : {"Resources", "Iconos bmp"})
            ASSERT_TRUE(copyAppFolder(QLatin1String(folder), appFolder.path())) << folder;
        MainWindowFixture::SetUp();
    }

    // A plan project saved in the work folder, with an 800 x 480 picture.
    QString startSavedPlan()
    {
        // The plan kind is chosen before the picture is loaded and the project saved, so the saved
        // file is a plan project.
        chooseKind("plan");
        loadPlanPicture(writePicture("planta.png", QSize(800, 480)));
        const QString path = work.filePath(QStringLiteral("casa.dknx"));
        // The asker hands out queued paths in turn; this one answers the file question raised by
        // the Save As click below.
        asker->files.push_back(path);
        control<QToolButton>(MainWindowNames::kSaveAsButton)->click();
        return path;
    }

    // Writes a 40 x 40 single-colour BMP under the work folder, making any subfolder in the name
    // first (for example "iconos/on0.bmp" creates "iconos"). EXPECT is used because gtest's ASSERT
    // cannot appear in a function that returns a value.
    QString bitmap(const QString& name, QColor colour = QColor(0x20, 0x80, 0x20))
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = work.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Reopening also checks the project path, which shows the Open click really took the queued
    // file.
    void reopen(const QString& path)
    {
        chooseKind("plan");
        asker->files.push_back(path);
        control<QToolButton>(MainWindowNames::kOpenProjectButton)->click();
        ASSERT_EQ(state().projectFilePath, path);
    }

    // The window in both languages: every control the language pass names is
    // there, no label is cut, nothing lies outside; grabs for a look by eye.
    void checkLooks(QDialog* window, const char* grabName)
    {
        // Two passes, Spanish at language index 0 and English at index 1; each pass shows the
        // window, lets it size itself and processes events before measuring.
        for (const bool english : {false, true}) {
            switchLanguage({window}, english ? 1 : 0);
            window->show();
            window->adjustSize();
            QApplication::processEvents();
            for (QLabel* label : window->findChildren<QLabel*>()) {
                // Only visible one-line text labels are measured; wrapped labels and picture
                // labels have no single text width to compare.
                if (label->isVisible() && !label->wordWrap() && label->pixmap().isNull()) {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                        << grabName << " " << label->objectName().toStdString();
                }
            }
            const QRect inside = window->rect();
            for (QWidget* item : window->findChildren<QWidget*>()) {
                // Only visible direct children are checked, and separate windows are skipped,
                // since they do not lie inside this window's rectangle.
                if (item->isVisible() && !item->isWindow() && item->parentWidget() == window) {
                    EXPECT_TRUE(inside.contains(QRect(item->mapTo(window, QPoint()), item->size())))
                        << grabName << " " << item->objectName().toStdString();
                }
            }
            // The grab name takes a language suffix, for example "importar_icono_es.png" and
            // "importar_icono_en.png".
            saveGrabForLook(window, QStringLiteral("%1_%2.png").arg(QLatin1String(grabName), english ? "en" : "es"));
            window->close();
        }
        // The program is put back in Spanish so later checks and tests start from the same
        // language.
        setLanguageIndex(0);
    }
};

TEST_F(EditorDialogsTest, ImportedPairsAreAddedRemovedAndKeptByTheObjectsThatShowThem)
{
    const QString project = startSavedPlan();
    IconImportWindow* import = windows().iconImportWindow();
    auto* onPicture = findControl<QPushButton>(import, IconImportWindowNames::kOnPicture);
    auto* offPicture = findControl<QPushButton>(import, IconImportWindowNames::kOffPicture);
    auto* importButton = findControl<QPushButton>(import, IconImportWindowNames::kImportButton);
    // Opening the import window through the main window; the buttons were found before it was
    // shown.
    main->importIconOrTheme();
    ASSERT_TRUE(import->isVisible());

    // Only the on picture: refused with the message, the choice kept.
    asker->files.push_back(bitmap(QStringLiteral("iconos/on0.bmp")));
    onPicture->click();
    importButton->click();
    EXPECT_EQ(state().importedIcons.size(), 0u);
    EXPECT_FALSE(onPicture->icon().isNull());
    closeTopLevelMessageBoxes();

    // Three pairs, each with its off picture first and then its on picture in a different colour,
    // so each import adds two entries: 3 x 2 = 6.
    for (int i = 0; i < 3; ++i) {
        asker->files.push_back(bitmap(QStringLiteral("iconos/off%1.bmp").arg(i)));
        offPicture->click();
        asker->files.push_back(bitmap(QStringLiteral("iconos/on%1.bmp").arg(i), QColor(0x80, 0x20, 0x20)));
        onPicture->click();
        importButton->click();
    }
    ASSERT_EQ(state().importedIcons.size(), 6u);
    // The list keeps pictures pair by pair, off then on: off0, on0, off1, on1, off2, on2, so entry
    // 5 is pair 2's on picture.
    EXPECT_EQ(state().importedIcons[5].path, QStringLiteral("iconos/on2.bmp"));
    EXPECT_TRUE(onPicture->icon().isNull());  // empty for the next pair
    EXPECT_NE(main->findChild<QWidget*>(QLatin1String(IconPaletteNames::kImportedPanel)), nullptr);
    import->close();

    // An object shows picture 5 (pair 2's on picture).
    makeModifiedProject();
    PlanObject& shown = *state().objects.back();
    // The object now uses the last imported picture, which makes pair 2 the one in use.
    shown.iconNumber = ImportedIconList::iconNumber(5);
    shown.Hint = ImportedIconList(state()).picturePath(5);

    IconRemovalWindow* removal = windows().iconRemovalWindow();
    auto* pairs = findControl<QComboBox>(removal, IconRemovalWindowNames::kPairList);
    auto* onShown = findControl<QLabel>(removal, IconRemovalWindowNames::kOnPicture);
    auto* removeButton = findControl<QPushButton>(removal, IconRemovalWindowNames::kRemoveButton);
    main->showIconRemovalWindow();
    ASSERT_TRUE(removal->isVisible());
    ASSERT_EQ(pairs->count(), 3);
    EXPECT_FALSE(onShown->pixmap().isNull());
    // Pair 2 holds the object's picture, so its removal must be refused with the named message and
    // the list kept at 6.
    pairs->setCurrentIndex(2);
    removeButton->click();  // in use: refused
    EXPECT_NE(removal->findChild<QMessageBox*>(QLatin1String(IconRemovalWindowNames::kRefusalMessage)),
              nullptr);
    EXPECT_EQ(state().importedIcons.size(), 6u);
    pairs->setCurrentIndex(1);
    // Pair 1 is unused; removing it drops its two pictures, so 6 becomes 4 and off2 moves from
    // place 4 to place 2.
    removeButton->click();
    EXPECT_EQ(state().importedIcons.size(), 4u);
    EXPECT_EQ(pairs->count(), 2);
    // The object's number follows its picture as it moves from place 5 to place 3, and the change
    // marks the project modified.
    EXPECT_EQ(shown.iconNumber, 1003);
    EXPECT_TRUE(state().isModified());
    removal->close();

    // Queued in case saving asks for a file; the reopened project must keep 4 pictures and the
    // renumbered object.
    asker->files.push_back(project);
    control<QToolButton>(MainWindowNames::kSaveButton)->click();
    reopen(project);
    ASSERT_EQ(state().importedIcons.size(), 4u);
    EXPECT_EQ(state().importedIcons[2].path, QStringLiteral("iconos/off2.bmp"));
    ASSERT_EQ(state().objects.size(), 1u);
    EXPECT_EQ(state().objects[0]->iconNumber, 1003);
}

TEST_F(EditorDialogsTest, TheChooserGivesTheObjectTheClickedIconAndClosingChangesNothing)
{
    startSavedPlan();
    control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    placeIcon("lighton");
    state().objects[0]->Hint = bitmap(QStringLiteral("current.bmp"));
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    IconChooserWindow* chooser = windows().iconChooserWindow();

    // Cleared so the check after reject shows that cancelling the chooser leaves the project
    // untouched.
    state().clearModified();
    main->changeSelectedObjectIcon();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->iconSelectionMode(), IconChooserWindow::ForPlanObject);
    EXPECT_FALSE(findControl<QLabel>(chooser, IconChooserWindowNames::kCurrentIcon)->pixmap().isNull());
    chooser->reject();
    EXPECT_FALSE(state().isModified());

    main->changeSelectedObjectIcon();
    // The inverted icons, with lg_e_off over gas_off.
    findControl<QPushButton>(chooser, IconChooserWindowNames::kCategoryHeadings[1])->click();
    auto* lgOff = findControl<QToolButton>(chooser, "lg_e_off");
    ASSERT_TRUE(lgOff->isVisible());
    lgOff->click();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(state().objects[0]->iconNumber, 17);
    EXPECT_TRUE(state().objects[0]->Hint.endsWith(QLatin1String("Iconos bmp/lg_e_off.bmp")));
    EXPECT_TRUE(state().isModified());

    // Mode 1 goes to the designer's receiver only; with no caller a click only closes.
    int elementIcon = -1;
    // In panel-element mode the click goes only to this handler, leaving the plan object's icon as
    // it was.
    chooser->setElementIconHandler([&](int number, const QString&) { elementIcon = number; });
    chooser->setIconSelectionMode(IconChooserWindow::ForPanelElement);
    chooser->open();
    findControl<QToolButton>(chooser, "lg_e_off")->click();
    EXPECT_EQ(elementIcon, 17);
    // With no caller, clicking another icon only closes the chooser; the object keeps number 17.
    chooser->setIconSelectionMode(IconChooserWindow::NoCaller);
    chooser->open();
    findControl<QPushButton>(chooser, IconChooserWindowNames::kCategoryHeadings[0])->click();
    findControl<QToolButton>(chooser, "lighton")->click();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(state().objects[0]->iconNumber, 17);
}

TEST_F(EditorDialogsTest, ScreenSaverPicturesAndSwitchAreSavedAndOpenedAgain)
{
    const QString project = startSavedPlan();
    ScreenSaverWindow* editor = windows().screenSaverWindow();
    using namespace ScreenSaverWindowNames;
    auto* list = findControl<QListWidget>(editor, kPictureList);
    auto* preview = findControl<QLabel>(editor, kPreview);
    auto* previous = findControl<QToolButton>(editor, kPreviousButton);
    auto* next = findControl<QToolButton>(editor, kNextButton);
    auto* add = findControl<QToolButton>(editor, kAddButton);
    auto* remove = findControl<QToolButton>(editor, kRemoveButton);
    auto* onOff = findControl<QToolButton>(editor, kSwitchButton);
    control<QToolButton>(MainWindowNames::kScreenSaverButton)->click();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(list->count(), 0);
    // With an empty list, Next has nowhere to go and no row is selected.
    next->click();  // nothing to step to
    EXPECT_EQ(list->currentRow(), -1);

    for (const char* name : {"A.png", "B.png", "C.png"}) {
        asker->files.push_back(writePicture(QLatin1String(name), QSize(320, 240)));
        add->click();
    }
    // A file that is no picture is refused and not listed.
    QFile broken(work.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();
    asker->files.push_back(broken.fileName());
    add->click();
    ASSERT_EQ(list->count(), 3);
    // Only the three pictures are listed, and the last one added is selected and previewed.
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_FALSE(preview->pixmap().isNull());

    previous->click();
    EXPECT_EQ(list->currentRow(), 1);
    // Row 1 holds B; after removal C moves up to row 1 and no row stays selected.
    remove->click();  // removes B
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("C"));
    EXPECT_EQ(list->currentRow(), -1);
    // The tooltip names the action the switch will take, so it changes from activate to deactivate
    // once the switch is on.
    EXPECT_EQ(onOff->toolTip(), QStringLiteral("Activar salvapantallas"));
    onOff->click();
    EXPECT_TRUE(state().screenSaverEnabled);
    EXPECT_EQ(onOff->toolTip(), QStringLiteral("Desactivar salvapantallas"));
    editor->close();

    asker->files.push_back(project);
    control<QToolButton>(MainWindowNames::kSaveButton)->click();
    reopen(project);
    EXPECT_TRUE(state().screenSaverEnabled);
    ASSERT_EQ(state().screenSaverImages.size(), 2u);
    EXPECT_TRUE(state().screenSaverImages[1].endsWith(QLatin1String("C.png")));
    control<QToolButton>(MainWindowNames::kScreenSaverButton)->click();
    EXPECT_EQ(list->count(), 2);
    editor->close();
}

TEST_F(EditorDialogsTest, TheIndividualAddressIsStoredOnlyWhenComplete)
{
    IndividualAddressWindow* window = windows().individualAddressWindow();
    auto* addressEdit = findControl<QLineEdit>(window, IndividualAddressWindowNames::kAddressEdit);
    main->showIndividualAddressWindow();
    ASSERT_TRUE(window->isVisible());
    // A fresh project shows 0.0.254, stored as the number 254.
    EXPECT_EQ(addressEdit->text(), QStringLiteral("0.0.254"));
    window->close();
    EXPECT_EQ(state().deviceIndividualAddress, 254);
    EXPECT_FALSE(state().isModified());  // showing and closing changes nothing

    main->showIndividualAddressWindow();
    // The spaces move to the next part and the device part takes two digits only, so "256" becomes
    // "25". The stored value packs the three parts as 1 x 4096 + 1 x 256 + 25 = 4377.
    retype(addressEdit, QStringLiteral("1 1 256"));
    EXPECT_EQ(addressEdit->text(), QStringLiteral("1.1.25"));
    EXPECT_EQ(window->editValue(), 4377);
    window->accept();
    EXPECT_EQ(state().deviceIndividualAddress, 4377);
    EXPECT_TRUE(state().isModified());

    state().clearModified();
    main->showIndividualAddressWindow();
    // An incomplete address closed without accepting keeps 4377, leaves the project unmodified and
    // tells the user which address was kept.
    retype(addressEdit, QStringLiteral("1.1."));
    window->close();
    EXPECT_EQ(state().deviceIndividualAddress, 4377);
    EXPECT_FALSE(state().isModified());
    EXPECT_NE(messageBox(IndividualAddressWindowNames::kKeptAddressMessage), nullptr);
}

TEST_F(EditorDialogsTest, WindowsLookRightInBothLanguages)
{
    // The imported list is emptied first, so each window is checked with no imported pairs.
    state().importedIcons.clear();
    checkLooks(windows().iconImportWindow(), "importar_icono");
    checkLooks(windows().iconRemovalWindow(), "borrar_icono");
    checkLooks(windows().iconChooserWindow(), "seleccion_icono");
    checkLooks(windows().screenSaverWindow(), "salvapantallas");
    checkLooks(windows().individualAddressWindow(), "dir_fisica");
    checkLooks(windows().locationWindow(), "geolocation");
}

}  // namespace
