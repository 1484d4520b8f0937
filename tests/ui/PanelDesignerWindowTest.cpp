// The free panel designer window, offscreen: the road from an empty custom
// panel to elements saved, reopened and dumped to a loopback panel; its look in
// both languages; and backgrounds fetched from a loopback HTTP server.
#include "PanelFiles.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"
#include "core/KnxAddress.h"
#include "core/PanelButton.h"
#include "core/PanelSlider.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/PanelDesigner.h"
#include "objectconfig/PanelDesignerNames.h"
#include "projectfile/ProjectFile.h"
#include "support/PictureKindFiles.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/TransferDump.h"
#include "ui/common/LanguageApplier.h"
#include "ui/objectconfig/PanelDesignerWindow.h"

#include "support/FtpServerFixture.h"
#include "support/GrabForLook.h"
#include "support/HeapInUse.h"
#include "support/HttpServerFixture.h"
#include "support/OpenDesigner.h"
#include "support/PanelFolders.h"
#include "support/ScopedLanguage.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

namespace names = PanelDesignerNames;

// Encodes a picture of `size` filled with one colour into memory in `format` ("JPG", "PNG",
// "BMP"), so the same bytes can be written to disk by writeBackground or put on the HTTP server.
QByteArray pictureBytes(QSize size, const char* format, QColor colour = QColor(30, 120, 60))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every test starts from a project with one custom panel, selected, and a window built over it.
// Tests act on the window and then read the results back from `state`.
class DesignerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built before the window is made and before any test compares a text against translate().
        buildTranslations();
        ASSERT_TRUE(folder.isValid());
        // The loopback address: the dump at the end of the first test goes to a local FTP server.
        state.deviceIp = QStringLiteral("127.0.0.1");
        QImage plan(640, 360, QImage::Format_RGB32);
        plan.fill(QColor(40, 90, 160));
        // The plan picture is written into the temporary folder, and the project names it by its
        // bare file name.
        ASSERT_TRUE(plan.save(folder.filePath(QStringLiteral("planta.png"))));
        state.planImagePaths[0] = QStringLiteral("planta.png");
        // The panel is object 0, which panel() relies on, and selectedObject points the designer
        // at it.
        auto panel = std::make_unique<CustomPanelObject>();
        panel->Left = 50;
        panel->Top = 60;
        state.objects.push_back(std::move(panel));
        state.selectedObject = 0;
        // The order matters to chooseName: caption index 0 gives "Luz salón" with 1/1/1, and index
        // 1 gives "Estado salón" with 1/1/2. Both pairs are checked after the slider and button
        // are saved.
        state.importedGroupAddresses = {{QStringLiteral("Luz salón"), parseGroupAddress(QStringLiteral("1/1/1"))},
                                        {QStringLiteral("Estado salón"), parseGroupAddress(QStringLiteral("1/1/2"))}};
        // The window is built last, once `state` holds everything it is meant to show.
        window = std::make_unique<PanelDesignerWindow>(state);
    }

    // A failed assertion can leave a message box or a context menu open as a top-level widget.
    // Closing them here keeps them from reaching the next test.
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QMenu*>(widget))
                widget->close();
    }

    // A reference dynamic_cast, so it throws std::bad_cast if object 0 is not a custom panel,
    // rather than handing back null.
    CustomPanelObject& panel() { return dynamic_cast<CustomPanelObject&>(*state.objects[0]); }

    template <class W = QWidget>
    W* find(const char* name) const
    {
        // Looks the control up by its object name among the window's children.
        return findControl<W>(window.get(), name);
    }

    QString writeBackground(const char* name, QSize size, const char* format)
    {
        // Returns the path of the written file, which the tests then hand to the file chooser or
        // store as ImageBG.
        return writeFileBytes(folder.filePath(QString::fromLatin1(name)), pictureBytes(size, format));
    }

    // "Cargar Plano" with `path`; returns once the picture has been read off
    // the window's thread and shown (or refused).
    void loadBackground(const QString& path)
    {
        // Stands in for the file dialog: the click below takes `path` with no user present.
        window->setFileChooser([path] { return path; });
        // The spy is made before the click so that an emission during the click is counted. That
        // is why count() == 1 is checked before waiting.
        QSignalSpy read(window.get(), &PanelDesignerWindow::fileBackgroundFinished);
        find<QToolButton>(names::kLoadPicture)->click();
        // The click may already have finished the read. Otherwise this waits up to 20 s for the
        // window's thread to hear the result.
        ASSERT_TRUE(read.count() == 1 || read.wait(20000)) << path.toStdString();
    }

    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint point)
    {
        // Only a release reports no buttons held. A press reports its own button, and a move sent
        // with Qt::NoButton also reports none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // The global position is mapped from `target`, so the event looks like it came from the
        // same screen point.
        QMouseEvent event(type, QPointF(point), target->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
        // sendEvent delivers the event at once, so the window's reaction is done when this
        // returns.
        QApplication::sendEvent(target, &event);
    }
    // A point of the canvas as a point of the 480 x 270 area.
    QPoint inArea(QPoint canvasPoint) { return canvasPoint + find<QLabel>(names::kCanvas)->pos(); }

    // Takes palette item `name` and drops it centred on `canvasPoint`.
    void dropItem(const char* name, QPoint canvasPoint)
    {
        // Clicking a palette button picks the item up. The picture then follows the pointer until
        // it is dropped.
        find<QToolButton>(name)->click();
        QWidget* area = find<QWidget>(names::kArea);
        // Moving over the area, in area coordinates, brings the carried picture to `canvasPoint`.
        mouse(area, QEvent::MouseMove, Qt::NoButton, inArea(canvasPoint));
        auto* carried = find<QLabel>(names::kCarriedPicture);
        // If the carried picture is hidden, the item was not picked up and the press below would
        // go nowhere.
        ASSERT_TRUE(carried->isVisible()) << name;
        // Press and release land on the carried picture itself, which drops it. It must then hide.
        mouse(carried, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));
        mouse(carried, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
        EXPECT_FALSE(carried->isVisible());
    }
    // A right button here opens the element's context menu, as the deletion and icon tests use it.
    void canvasClick(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        auto* canvas = find<QLabel>(names::kCanvas);
        mouse(canvas, QEvent::MouseButtonPress, button, point);
        mouse(canvas, QEvent::MouseButtonRelease, button, point);
    }
    // The move carries no held button, so the drag is carried by the earlier press on the canvas.
    void canvasDrag(QPoint from, QPoint to)
    {
        auto* canvas = find<QLabel>(names::kCanvas);
        mouse(canvas, QEvent::MouseButtonPress, Qt::LeftButton, from);
        mouse(canvas, QEvent::MouseMove, Qt::NoButton, to);
        mouse(canvas, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    }
    // retype replaces the field's whole text with `keys`, as a user would.
    void typeInto(const char* name, const QString& keys) { retype(find<QLineEdit>(name), keys); }
    void chooseName(const char* combo, int index) { chooseItem(find<QComboBox>(combo), index); }
    // Null when the window has no box with that name open. Several tests use this as the "nothing
    // was said" check.
    QMessageBox* messageBox() const { return messageBoxNamed(window.get(), names::kMessage); }
    void closeMessages()
    {
        // The boxes are closed and the events processed, so the next messageBox() call does not
        // find one that is still closing.
        closeMessageBoxes(window.get());
        QApplication::processEvents();
    }

    // Holds every picture and project file the test writes. It is removed when the fixture is
    // destroyed.
    QTemporaryDir folder;
    ProjectState state;
    // Declared after `state`, so it is destroyed before the state it works on.
    std::unique_ptr<PanelDesignerWindow> window;
};

TEST_F(DesignerWindowTest, ACustomPanelIsLaidOutSavedReopenedAndDumped)
{
    // Shown before any background: the canvas only appears once a picture has been loaded.
    window->show();
    EXPECT_FALSE(find<QLabel>(names::kCanvas)->isVisible()) << "no background yet";
    EXPECT_FALSE(state.isModified()) << "opening changes nothing";

    // A file background, squeezed into the area.
    loadBackground(writeBackground("fondo.jpg", QSize(800, 480), "JPG"));
    // An 800 x 480 file is larger than the area, so it is shown at the full 480 x 270, not at its
    // own proportions.
    auto* canvas = find<QLabel>(names::kCanvas);
    ASSERT_TRUE(canvas->isVisible());
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 480, 270));

    // A button and a slider from the palette; the slider is moved.
    dropItem("button", QPoint(100, 100));
    // Elements are stored in drop order: the button is at index 0 and the slider at index 1.
    dropItem("Slider_big", QPoint(300, 150));
    ASSERT_EQ(panel().Elements.size(), 2u);
    auto& slider = dynamic_cast<PanelSlider&>(*panel().Elements[1]);
    // The centre is Left + Width / 2 and Top + Height / 2. Dragging from it to (320, 200) must
    // bring the same centre there.
    const QPoint sliderCentre(slider.Left + slider.Width / 2, slider.Top + slider.Height / 2);
    canvasDrag(sliderCentre, QPoint(320, 200));
    EXPECT_EQ(QPoint(slider.Left + slider.Width / 2, slider.Top + slider.Height / 2), QPoint(320, 200));

    // The button: a push button that sends 200 as DPT 5 to an imported address.
    canvasClick(QPoint(100, 100));
    // A click on an element selects it and shows its property fields.
    ASSERT_TRUE(find<QLineEdit>(names::kName)->isVisible());
    find<QCheckBox>(names::kPushButton)->click();
    typeInto(names::kName, QStringLiteral("Escena cine"));
    // A push button has no second address row, so that row stays hidden once the box is ticked.
    EXPECT_FALSE(find<QLineEdit>(names::kRow2Address)->isVisible());
    // Picking the first imported caption fills its address in: "Luz salón" gives 1/1/1.
    chooseName(names::kRow1Caption, 0);
    EXPECT_EQ(find<QLineEdit>(names::kRow1Address)->text(), QStringLiteral("1/1/1"));
    // Data type index 1 is stored as TipoDato 1.
    chooseName(names::kDataType, 1);
    // 300 is beyond what this type holds, so the field shows 255 instead. 200 is in range and
    // stays.
    typeInto(names::kValue, QStringLiteral("300"));
    EXPECT_EQ(find<QLineEdit>(names::kValue)->text(), QStringLiteral("255"));
    typeInto(names::kValue, QStringLiteral("200"));
    // Only Save writes the fields into the element. Until then the element keeps its old values.
    find<QPushButton>(names::kSave)->click();
    auto& button = dynamic_cast<PanelButton&>(*panel().Elements[0]);
    EXPECT_EQ(button.objectLabel, QStringLiteral("Escena cine"));
    EXPECT_TRUE(button.EsPulsador);
    EXPECT_EQ(button.DA, parseGroupAddress(QStringLiteral("1/1/1")));
    EXPECT_EQ(button.TipoDato, 1);
    EXPECT_EQ(button.ValorDato, 200);

    // The slider: typed and named addresses; a bad address is refused, named and marked.
    canvasClick(QPoint(320, 200));
    typeInto(names::kName, QStringLiteral("Regulador"));
    // "2/0/" is an incomplete address, so Save refuses it. The message names the field, and the
    // slider's label stays empty, which shows that nothing was stored.
    typeInto(names::kRow1Address, QStringLiteral("2/0/"));
    find<QPushButton>(names::kSave)->click();
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_TRUE(messageBox()->text().contains(translate("Dirección de accionamiento")));
    EXPECT_TRUE(slider.objectLabel.isEmpty()) << "nothing stored";
    closeMessages();
    typeInto(names::kRow1Address, QStringLiteral("2/0/1"));
    // Caption index 1, "Estado salón", gives 1/1/2. It is stored as the slider's first DN address.
    chooseName(names::kRow2Caption, 1);
    find<QPushButton>(names::kSave)->click();
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(slider.objectLabel, QStringLiteral("Regulador"));
    EXPECT_EQ(slider.DA, parseGroupAddress(QStringLiteral("2/0/1")));
    EXPECT_EQ(slider.DN.front(), parseGroupAddress(QStringLiteral("1/1/2")));
    // The saved edits mark the project as modified.
    EXPECT_TRUE(state.isModified());

    // A third element, deleted through the context menu.
    dropItem("Stepper_big", QPoint(420, 60));
    ASSERT_EQ(panel().Elements.size(), 3u);
    // A right click on the third element opens the context menu, whose delete action removes it.
    canvasClick(QPoint(420, 60), Qt::RightButton);
    find<QAction>(names::kDeleteElement)->trigger();
    ASSERT_EQ(panel().Elements.size(), 2u);
    // With the selected element gone, its property fields are hidden.
    EXPECT_FALSE(find<QLineEdit>(names::kName)->isVisible());
    window->close();

    // Saved and opened again: the same elements.
    const QString projectFile = folder.filePath(QStringLiteral("casa.dknx"));
    // A save and reopen through ProjectFile. The elements are then compared pair by pair: type
    // code, label and position, plus the button's value and address and the slider's DN list.
    QString message;
    ASSERT_TRUE(ProjectFile().save(state, projectFile, &message)) << message.toStdString();
    ProjectState reopened;
    ASSERT_TRUE(ProjectFile().open(reopened, projectFile, &message)) << message.toStdString();
    ASSERT_EQ(reopened.objects.size(), 1u);
    const auto& again = dynamic_cast<const CustomPanelObject&>(*reopened.objects[0]);
    ASSERT_EQ(again.Elements.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again.Elements[i]->objectTypeCode, panel().Elements[i]->objectTypeCode);
        EXPECT_EQ(again.Elements[i]->objectLabel, panel().Elements[i]->objectLabel);
        EXPECT_EQ(QPoint(again.Elements[i]->Left, again.Elements[i]->Top),
                  QPoint(panel().Elements[i]->Left, panel().Elements[i]->Top));
    }
    const auto& buttonAgain = dynamic_cast<const PanelButton&>(*again.Elements[0]);
    EXPECT_EQ(buttonAgain.ValorDato, 200);
    EXPECT_EQ(buttonAgain.DA, button.DA);
    EXPECT_EQ(dynamic_cast<const PanelSlider&>(*again.Elements[1]).DN, slider.DN);

    // Shown again in the reopened project, the designer changes nothing.
    reopened.selectedObject = 0;
    // Cleared first, so that any change the second window made by opening would show as a
    // modification.
    reopened.clearModified();
    PanelDesignerWindow second(reopened);
    openDesigner(second);
    // The background is found again from the reopened project, so the canvas shows.
    EXPECT_TRUE(second.findChild<QLabel*>(QLatin1String(names::kCanvas))->isVisible());
    second.close();
    EXPECT_FALSE(reopened.isModified());

    // Dumped to a panel on the loopback.
    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    // A local FTP server standing in for the panel, with the panel's folders made before the dump.
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(makePanelFolders(server));
    ASSERT_TRUE(dumpThroughTransferWindow(reopened, server));

    // The panel background goes up under the name fondo_conf.jpg and is listed in
    // PlanosConfigurador.dat.
    EXPECT_TRUE(QFile::exists(server.localPath(QStringLiteral("/Domvirel/Paneles/fondo_conf.jpg"))));
    EXPECT_TRUE(panelLines(server.localPath(QStringLiteral("/Domvirel/PlanosConfigurador.dat")))
                    .contains(QStringLiteral("fondo_conf.jpg")));
    // QStringList::contains matches whole lines, so each element's label must be a line of
    // Instal.dat on its own.
    const QStringList instal = panelLines(server.localPath(QStringLiteral("/Domvirel/Instal.dat")));
    EXPECT_TRUE(instal.contains(QStringLiteral("Escena cine"))) << instal.join(QStringLiteral(" | ")).left(2000).toStdString();
    EXPECT_TRUE(instal.contains(QStringLiteral("Regulador")));
}

TEST_F(DesignerWindowTest, LooksRightInBothLanguages)
{
    // One background is loaded before the loop, so both languages are checked with the canvas
    // showing.
    loadBackground(writeBackground("fondo.png", QSize(400, 200), "PNG"));
    for (const auto language : {ScopedLanguage::Spanish, ScopedLanguage::English}) {
        ScopedLanguage shown(language);
        LanguageContext context;
        context.language = int(language);
        // Translates the window into the language now shown. The report must not list this window
        // as missing, and each control it could not translate fails the test.
        const LanguageApplyReport report = applyLanguage({window.get()}, context);
        EXPECT_FALSE(report.missingWindows.contains(QStringLiteral("FormConfiguradorLibre")));
        for (const auto& missing : report.missingControls)
            ADD_FAILURE() << missing.control.toStdString();
        openDesigner(*window);
        // Elements are dropped, one is selected, its push button box is ticked and the URL panel
        // is opened, so most controls are visible for the checks below.
        dropItem("button", QPoint(60, 60));
        dropItem("label", QPoint(200, 100));
        canvasClick(QPoint(60, 60));
        find<QCheckBox>(names::kPushButton)->click();
        find<QToolButton>(names::kLoadFromUrl)->click();
        // The window is resized to what its visible children now ask for, before their geometry is
        // measured.
        window->adjustSize();
        QApplication::processEvents();
        SCOPED_TRACE(language == ScopedLanguage::Spanish ? "es" : "en");
        // The sixth data type entry: the fixed "DPT 9.*" prefix and two spaces, then the phrase in
        // the current language.
        EXPECT_EQ(find<QComboBox>(names::kDataType)->itemText(5),
                  QStringLiteral("DPT 9.*  ") + translate("2-byte coma flotante"));
        const QRect whole = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Hidden controls and separate windows such as message boxes are left out of the
            // layout check.
            if (!child->isVisibleTo(window.get()) || child->isWindow())
                continue;
            // Each visible child's rectangle, in window coordinates, must lie wholly inside the
            // window.
            const QRect area(child->mapTo(window.get(), QPoint(0, 0)), child->size());
            EXPECT_TRUE(whole.contains(area)) << child->objectName().toStdString();
            // Text labels that do not wrap must be wide enough for their text. Wrapped labels and
            // picture labels are not measured.
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && label->pixmap().isNull()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
        const QString name = QStringLiteral("designer_%1.png").arg(language == ScopedLanguage::Spanish ? "es" : "en");
        // Keeps a picture of the window for each language, saved as designer_es.png or
        // designer_en.png.
        saveGrabForLook(window.get(), name);
        window->close();
    }
}

TEST_F(DesignerWindowTest, ThePaletteShowsEachElementsPictureAtItsOwnSize)
{
    window->show();
    QApplication::processEvents();
    bool sawAPicture = false;
    // Each palette item has a button named after it. Its picture, if any, is the bmp of the same
    // name under "Iconos bmp" in the application folder.
    for (const PaletteItem& item : PanelDesigner::palette()) {
        SCOPED_TRACE(item.name);
        auto* button = find<QToolButton>(item.name);
        ASSERT_NE(button, nullptr);
        const QImage picture(QDir(appDir()).filePath(QStringLiteral("Iconos bmp/") + QLatin1String(item.name) +
                                                     QStringLiteral(".bmp")));
        if (picture.isNull()) {
            // Without a picture, the button has no icon and the default 40 x 40 icon size.
            EXPECT_EQ(button->iconSize(), QSize(40, 40));
            EXPECT_TRUE(button->icon().isNull());
            continue;
        }
        sawAPicture = true;
        // boundedTo caps each side on its own. A 120 x 60 picture would get a 96 x 60 icon size,
        // and a 56 x 48 one keeps its size.
        EXPECT_EQ(button->iconSize(), picture.size().boundedTo(QSize(96, 96)));
        // As the element is drawn on the canvas: whole, its dark body included.
        EXPECT_EQ(button->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32));
    }
    // Fails if no bmp was found at all, so the loop cannot pass with no picture checked.
    EXPECT_TRUE(sawAPicture);
}

// Backgrounds fetched from a loopback HTTP server.
class DesignerUrlTest : public DesignerWindowTest {
protected:
    // Opens the URL panel, fills in the address and credentials, and accepts. It then waits for
    // urlBackgroundFinished and stores its first argument in `loaded`.
    void fetch(const QString& url, const QString& user = {}, const QString& password = {}, bool expectRequest = true,
               int timeoutMs = 10000)
    {
        window->show();
        find<QToolButton>(names::kLoadFromUrl)->click();
        ASSERT_TRUE(find<QWidget>(names::kUrlPanel)->isVisible());
        find<QLineEdit>(names::kUrl)->setText(url);
        find<QLineEdit>(names::kUser)->setText(user);
        find<QLineEdit>(names::kPassword)->setText(password);
        // Made before the click so that a result given during the click is counted.
        QSignalSpy done(window.get(), &PanelDesignerWindow::urlBackgroundFinished);
        find<QPushButton>(names::kAcceptUrl)->click();
        // A request goes over the network, so the wait is up to `timeoutMs`. A URL refused before
        // any request must already have reported during the click.
        if (expectRequest)
            ASSERT_TRUE(done.count() == 1 || done.wait(timeoutMs)) << url.toStdString();
        else
            ASSERT_EQ(done.count(), 1);
        loaded = done.first().first().toBool();
    }
    bool loaded = false;
};

TEST_F(DesignerUrlTest, AJpegIsShownAndKept)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.jpg"), pictureBytes(QSize(320, 180), "JPG")));
    // The counter must not change while the picture is fetched and shown, which places its
    // decoding off the window's thread.
    const quint64 decodedHere = PictureLoader::decodedOnThisThread();
    fetch(server.url(QStringLiteral("/fondo.jpg")));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere) << "decoded off the window's thread";
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_TRUE(panel().isURL) << "kept also without credentials";
    EXPECT_EQ(panel().ImageBG, server.url(QStringLiteral("/fondo.jpg")));
    // A 320 x 180 picture from a URL is shown at the full 480 x 270. A file background of 400 x
    // 200 keeps its own size.
    EXPECT_EQ(find<QLabel>(names::kCanvas)->geometry(), QRect(0, 0, 480, 270));
    EXPECT_TRUE(state.isModified());
    saveGrabForLook(window.get(), QStringLiteral("designer-url-background.png"));

    // "Borrar plano" clears all of it.
    find<QToolButton>(names::kClearBackground)->click();
    // Clearing the background drops the URL flag and the address as well as the picture.
    EXPECT_FALSE(panel().isURL);
    EXPECT_TRUE(panel().ImageBG.isEmpty());
    EXPECT_FALSE(find<QLabel>(names::kCanvas)->isVisible());
}

// A 10000 x 10000 JPEG that lacks its end marker: the loader does not read it
// reduced and decodes it whole (400 MB of pixels). Once the window has closed,
// no more than the shown picture may stay.
TEST_F(DesignerUrlTest, AWholeDecodedPictureIsNotHeldOnceTheWindowCloses)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.jpg"), pictureBytes(QSize(320, 180), "JPG")));
    const QByteArray huge = picture_kind_files::flatGreyJpeg(10000, 10000);
    // The last two bytes are cut off the 10000 x 10000 JPEG before it is served.
    ASSERT_TRUE(server.putFile(QStringLiteral("/enorme.jpg"), huge.left(huge.size() - 2)));
    // A first download readies the transfer library and what the window
    // keeps from one opening to the next.
    fetch(server.url(QStringLiteral("/fondo.jpg")));
    ASSERT_TRUE(loaded);
    // Cleared and closed, so the warm-up picture itself is not counted in the measurement below.
    find<QToolButton>(names::kClearBackground)->click();
    window->close();
    QApplication::processEvents();

    // Heap in use is measured after the warm-up, so one-time allocations do not count as growth.
    const qint64 before = heapInUse();
    // Two minutes are allowed for the whole decode.
    fetch(server.url(QStringLiteral("/enorme.jpg")), {}, {}, true, 120000);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(find<QLabel>(names::kCanvas)->geometry(), QRect(0, 0, 480, 270));
    window->close();
    QApplication::processEvents();
    // 32 MiB, that is 33,554,432 bytes. A 480 x 270 canvas at 4 bytes a pixel takes 518,400 bytes,
    // so the bound leaves room for the shown picture but not for the whole decode.
    constexpr qint64 kBound = qint64(32) << 20;
    const qint64 held = heapInUse() - before;
    EXPECT_LT(held, kBound) << "held " << held / (1 << 20) << " MiB after closing";
}

TEST_F(DesignerUrlTest, CredentialsGoOnlyInAnswerToTheOwnHostsChallenge)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    HttpServerOptions account;
    account.authUser = QStringLiteral("instalador");
    account.authPassword = QStringLiteral("s3creta");
    ASSERT_TRUE(server.start(account))
        << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.jpg"), pictureBytes(QSize(320, 180), "JPG")));
    fetch(server.url(QStringLiteral("/fondo.jpg")), QStringLiteral("instalador"), QStringLiteral("s3creta"));
    EXPECT_TRUE(loaded);
    const QList<HttpPeerRequest> requests = server.requests();
    // Two requests: the first goes without credentials and is challenged, and only the answer to
    // that challenge carries Authorization.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_FALSE(requests[0].hasHeader(QStringLiteral("Authorization")));
    EXPECT_TRUE(requests[1].hasHeader(QStringLiteral("Authorization")));
    // The credentials are kept in the panel along with the URL.
    EXPECT_EQ(panel().UserConf, QStringLiteral("instalador"));
    EXPECT_EQ(panel().PassConf, QStringLiteral("s3creta"));

    // Reopening downloads the kept URL again with its credentials, off the
    // window's thread, and changes nothing stored.
    window->close();
    // Cleared before reopening, so that anything the reopening changed would show as a
    // modification.
    state.clearModified();
    const quint64 decodedHere = PictureLoader::decodedOnThisThread();
    // Made before show(), because showing is what starts the download of the kept URL.
    QSignalSpy again(window.get(), &PanelDesignerWindow::urlBackgroundFinished);
    window->show();
    // show() returns while the download is still running.
    EXPECT_TRUE(window->isDownloading());
    ASSERT_TRUE(again.wait(10000));
    EXPECT_TRUE(again.first().first().toBool());
    EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere);
    // The URL field is filled from the panel's kept address.
    EXPECT_EQ(find<QLineEdit>(names::kUrl)->text(), server.url(QStringLiteral("/fondo.jpg")));
    window->close();
    EXPECT_TRUE(panel().isURL);
    EXPECT_EQ(panel().ImageBG, server.url(QStringLiteral("/fondo.jpg")));
    EXPECT_EQ(panel().UserConf, QStringLiteral("instalador"));
    EXPECT_EQ(panel().PassConf, QStringLiteral("s3creta"));
    EXPECT_FALSE(state.isModified());
}

TEST_F(DesignerUrlTest, NoCredentialsReachTheHostARedirectLeadsTo)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    HttpServerOptions options;
    // The server answers with a redirect to the host name "localhost" and also asks for the
    // account.
    options.redirectHost = QStringLiteral("localhost");
    options.authUser = QStringLiteral("instalador");
    options.authPassword = QStringLiteral("s3creta");
    ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.jpg"), pictureBytes(QSize(320, 180), "JPG")));
    fetch(server.url(QStringLiteral("/fondo.jpg")), QStringLiteral("instalador"), QStringLiteral("s3creta"));
    EXPECT_FALSE(loaded);
    // No request, whichever host it went to, may carry Authorization. The load fails and the panel
    // keeps no URL.
    for (const HttpPeerRequest& request : server.requests())
        EXPECT_FALSE(request.hasHeader(QStringLiteral("Authorization"))) << request.header(QStringLiteral("Host")).toStdString();
    EXPECT_FALSE(panel().isURL);
    ASSERT_NE(messageBox(), nullptr);
}

TEST_F(DesignerUrlTest, FailuresShowTheFallbackAndAReasonAndLeaveThePanelAlone)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    HttpServerOptions options;
    options.slowMs = 200;
    ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile(QStringLiteral("/grande.jpg"), pictureBytes(QSize(900, 900), "JPG") + QByteArray(4096, 'x')));
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.png"), pictureBytes(QSize(64, 64), "PNG")));
    ASSERT_TRUE(server.putFile(QStringLiteral("/basura.jpg"), QByteArray("\xFF\xD8\xFF garbage that is no picture", 30)));
    // A file background is loaded first, so each failure has a fallback to show and an ImageBG
    // that must survive.
    const QString background = writeBackground("fondo.jpg", QSize(400, 200), "JPG");
    loadBackground(background);
    // Cleared after the file load, so that any change from a failed fetch would show.
    state.clearModified();
    // Short limits so the slow answer and the large body fail fast.
    window->setUrlLimits(2000, 400, 2048);

    struct Case {
        QString url;
        bool request;
    };
    // Four cases reach the server and fail there. The ftp and file addresses are refused before
    // any request is made, so fetch expects their result during the click.
    const Case cases[] = {
        {server.url(QStringLiteral("/missing.jpg")), true},  // 404
        {server.url(QStringLiteral("/grande.jpg")), true},   // slow and too large
        {server.url(QStringLiteral("/fondo.png")), true},    // a PNG
        {server.url(QStringLiteral("/basura.jpg")), true},   // garbage
        {QStringLiteral("ftp://127.0.0.1/fondo.jpg"), false},
        {QStringLiteral("file:///etc/passwd"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // The request count before this fetch, so the refused cases can be shown to have added
        // none.
        const qsizetype before = server.requests().size();
        fetch(c.url, QStringLiteral("u"), QStringLiteral("p"), c.request);
        EXPECT_FALSE(loaded);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_FALSE(messageBox()->text().isEmpty());
        if (!c.request) {
            EXPECT_EQ(server.requests().size(), before) << "refused before any request";
        }
        // After each failure the panel still names the file background, keeps no URL, is
        // unmodified and shows the fallback.
        EXPECT_EQ(panel().ImageBG, background);
        EXPECT_FALSE(panel().isURL);
        EXPECT_FALSE(state.isModified());
        EXPECT_TRUE(find<QLabel>(names::kCanvas)->isVisible()) << "the fallback is shown";
        // The box is closed before the next case, because messageBox() would otherwise still find
        // this one.
        closeMessages();
    }
}

// The box names what was wrong with an answer that is no usable picture.
TEST_F(DesignerUrlTest, ThePictureRefusedIsNamedForItsReason)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    // A picture file kept among the test data, served as it is.
    QFile bomb(QStringLiteral(QIVO_TEST_DATA_DIR "/pictures/declares_20000x20000.jpg"));
    ASSERT_TRUE(bomb.open(QIODevice::ReadOnly));
    ASSERT_TRUE(server.putFile(QStringLiteral("/enorme.jpg"), bomb.readAll()));
    ASSERT_TRUE(server.putFile(QStringLiteral("/fondo.png"), pictureBytes(QSize(64, 64), "PNG")));
    ASSERT_TRUE(server.putFile(QStringLiteral("/basura.jpg"), QByteArray("\xFF\xD8\xFF garbage that is no picture", 30)));

    // Each message must contain its reason. The JPEG that states too many pixels is named with its
    // size, a garbage answer gets only the reason prefix, and a PNG is refused for not being a
    // JPEG.
    const struct {
        const char* path;
        QString says;
    } cases[] = {
        // 632 bytes of a JPEG declaring more pixels than the loader takes.
        {"/enorme.jpg", QString::fromUtf8("la imagen JPEG de la respuesta no se puede cargar: La imagen mide 20000 × 20000")},
        {"/basura.jpg", QStringLiteral("la imagen JPEG de la respuesta no se puede cargar: ")},
        {"/fondo.png", QStringLiteral("la respuesta no es una imagen JPEG")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        fetch(server.url(QLatin1String(c.path)));
        EXPECT_FALSE(loaded);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_TRUE(messageBox()->text().contains(c.says)) << messageBox()->text().toStdString();
        EXPECT_FALSE(panel().isURL);
        closeMessages();
    }
}

TEST_F(DesignerWindowTest, APictureFileIsReadOffTheWindowsThreadWithTheSameRefusals)
{
    window->show();
    // Taken once for the whole loop and checked after it: none of the five reads may decode on the
    // window's thread.
    const quint64 decodedHere = PictureLoader::decodedOnThisThread();
    QFile garbage(folder.filePath(QStringLiteral("roto.jpg")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();
    struct Case {
        QString path;
        bool loaded;
        QSize canvas;
    };
    // The cases depend on their order. Pictures larger than the area (2000 x 1200 and 1600 x 900)
    // are shown at 480 x 270, and 400 x 200 keeps its size. The two refusals then keep the 400 x
    // 200 canvas of the case before them.
    const Case cases[] = {
        {writeBackground("grande.jpg", QSize(2000, 1200), "JPG"), true, QSize(480, 270)},
        {writeBackground("plano.bmp", QSize(1600, 900), "BMP"), true, QSize(480, 270)},
        {writeBackground("small.png", QSize(400, 200), "PNG"), true, QSize(400, 200)},
        {garbage.fileName(), false, QSize(400, 200)},  // refused: the previous one stays
        {folder.filePath(QStringLiteral("missing.jpg")), false, QSize(400, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Captures `c` by reference. The chooser is called by the click below within the same
        // iteration, while `c` still lives.
        window->setFileChooser([&c] { return c.path; });
        QSignalSpy read(window.get(), &PanelDesignerWindow::fileBackgroundFinished);
        find<QToolButton>(names::kLoadPicture)->click();
        // The click returns with the picture still being read.
        EXPECT_TRUE(window->isDownloading());
        EXPECT_EQ(read.count(), 0);
        ASSERT_TRUE(read.wait(20000));
        EXPECT_EQ(read.at(0).at(0).toBool(), c.loaded);
        EXPECT_EQ(find<QLabel>(names::kCanvas)->size(), c.canvas);
        if (c.loaded) {
            EXPECT_EQ(panel().ImageBG, c.path);
            EXPECT_EQ(messageBox(), nullptr);
        } else {
            ASSERT_NE(messageBox(), nullptr);
            // The message starts with the translated text, ": " and the path in native separators.
            EXPECT_TRUE(messageBox()->text().startsWith(translate("No se puede leer el fondo del panel") +
                                                        QStringLiteral(": ") + QDir::toNativeSeparators(c.path)))
                << messageBox()->text().toStdString();
            // A refused picture never becomes the panel's background.
            EXPECT_NE(panel().ImageBG, c.path);
            closeMessages();
        }
    }
    EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere) << "the window's thread decoded no picture";

    // Closing the window while a picture is read leaves the panel alone.
    const QString before = panel().ImageBG;
    // The chooser writes a fresh picture when it is called, so the read starts at the click.
    window->setFileChooser([this] { return writeBackground("otro.jpg", QSize(1200, 700), "JPG"); });
    find<QToolButton>(names::kLoadPicture)->click();
    // Closed right after the click, while the picture is being read.
    window->close();
    // Waits up to 20 s, in 10 ms steps, for the read to end. Its result must not reach the panel.
    for (int waited = 0; window->isDownloading() && waited < 20000; waited += 10)
        QTest::qWait(10);
    EXPECT_FALSE(window->isDownloading());
    EXPECT_EQ(panel().ImageBG, before);
}

TEST_F(DesignerWindowTest, TheStoredPictureFileIsReadOffTheWindowsThreadWhenTheWindowOpens)
{
    // A file that is not a picture, for the case of a stored background that can no longer be
    // read.
    QFile garbage(folder.filePath(QStringLiteral("roto.jpg")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();
    struct Case {
        QString path;
        bool loaded;
    };
    const Case cases[] = {
        {writeBackground("grande.jpg", QSize(2000, 1200), "JPG"), true},
        {writeBackground("plano.bmp", QSize(400, 200), "BMP"), true},
        {garbage.fileName(), false},                                 // no longer a picture
        {folder.filePath(QStringLiteral("desaparecido.jpg")), false},  // no longer there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Credentials left over from an earlier URL must survive an opening too.
        panel().ImageBG = c.path;
        panel().isURL = false;
        panel().UserConf = QStringLiteral("antes");
        panel().PassConf = QStringLiteral("clave");
        state.clearModified();
        const quint64 decodedHere = PictureLoader::decodedOnThisThread();
        QSignalSpy read(window.get(), &PanelDesignerWindow::fileBackgroundFinished);
        window->show();
        // The window is open with no background while the picture is read.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isDownloading());
        // While the stored picture is being read, the window is already open with the canvas
        // hidden.
        EXPECT_FALSE(find<QLabel>(names::kCanvas)->isVisible());
        ASSERT_TRUE(read.count() == 1 || read.wait(20000));
        EXPECT_EQ(read.at(0).at(0).toBool(), c.loaded);
        EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere) << "the window's thread decoded no picture";
        EXPECT_EQ(find<QLabel>(names::kCanvas)->isVisible(), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(messageBox(), nullptr);
        } else {
            ASSERT_NE(messageBox(), nullptr);
            // Unlike a chosen file, the stored path is quoted exactly as kept.
            EXPECT_EQ(messageBox()->text(), translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + c.path);
        }
        window->close();
        closeMessages();
        // Even when the picture can no longer be read, the panel keeps its stored path.
        EXPECT_EQ(panel().ImageBG, c.path);
        EXPECT_FALSE(panel().isURL);
        EXPECT_EQ(panel().UserConf, QStringLiteral("antes"));
        EXPECT_EQ(panel().PassConf, QStringLiteral("clave"));
        EXPECT_FALSE(state.isModified()) << "opening and closing changes nothing";
    }
}

TEST_F(DesignerWindowTest, AStoredPictureStillBeingReadIsDroppedByAReopeningOrAnotherChoice)
{
    const QString large = writeBackground("grande.jpg", QSize(3000, 1800), "JPG");
    const QString small = writeBackground("small.png", QSize(400, 200), "PNG");
    const QString chosen = writeBackground("elegido.bmp", QSize(300, 150), "BMP");

    // Closed while the stored picture is read, then reopened on another one.
    panel().ImageBG = large;
    // Made before the first show, so that a late result from the dropped read would be counted.
    QSignalSpy read(window.get(), &PanelDesignerWindow::fileBackgroundFinished);
    window->show();
    // Closed while the 3000 x 1800 picture is still being read. The reopening then asks for the
    // 400 x 200 one.
    window->close();
    panel().ImageBG = small;
    openDesigner(*window);
    // 50 ms more gives a result from the first read time to arrive and be counted.
    QTest::qWait(50);
    EXPECT_EQ(read.count(), 1) << "only the latest opening's picture arrives";
    // The canvas has the small picture's own size, so the large one, which would be 480 x 270, was
    // dropped.
    EXPECT_EQ(find<QLabel>(names::kCanvas)->size(), QSize(400, 200));
    window->close();

    // "Cargar Plano" while the stored picture is read: the choice wins.
    panel().ImageBG = large;
    read.clear();
    window->setFileChooser([&chosen] { return chosen; });
    window->show();
    // The chosen file replaces the stored picture that is still being read. Only the choice
    // reports and becomes ImageBG.
    find<QToolButton>(names::kLoadPicture)->click();
    // Waits up to 20 s, in 10 ms steps, for the reading to end, then 50 ms more for any late
    // result.
    for (int waited = 0; window->isDownloading() && waited < 20000; waited += 10)
        QTest::qWait(10);
    QTest::qWait(50);
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(find<QLabel>(names::kCanvas)->size(), QSize(300, 150));
    EXPECT_EQ(panel().ImageBG, chosen);
}

TEST_F(DesignerWindowTest, ChangeIconGoesThroughTheChooserForButtonsOnly)
{
    const QString icon = writeBackground("bombilla.bmp", QSize(56, 48), "BMP");
    int asked = 0;
    // Stands in for the icon dialog: it counts its calls and applies icon 12 from the bmp.
    window->setIconChooser([&] {
        ++asked;
        window->applyElementIcon(12, icon);
    });
    window->show();
    loadBackground(writeBackground("fondo.jpg", QSize(480, 270), "JPG"));
    dropItem("label", QPoint(60, 60));
    dropItem("button", QPoint(200, 100));
    // Cleared after the drops, so the modification checked at the end comes from the icon alone.
    state.clearModified();

    canvasClick(QPoint(60, 60), Qt::RightButton);
    find<QAction>(names::kChangeIcon)->trigger();
    // On a label the action does not reach the chooser.
    EXPECT_EQ(asked, 0) << "a label keeps its picture";
    canvasClick(QPoint(200, 100), Qt::RightButton);
    find<QAction>(names::kChangeIcon)->trigger();
    EXPECT_EQ(asked, 1);
    // Index 1, because the label was dropped first.
    const PlanObject& button = *panel().Elements[1];
    // The icon name is the file's name without its extension, and the element takes the picture's
    // 56 x 48 size.
    EXPECT_EQ(button.iconName, QStringLiteral("bombilla"));
    EXPECT_EQ(button.iconNumber, 12);
    EXPECT_EQ(QSize(button.Width, button.Height), QSize(56, 48));
    EXPECT_TRUE(state.isModified());
}

TEST_F(DesignerUrlTest, AKeptUrlThatFailsOnOpeningStillOpensTheWindow)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    // The kept address answers 404.
    panel().ImageBG = server.url(QStringLiteral("/status/404"));
    panel().isURL = true;
    // Made before show(), which starts the download of the kept URL.
    QSignalSpy done(window.get(), &PanelDesignerWindow::urlBackgroundFinished);
    window->show();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(done.first().first().toBool());
    // A failed kept URL still leaves the window open on the fallback picture with a message. The
    // panel keeps its URL, and nothing is marked modified.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(find<QLabel>(names::kCanvas)->isVisible()) << "the fallback picture";
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_TRUE(panel().isURL) << "the panel keeps its URL";
    EXPECT_FALSE(state.isModified());
}

}  // namespace
