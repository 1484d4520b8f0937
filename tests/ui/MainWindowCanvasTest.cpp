// The canvas of the main window: plan pictures, placing from the palette,
// dragging with and without the grid, deleting, bringing to front, Lumiq pages
// and the project file round trip, all through the window's controls.
#include "MainWindowFixture.h"

#include "core/AppPaths.h"
#include "core/DimmerObject.h"
#include "core/StockIcons.h"
#include "core/ThermostatObject.h"
#include "editor/PlanRenderer.h"
#include "objectconfig/PropertyPanelNames.h"
#include "ui/common/MainLook.h"
#include "ui/device/TransferWindow.h"
#include "ui/editor/PlanCanvas.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectPlansRoomsWindowNames.h"
#include "ui/functions/AddressListWindow.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <zip.h>

namespace {

// Expected colour of the pixels where the selection frame of a plan object or the marker of a
// Lumiq key is drawn; the tests compare single canvas pixels against it.
const QColor kSelection(255, 170, 51);  // the editor's selection colour 0x33AAFF
// Colour of canvas pixels where nothing is drawn. paintedIn treats any other colour as something
// painted, and the repaint test expects it where an object used to be.
const QColor kFloor(0xF0, 0xF0, 0xF0);

// Builds on MainWindowFixture's window and helpers (state(), control<>, click, drag, placeIcon,
// asker). Its own helpers read object positions and canvas pixels in plan coordinates, where pixel
// (x, y) of the picture is point (x, y) on the canvas.
class MainWindowCanvasTest : public MainWindowFixture {
protected:
    // A plan project with an 800 x 480 picture on plan 0 and the standard icons open.
    void startPlanProject()
    {
        // The kind comes first so that there is a plan to load the picture into. Loading the
        // picture sizes the canvas to 800 x 480, so an icon placed in the middle lands at (380,
        // 220).
        chooseKind("plan");
        loadPlanPicture(writePicture("plan.png", QSize(800, 480)));
        // Headings toggle their category, so this click opens the standard icons. A second click
        // on the same heading would close them again.
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    }

    // Looked up by object name on every call rather than kept, so each test reads the widget the
    // window currently holds.
    PlanCanvas* canvas() { return control<PlanCanvas>(MainWindowNames::kCanvas); }
    QPoint position(int index) const
    {
        // at() throws on an index past the end, and a negative index cast to size_t is past the
        // end too, so a wrong index stops the test rather than reading outside the vector.
        const PlanObject& o = *startUp->state().objects.at(size_t(index));
        return {o.Left, o.Top};
    }
    // Adds half of the 40 x 40 icon size: an object at (380, 220) has its centre at (400, 240).
    // drag and click take points like this to hit the middle of an object.
    QPoint centreOf(int index) const { return position(index) + QPoint(20, 20); }
    // Whether anything but the bare floor shows in `area` of the canvas.
    bool paintedIn(const QRect& area)
    {
        // A reference, not a copy: the scan reads the picture exactly as the canvas holds it.
        const QImage& picture = canvas()->picture();
        // QRect's bottom() and right() are inclusive (top + height - 1), so QRect(380, 220, 40,
        // 40) scans x 380..419 and y 220..259.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y) != kFloor)
                    return true;
        // Reached only when every pixel matched the floor, or when the area holds no pixels at
        // all.
        return false;
    }
    QAction* popupItem(const char* name)
    {
        // Finds the action among the object menu's children by its object name. It returns null
        // when no such action exists, and the callers use the result without checking it.
        return control<QMenu>(MainWindowNames::kObjectMenu)->findChild<QAction*>(QLatin1String(name));
    }
};

// The palette's column is dark with an edge towards the canvas; its headings
// carry their rules from the start, a category's icons from its first opening.
TEST_F(MainWindowCanvasTest, PaletteIconsTakeTheirLookWhenTheirCategoryFirstOpens)
{
    // The palette column is measured from a real grab, so the window has to be sized and shown,
    // and events processed so the layout settles first.
    main->resize(1280, 800);
    main->show();
    QApplication::processEvents();
    auto* column = control<QWidget>(MainWindowNames::kPaletteColumn);
    const QImage picture = column->grab().toImage();
    // Samples a row 20 pixels above the bottom of the column, below the headings. The last pixel
    // column is the edge towards the canvas, and the one before it is the column's own dark fill.
    const int y = picture.height() - 20;
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 1, y)), QColor(0x15, 0x17, 0x1A));
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, y)), QColor(0x24, 0x27, 0x2B));

    auto* heading = control<QPushButton>(IconPaletteNames::kStandardHeading);
    EXPECT_EQ(heading->styleSheet(), MainLook::paletteHeadingRules());
    auto* icons = control<QWidget>(IconPaletteNames::kStandardPanel);
    // Before the category is first opened, its icon panel has no style rules of its own.
    EXPECT_TRUE(icons->styleSheet().isEmpty());
    heading->click();
    EXPECT_TRUE(icons->isVisible());
    EXPECT_EQ(icons->styleSheet(), MainLook::paletteIconRules());
    // Close and open again: the rules set at the first opening are still the same string
    // afterwards.
    heading->click();
    heading->click();
    EXPECT_EQ(icons->styleSheet(), MainLook::paletteIconRules());
}

TEST_F(MainWindowCanvasTest, PlanPictureShowsOneToOneAndMarksTheProject)
{
    // With no picture loaded yet, the hint takes the canvas's place.
    chooseKind("plan");
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kEmptyPlanHint)->isVisible())
        << "an empty plan invites to load a picture";
    EXPECT_FALSE(state().isModified());

    loadPlanPicture(writePicture("plan.png", QSize(800, 480)));
    // Shown one to one: the widget and its picture both take the file's 800 x 480, with no
    // scaling.
    EXPECT_EQ(canvas()->size(), QSize(800, 480));
    EXPECT_EQ(canvas()->picture().size(), QSize(800, 480));
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kEmptyPlanHint)->isVisible());
    EXPECT_FALSE(state().planImagePaths[0].isEmpty());
    EXPECT_TRUE(state().isModified());

    // A cancelled picture dialog changes nothing.
    state().clearModified();
    // No file is queued in asker->files, so the picture dialog comes back with nothing chosen and
    // the state keeps its cleared flag.
    control<QToolButton>(MainWindowNames::kLoadPlanButton)->click();
    EXPECT_FALSE(state().isModified());
}

TEST_F(MainWindowCanvasTest, PlacingPutsTheIconInTheMiddleOfThePlan)
{
    startPlanProject();
    state().clearModified();
    // Camera is stock icon number 14. It is put on the current plan (0), centred: ((800 - 40) / 2,
    // (480 - 40) / 2) = (380, 220).
    placeIcon("camera");
    ASSERT_EQ(state().objects.size(), 1u);
    const PlanObject& object = *state().objects[0];
    EXPECT_EQ(object.iconNumber, 14);
    EXPECT_EQ(object.planIndex, 0);
    EXPECT_EQ(position(0), QPoint(380, 220));
    EXPECT_EQ(QSize(object.Width, object.Height), QSize(40, 40));
    // The hint keeps the path of the stock bitmap; only its ending is checked, because the folder
    // in front of it depends on where the test runs.
    EXPECT_TRUE(object.Hint.endsWith("Iconos bmp/camera.bmp")) << object.Hint.toStdString();
    EXPECT_TRUE(state().isModified()) << "a placed object is a change to save";
    EXPECT_TRUE(paintedIn(QRect(380, 220, 40, 40))) << "the icon is on the canvas";
    // This 40 x 40 area spans x 300..339 and stops short of the icon at 380, so it has to be bare
    // floor.
    EXPECT_FALSE(paintedIn(QRect(300, 220, 40, 40)));
}

// Each icon's bitmap is read when the icon is first drawn or clicked, not at
// start-up: bitmaps put in the application folder after start-up are the ones
// placed, also from categories that were never opened.
TEST_F(MainWindowCanvasTest, IconsOfNeverOpenedCategoriesPlaceTheirOwnBitmap)
{
    startPlanProject();
    // The bitmap folder is created only after start-up. Finding the new bitmaps below therefore
    // shows that icons are read when first used.
    ASSERT_TRUE(QDir(appFolder.path()).mkpath(QStringLiteral("Iconos bmp")));
    for (const int category : {1, 2, 3, 4, 5}) {
        // The last icon of each category 1..5. The standard category was opened by
        // startPlanProject, but these categories never are.
        const StockIcon stock = StockIcons::inCategory(category).back();
        SCOPED_TRACE(stock.stem);
        // A colour distinct for each category: category 1 gives (40, 225, 90), category 5 gives
        // (200, 105, 90).
        const QColor colour(40 * category, 255 - 30 * category, 90);
        QImage bitmap(40, 40, QImage::Format_RGB32);
        bitmap.fill(colour);
        // Written before placing, so the placed object's glyph can only carry this colour if the
        // bitmap is read at placing time.
        ASSERT_TRUE(bitmap.save(stockIconPath(QLatin1String(stock.stem)), "BMP"));
        const size_t before = state().objects.size();
        placeIcon(stock.stem);
        ASSERT_EQ(state().objects.size(), before + 1);
        EXPECT_EQ(state().objects.back()->iconNumber, stock.tag);
        const QImage& glyph = state().objects.back()->glyph();
        ASSERT_EQ(glyph.size(), QSize(40, 40));
        // The middle pixel of the 40 x 40 glyph shows the bitmap just written, not some bitmap
        // read earlier.
        EXPECT_EQ(glyph.pixelColor(20, 20), colour);
    }
}

TEST_F(MainWindowCanvasTest, DraggingClampsToTheCanvasAndSnapsToTheGrid)
{
    startPlanProject();
    placeIcon("lighton");
    state().clearModified();

    // Grid off: the object's centre follows the pointer, kept inside the picture.
    drag(centreOf(0), QPoint(5, 5));
    EXPECT_EQ(position(0), QPoint(0, 0));
    EXPECT_TRUE(state().isModified());
    // (799, 479) gives (779, 459), which clamps to (760, 440). The next drag to (333, 217) is
    // inside, so it gives (313, 197) unchanged.
    drag(centreOf(0), QPoint(799, 479));
    EXPECT_EQ(position(0), QPoint(760, 440));
    drag(centreOf(0), QPoint(333, 217));
    EXPECT_EQ(position(0), QPoint(313, 197));

    // Grid on (step 10), which is no change to the project.
    state().clearModified();
    // Only the grid flag and the visible step chooser change; the next check shows this does not
    // mark the project.
    control<QCheckBox>(MainWindowNames::kGridCheck)->click();
    EXPECT_TRUE(state().gridEnabled);
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kGridStepPanel)->isVisible());
    EXPECT_FALSE(state().isModified());
    // (57, 57) gives (37, 37), which snaps down to the step of 10 as (30, 30).
    drag(centreOf(0), QPoint(57, 57));
    EXPECT_EQ(position(0), QPoint(30, 30));
    // (779, 459) would snap to (770, 450), which is past the limit of (760, 440), so the clamp
    // still wins. 760 and 440 are already multiples of 10.
    drag(centreOf(0), QPoint(799, 479));
    EXPECT_EQ(position(0), QPoint(760, 440));

    // Step 100: positions snap down to hundreds.
    auto* step = control<QComboBox>(MainWindowNames::kGridStepChooser);
    // findText returns -1 when the chooser has no "100" entry. The assert stops the test before
    // chooseItem would be given that index.
    const int hundred = step->findText("100");
    ASSERT_GE(hundred, 0);
    chooseItem(step, hundred);
    EXPECT_EQ(state().gridSize, 100);
    // (299, 275) gives (279, 255), which snaps down to (200, 200).
    drag(centreOf(0), QPoint(299, 275));
    EXPECT_EQ(position(0), QPoint(200, 200));

    // Grid off again: free positions.
    control<QCheckBox>(MainWindowNames::kGridCheck)->click();
    EXPECT_FALSE(state().gridEnabled);
    EXPECT_FALSE(control<QWidget>(MainWindowNames::kGridStepPanel)->isVisible());
    // The same target as under the 100 grid now keeps its exact position (279, 255).
    drag(centreOf(0), QPoint(299, 275));
    EXPECT_EQ(position(0), QPoint(279, 255));
}

TEST_F(MainWindowCanvasTest, RepaintsDrawIntoTheShownPictureWithoutCopyingIt)
{
    startPlanProject();
    placeIcon("lighton");
    // One pixel inside the object's corner at (380, 220), so the object is selected and its frame
    // is drawn. The object's border pixel itself would miss, as ClickSelectsAndFramesTheObject
    // shows.
    click(QPoint(381, 221));
    // The window shows the editor's picture itself: a repaint neither copies it nor
    // leaves the window showing an older one.
    const uchar* buffer = main->editorState().canvas.constBits();
    drag(centreOf(0), QPoint(200, 150));
    click(centreOf(0));
    EXPECT_EQ(main->editorState().canvas.constBits(), buffer);
    EXPECT_EQ(canvas()->picture().constBits(), buffer);
    // Dragging the centre to (200, 150) puts the object at (180, 130). Its frame's left edge is
    // then at x 180, and y 150 lies within the frame's height.
    EXPECT_EQ(canvas()->picture().pixelColor(180, 150), kSelection) << "the frame where the object went";
    // (380, 240) was on the left edge of the old frame, so it must be floor again.
    EXPECT_EQ(canvas()->picture().pixelColor(380, 240), kFloor) << "nothing left where it was";
}

// Notes the areas the canvas widget paints.
class PaintLog : public QObject {
public:
    // Union of every area painted since the test last cleared it.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint event go on to the canvas, so the widget still paints
        // while the areas are recorded.
        return false;
    }
};

TEST_F(MainWindowCanvasTest, ADragStepPaintsTheWidgetOnlyWhereThePictureChanged)
{
    // Not maximised: larger than the offscreen screen, so that the plan shows beside both columns.
    main->setWindowState(Qt::WindowNoState);
    main->resize(1600, 1000);
    startPlanProject();
    QApplication::processEvents();
    // Three objects where the window shows the plan, one dragged past the others.
    for (const QPoint& p : {QPoint(120, 200), QPoint(60, 80), QPoint(200, 400)}) {
        placeIcon("camera");
        // The object placed last is the last in the list, so its index is size - 1.
        drag(centreOf(int(state().objects.size()) - 1), p);
    }
    const QRegion visible = canvas()->visibleRegion();
    // Stops the test unless the window really shows the area where the three objects and the drag
    // steps lie; otherwise the paint checks below would miss pixels that changed.
    ASSERT_TRUE(visible.boundingRect().contains(QRect(0, 0, 240, 440)));
    PaintLog log;
    canvas()->installEventFilter(&log);
    // A press on object 0 starts a drag. The press itself repaints everything shown, which the
    // next checks assert.
    press(centreOf(0));
    QApplication::processEvents();
    ASSERT_TRUE(editor().draggingObject);
    EXPECT_EQ(log.painted.intersected(visible), visible) << "a press repaints the whole plan";

    for (const QPoint& to : {QPoint(130, 210), QPoint(90, 150), QPoint(60, 95), QPoint(75, 120)}) {
        // copy() makes a deep copy. A plain copy would share the buffer that the canvas paints
        // into, and would change along with it.
        const QImage before = canvas()->picture().copy();
        // Cleared so the log holds only what this single move step paints.
        log.painted = QRegion();
        move(to);
        QApplication::processEvents();
        // Every pixel that changed where the window shows it is painted again, and little else.
        const QImage& after = canvas()->picture();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && visible.contains(QPoint(x, y))) {
                    ++changed;
                    ASSERT_TRUE(log.painted.contains(QPoint(x, y))) << x << "," << y;
                }
        // Guards against a step that changed nothing, which would pass the paint check without
        // testing anything.
        EXPECT_GT(changed, 0) << to.x() << "," << to.y();
        const QRect bounds = log.painted.boundingRect();
        // The painted area's bounding box must stay under 180 x 180 = 32400 pixels, well below the
        // 384000 of the whole 800 x 480 plan.
        EXPECT_LT(bounds.width() * bounds.height(), 180 * 180) << to.x() << "," << to.y();
    }
    // Ends the drag at the last target, so the window leaves dragging mode before the test ends.
    release(QPoint(75, 120));
    canvas()->removeEventFilter(&log);
}

TEST_F(MainWindowCanvasTest, ClickSelectsAndFramesTheObject)
{
    startPlanProject();
    placeIcon("lighton");
    state().clearModified();
    // A point inside lighton's area at (380, 220), selecting object 0.
    click(QPoint(381, 221));
    EXPECT_EQ(state().selectedObject, 0);
    // (380, 240) lies on the left edge of the frame around the selected object.
    EXPECT_EQ(canvas()->picture().pixelColor(380, 240), kSelection) << "the selection frame";
    // A press on the object's border pixel misses it.
    click(QPoint(380, 240));
    EXPECT_EQ(state().selectedObject, -1);
}

TEST_F(MainWindowCanvasTest, BringToFrontAndDeleteFromThePopup)
{
    startPlanProject();
    placeIcon("lighton");
    // lighton's centre goes to (300, 240), so it sits at (280, 220) and covers x 280..319.
    drag(centreOf(0), QPoint(300, 240));  // A at (280, 220)
    placeIcon("tv_on");                   // B at (380, 220)
    // B covers x 300..339, so the two overlap in x 300..319.
    drag(centreOf(1), QPoint(320, 240));  // B at (300, 220), over A's right half
    ASSERT_EQ(state().objects.size(), 2u);
    const int aIcon = state().objects[0]->iconNumber;

    // Where they overlap the later one is hit.
    press(QPoint(310, 240), Qt::RightButton);
    release(QPoint(310, 240), Qt::RightButton);
    EXPECT_EQ(state().selectedObject, 1);

    // Select A where only A lies and bring it to the front.
    press(QPoint(285, 240), Qt::RightButton);
    release(QPoint(285, 240), Qt::RightButton);
    ASSERT_EQ(state().selectedObject, 0);
    // The popup's items are shown and enabled by this call, so it runs before they are checked.
    main->prepareObjectPopupMenu();
    EXPECT_TRUE(popupItem(MainWindowNames::kBringToFrontItem)->isVisible());
    EXPECT_TRUE(popupItem(MainWindowNames::kDeleteObjectItem)->isEnabled());
    EXPECT_FALSE(popupItem(MainWindowNames::kSwapKeyUpItem)->isVisible()) << "key moves are for Lumiq pages";
    // Moving A to the end of the list puts it in front. With two objects, A now has index 1.
    popupItem(MainWindowNames::kBringToFrontItem)->trigger();
    EXPECT_EQ(state().objects[1]->iconNumber, aIcon);
    EXPECT_EQ(state().selectedObject, 1) << "the selection follows the object";
    // A left click in the overlap now hits A, since it is later in the list.
    click(QPoint(310, 240));
    EXPECT_EQ(state().selectedObject, 1) << "now A is hit first";

    state().clearModified();
    // Removes the selected object, which is A, leaving B at index 0.
    popupItem(MainWindowNames::kDeleteObjectItem)->trigger();
    ASSERT_EQ(state().objects.size(), 1u);
    EXPECT_NE(state().objects[0]->iconNumber, aIcon);
    EXPECT_EQ(state().selectedObject, -1);
    EXPECT_TRUE(state().isModified()) << "deleting is a change to save";

    // With nothing selected the popup offers nothing to act on.
    main->prepareObjectPopupMenu();
    EXPECT_FALSE(popupItem(MainWindowNames::kDeleteObjectItem)->isEnabled());
}

// The panel's pending edits are stored before a command moves objects, changes
// the list or the plan; a field the panel refuses stops the command with
// nothing changed.
TEST_F(MainWindowCanvasTest, CommandsStoreThePendingEditsOrStopWhenTheyAreRefused)
{
    // Each command is a name for the trace and a lambda that runs it through the window's own
    // controls.
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"bring to front",
         [this] {
             // This point hits the dimmer at (280, 220), which is the one whose address is being
             // edited. A right click keeps the selection on it before bring to front.
             press(QPoint(300, 240), Qt::RightButton);
             release(QPoint(300, 240), Qt::RightButton);
             popupItem(MainWindowNames::kBringToFrontItem)->trigger();
         }},
        {"delete after right-clicking the other object",
         [this] {
             // This point hits the other dimmer at (480, 220), so the command selects a different
             // object before deleting.
             press(QPoint(500, 240), Qt::RightButton);
             release(QPoint(500, 240), Qt::RightButton);
             popupItem(MainWindowNames::kDeleteObjectItem)->trigger();
         }},
        {"next plan", [this] { control<QToolButton>(MainWindowNames::kNextPlanButton)->click(); }},
        {"placing", [this] { placeIcon("tv_on"); }},
    };
    // Each command runs twice: once after a valid address, once after one the panel refuses.
    for (const auto& c : commands) {
        for (const bool valid : {true, false}) {
            SCOPED_TRACE(std::string(c.command) + (valid ? ", valid address" : ", refused address"));
            // New asks once, and No drops whatever the last round left.
            state().markModified();
            // One No is queued for the single save question that New asks because of markModified
            // above.
            asker->answers = {QMessageBox::No};
            startPlanProject();
            ASSERT_TRUE(state().objects.empty());
            // Two dimmers are put straight into the state, with labels that give their x, so the
            // edited one can be found later whatever order the command leaves.
            for (const QPoint at : {QPoint(280, 220), QPoint(480, 220)}) {
                auto dimmer = createObjectOfKind(KindDimmer);
                dimmer->Left = at.x();
                dimmer->Top = at.y();
                dimmer->objectLabel = QStringLiteral("d%1").arg(at.x());
                state().objects.push_back(std::move(dimmer));
            }
            // (300, 240) lies inside the dimmer at (280, 220), which is index 0.
            click(QPoint(300, 240));
            ASSERT_EQ(state().selectedObject, 0);
            auto* edit = control<QLineEdit>(PropertyPanelNames::rowAddress(3));
            // selectAll makes the typed text replace whatever the row showed.
            edit->selectAll();
            // "4/5/" lacks the third part of an address, so the panel refuses it.
            QTest::keyClicks(edit, valid ? QStringLiteral("1/2/3") : QStringLiteral("4/5/"));

            c.run();

            // Found by label rather than by index, because bring to front and delete change the
            // order.
            const auto edited = std::find_if(state().objects.begin(), state().objects.end(), [](const auto& o) {
                return o->objectLabel == QLatin1String("d280");
            });
            ASSERT_NE(edited, state().objects.end());
            const auto* dimmer = dynamic_cast<const DimmerObject*>(edited->get());
            ASSERT_NE(dimmer, nullptr);
            if (valid) {
                // 1/2/3 is stored as 1 << 11 | 2 << 8 | 3 = 2048 + 512 + 3 = 2563.
                EXPECT_EQ(dimmer->DANivel, (1 << 11) | (2 << 8) | 3) << "the typed address was stored";
                EXPECT_EQ(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr);
                continue;
            }
            // Still 0: the refused text never reached the object.
            EXPECT_EQ(dimmer->DANivel, 0);
            EXPECT_NE(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr)
                << "the wrong field is named";
            EXPECT_EQ(state().objects.size(), 2u) << "nothing added or deleted";
            EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("d280")) << "nothing reordered";
            EXPECT_EQ(editor().currentPlan, 0) << "the plan stays";
            EXPECT_EQ(state().selectedObject, 0) << "the selection is on the object to correct";
            EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::rowAddress(3))->text(), QStringLiteral("4/5/"))
                << "the typed text is kept";
            // Clears the refusal box so the next round's check for it starts from no box.
            closeTopLevelMessageBoxes();
            QApplication::processEvents();
        }
    }
}

// Texts typed into the panel but not stored yet count as changes: New, Open,
// Salir and closing ask the save question for them too.
TEST_F(MainWindowCanvasTest, TypedEditsBringTheSaveQuestion)
{
    // Builds a plan project with one dimmer at (280, 220), selects it and types into its address
    // row, leaving the change only in the panel.
    const auto typeAddress = [this](const QString& text) {
        startPlanProject();
        auto dimmer = createObjectOfKind(KindDimmer);
        dimmer->Left = 280;
        dimmer->Top = 220;
        state().objects.push_back(std::move(dimmer));
        click(QPoint(300, 240));
        auto* edit = control<QLineEdit>(PropertyPanelNames::rowAddress(3));
        edit->selectAll();
        QTest::keyClicks(edit, text);
        state().clearModified();  // only the panel holds the change
        // Clears the question log so each round counts only the questions its own command asks.
        asker->questions.clear();
    };
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"New", [this] { main->newProject(); }},
        {"Open", [this] { main->openProject(); }},
        {"Salir", [this] { main->quitProgram(); }},
        {"close", [this] { main->close(); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        typeAddress(QStringLiteral("1/2/3"));
        // One Cancel is queued for the one expected question.
        asker->answers = {QMessageBox::Cancel};
        c.run();
        ASSERT_EQ(asker->questions.size(), 1u) << "the typed address is a change to save";
        EXPECT_EQ(state().objects.size(), 1u) << "Cancel keeps the project";
        EXPECT_TRUE(main->isVisible());
        // After Cancel, the panel still holds the uncommitted text.
        EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::rowAddress(3))->text(), QStringLiteral("1/2/3"));
        asker->answers = {QMessageBox::No};  // the next round's New gives it up
    }

    // Yes stores the edits with the project.
    typeAddress(QStringLiteral("1/2/3"));
    // The Yes answer saves first. With no file yet, the save dialog takes this queued path.
    const QString path = work.filePath("typed.dknx");
    asker->answers = {QMessageBox::Yes};
    asker->files = {path};
    ASSERT_TRUE(main->newProject());
    // A separate state is read back from the written file, so the check sees what was saved rather
    // than the window's memory.
    ProjectState saved;
    QString error;
    ASSERT_TRUE(ProjectFile().open(saved, path, &error)) << error.toStdString();
    ASSERT_EQ(saved.objects.size(), 1u);
    // The stored address is 2563, the 1/2/3 that had only been typed.
    EXPECT_EQ(dynamic_cast<const DimmerObject&>(*saved.objects[0]).DANivel, (1 << 11) | (2 << 8) | 3);

    // Yes with a field the panel refuses stops New: nothing is saved or lost.
    windows().selectProjectWindow()->close();
    typeAddress(QStringLiteral("4/5/"));
    asker->answers = {QMessageBox::Yes};
    asker->files = {work.filePath("refused.dknx")};
    EXPECT_FALSE(main->newProject());
    // The save stopped before any file was written.
    EXPECT_FALSE(QFile::exists(work.filePath("refused.dknx")));
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_NE(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr);
}

TEST_F(MainWindowCanvasTest, AClickedObjectIsShownInThePropertyPanel)
{
    startPlanProject();
    placeIcon("lighton");
    // Replaces the placed icon with an on/off object at the same place, so the click below hits an
    // object whose kind and label are known.
    auto onOff = createObjectOfKind(KindOnOff);
    onOff->Left = 380;
    onOff->Top = 220;
    onOff->objectLabel = QStringLiteral("Pasillo");
    state().objects[0] = std::move(onOff);
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kPropertyColumn)->isVisible());

    // (400, 240) is the middle of the object at (380, 220).
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    EXPECT_EQ(control<QLineEdit>(PropertyPanelNames::kNameEdit)->text(), "Pasillo");
    // Index 0 of the kind list stands for the on/off kind.
    EXPECT_EQ(control<QComboBox>(PropertyPanelNames::kKindList)->currentIndex(), 0) << "the on/off object's kind";

    // A name typed in the panel reaches the object with the save.
    auto* name = control<QLineEdit>(PropertyPanelNames::kNameEdit);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Entrada"));
    // An empty name is queued for any file dialog the save opens, which cancels it. The name must
    // still reach the object before that point.
    asker->files = {QString()};
    main->findChild<QAction*>(MainWindowNames::kSaveItem)->trigger();
    EXPECT_EQ(state().objects[0]->objectLabel, "Entrada");
}

TEST_F(MainWindowCanvasTest, ListButtonsOpenTheListWindowOnTheSelectedObject)
{
    // kind builds the selected object, button is the panel button to press, and listNumber is the
    // list the window is expected to open on.
    struct Case {
        int kind;
        const char* button;
        int listNumber;
    };
    for (const Case& c : {Case{KindOnOff, PropertyPanelNames::kNotificationListButton, 11},
                          Case{KindDimmer, PropertyPanelNames::rowListButton(4), 4}}) {
        SCOPED_TRACE(c.button);
        startPlanProject();
        placeIcon("lighton");
        auto object = createObjectOfKind(c.kind);
        object->Left = 380;
        object->Top = 220;
        state().objects[0] = std::move(object);
        click(QPoint(400, 240));
        ASSERT_EQ(state().selectedObject, 0);

        // A label typed but not committed: the button commits it before the list opens.
        auto* name = control<QLineEdit>(PropertyPanelNames::kNameEdit);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Cocina"));

        // The list window is modal: it is looked at, and closed, from inside its own loop.
        AddressListWindow* list = windows().addressListWindow();
        ASSERT_NE(list, nullptr);
        bool shown = false;
        bool modal = false;
        QString title;
        int number = 0;
        QTimer probe;
        probe.setSingleShot(true);
        // button->click() blocks in the modal window's own loop. A zero-time single-shot timer
        // fires inside that loop, records what is shown and rejects the window, which lets the
        // click return. Using the list as the connection's context object binds the slot's
        // lifetime to the window.
        QObject::connect(&probe, &QTimer::timeout, list, [&] {
            shown = list->isVisible();
            modal = list->isModal();
            title = list->windowTitle();
            number = list->listNumber();
            list->reject();
        });
        // Started before the click, so the timer is pending when the modal loop begins.
        probe.start(0);
        auto* button = control<QToolButton>(c.button);
        ASSERT_TRUE(button->isVisible());
        button->click();

        EXPECT_TRUE(shown) << "the list window opened";
        EXPECT_TRUE(modal);
        // The title is the committed label "Cocina", which shows the label was stored before the
        // window opened.
        EXPECT_EQ(title, QStringLiteral("Cocina"));
        EXPECT_EQ(number, c.listNumber);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(state().objects[0]->objectLabel, QStringLiteral("Cocina"));
        EXPECT_EQ(name->text(), QStringLiteral("Cocina")) << "the panel shows the object again";
        // Clears the flag so the next round's startPlanProject does not stop to ask about this
        // round's changes.
        state().clearModified();
    }
}

TEST_F(MainWindowCanvasTest, EditsThePanelRefusesStopSaveAndNew)
{
    startPlanProject();
    placeIcon("lighton");
    auto dimmer = createObjectOfKind(KindDimmer);
    dimmer->Left = 380;
    dimmer->Top = 220;
    state().objects[0] = std::move(dimmer);
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    // "4/5/" lacks the third part of an address.
    QTest::keyClicks(control<QLineEdit>(PropertyPanelNames::rowAddress(3)), QStringLiteral("4/5/"));  // not an address
    // Marked so that New asks the save question, which is answered Yes below.
    state().markModified();

    asker->answers = {QMessageBox::Yes};
    asker->files = {work.filePath("never.dknx")};
    menuItem(MainWindowNames::kNewItem)->trigger();
    // No save dialog was asked for: the refusal came before the save.
    EXPECT_TRUE(asker->saveSuffixes.isEmpty()) << "nothing is saved over a refused edit";
    EXPECT_FALSE(QFile::exists(work.filePath("never.dknx")));
    EXPECT_EQ(state().objects.size(), 1u) << "and New stops";
    EXPECT_TRUE(state().isModified());
    // New did not go on to show the project-kind window.
    EXPECT_FALSE(windows().selectProjectWindow()->isVisible());
}

// A kind chosen from the Device menu empties the project after its question:
// the panel's pending edit is stored before that question, and a field the
// panel refuses stops the switch before anything is asked.
TEST_F(MainWindowCanvasTest, KindChosenFromTheMenuStoresThePendingEditOrStopsOnARefusal)
{
    // One round with a valid address and one with an address the panel refuses.
    for (const bool valid : {true, false}) {
        SCOPED_TRACE(valid ? "valid address" : "refused address");
        state().markModified();
        asker->answers = {QMessageBox::No};  // New drops what the last round left
        startPlanProject();
        auto dimmer = createObjectOfKind(KindDimmer);
        dimmer->Left = 380;
        dimmer->Top = 220;
        // The dimmer is added after the placed icon... no placed icon here, so it is object 0, the
        // one the click below selects.
        state().objects.push_back(std::move(dimmer));
        click(QPoint(400, 240));
        ASSERT_EQ(state().selectedObject, 0);
        auto* edit = control<QLineEdit>(PropertyPanelNames::rowAddress(3));
        edit->selectAll();
        QTest::keyClicks(edit, valid ? QStringLiteral("1/2/3") : QStringLiteral("4/5/"));
        asker->questions.clear();
        // A Cancel is queued so that, if the switch asks, the project stays.
        asker->answers = {QMessageBox::Cancel};  // keep the project if asked

        menuItem(MainWindowNames::kLumiqKindItem)->trigger();

        ASSERT_EQ(state().objects.size(), 1u) << "the project is kept";
        // Either way the project stays a plan project, and the Lumiq menu item does not stay
        // checked.
        EXPECT_EQ(state().lumiqProject, 0);
        EXPECT_FALSE(menuItem(MainWindowNames::kLumiqKindItem)->isChecked());
        const auto* kept = dynamic_cast<const DimmerObject*>(state().objects[0].get());
        ASSERT_NE(kept, nullptr);
        const QMessageBox* refusal = main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage);
        if (valid) {
            // The address was stored before the question, so it is kept even though the answer was
            // Cancel.
            EXPECT_EQ(kept->DANivel, (1 << 11) | (2 << 8) | 3) << "stored before the question";
            EXPECT_EQ(asker->questions.size(), 1u) << "the switch asked";
            EXPECT_EQ(refusal, nullptr);
            continue;
        }
        EXPECT_EQ(kept->DANivel, 0);
        // The refusal stopped the switch before the save question could be asked.
        EXPECT_TRUE(asker->questions.empty()) << "nothing asked over a refused field";
        EXPECT_NE(refusal, nullptr) << "the wrong field is named";
        // Clears the refusal box before the next round.
        closeTopLevelMessageBoxes();
        QApplication::processEvents();
    }
}

// A never-saved project is refused the dump before any panel field is looked at;
// once it has a file, the wrong field stops the dump and is named.
TEST_F(MainWindowCanvasTest, DumpOfANeverSavedProjectAsksForTheSaveFirst)
{
    startPlanProject();
    placeIcon("lighton");
    auto dimmer = createObjectOfKind(KindDimmer);
    dimmer->Left = 380;
    dimmer->Top = 220;
    state().objects[0] = std::move(dimmer);
    click(QPoint(400, 240));
    ASSERT_EQ(state().selectedObject, 0);
    QTest::keyClicks(control<QLineEdit>(PropertyPanelNames::rowAddress(3)), QStringLiteral("4/5/"));  // not an address

    // The project has no file yet. The check for a file comes before the panel's fields are looked
    // at, so no refusal box appears even though the address is wrong.
    control<QToolButton>(MainWindowNames::kTransferButton)->click();
    EXPECT_NE(messageBox(MainWindowNames::kProjectNotSavedMessage), nullptr);
    EXPECT_EQ(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr);
    EXPECT_FALSE(windows().transferWindow()->isVisible());

    // The path is set directly so the project counts as saved, without a save running the panel's
    // check first.
    state().projectFilePath = work.filePath("saved.dknx");
    control<QToolButton>(MainWindowNames::kTransferButton)->click();
    // With a file, the refused field now stops the dump and is named.
    EXPECT_NE(main->findChild<QMessageBox*>(PropertyPanelNames::kRefusalMessage), nullptr);
    EXPECT_FALSE(windows().transferWindow()->isVisible());
}

TEST_F(MainWindowCanvasTest, NavigationAndGridLeaveTheProjectUnmodified)
{
    startPlanProject();
    state().clearModified();
    // Plan 1 has no picture, so the hint shows instead of the canvas.
    control<QToolButton>(MainWindowNames::kNextPlanButton)->click();
    EXPECT_EQ(editor().currentPlan, 1);
    EXPECT_EQ(control<QComboBox>(MainWindowNames::kPlanChooser)->currentIndex(), 1);
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kEmptyPlanHint)->isVisible()) << "plan 1 has no picture";
    auto* plans = control<QComboBox>(MainWindowNames::kPlanChooser);
    // The plan chooser moves the current plan too. 7 then goes back to 6 with the previous-plan
    // button.
    chooseItem(plans, 7);
    EXPECT_EQ(editor().currentPlan, 7);
    control<QToolButton>(MainWindowNames::kPreviousPlanButton)->click();
    EXPECT_EQ(editor().currentPlan, 6);
    chooseItem(plans, 0);
    // Back on plan 0, the canvas takes the 800 x 480 picture again.
    EXPECT_EQ(canvas()->size(), QSize(800, 480));
    // From plan 0 the previous-plan button stays on 0.
    control<QToolButton>(MainWindowNames::kPreviousPlanButton)->click();
    EXPECT_EQ(editor().currentPlan, 0);
    // Turning the grid on and off again is not a change to the project either.
    control<QCheckBox>(MainWindowNames::kGridCheck)->click();
    control<QCheckBox>(MainWindowNames::kGridCheck)->click();
    EXPECT_FALSE(state().isModified());
}

TEST_F(MainWindowCanvasTest, DeletingAPlanAsksFirst)
{
    startPlanProject();
    placeIcon("lighton");
    state().clearModified();

    asker->answers = {QMessageBox::No};
    // The question asks Yes or No; No keeps the plan's objects and the modified flag as they were.
    control<QToolButton>(MainWindowNames::kDeletePlanButton)->click();
    ASSERT_EQ(asker->questions.size(), 1u);
    EXPECT_EQ(asker->questions[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_FALSE(state().isModified());

    asker->answers = {QMessageBox::Yes};
    // Yes removes the objects on plan 0 and its picture path, and marks the project.
    control<QToolButton>(MainWindowNames::kDeletePlanButton)->click();
    EXPECT_TRUE(state().objects.empty());
    EXPECT_TRUE(state().planImagePaths[0].isEmpty());
    EXPECT_TRUE(state().isModified());
    EXPECT_TRUE(control<QWidget>(MainWindowNames::kEmptyPlanHint)->isVisible());
}

TEST_F(MainWindowCanvasTest, LumiqKeysFillAPageAndTheStatusBarIsSelectable)
{
    chooseKind("lumiq");
    // A Lumiq page canvas is 272 x 480, whatever plan picture was loaded before.
    EXPECT_EQ(canvas()->size(), QSize(272, 480));
    control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    // Imported icons have no heading in a Lumiq project.
    EXPECT_FALSE(control<QWidget>(IconPaletteNames::kImportedHeading)->isVisible());

    placeIcon("lighton");
    // The first key also adds a thermostat as object 0, standing for the status bar. The key
    // becomes object 1.
    ASSERT_EQ(state().objects.size(), 2u) << "the first key brings the status-bar thermostat";
    EXPECT_NE(dynamic_cast<ThermostatObject*>(state().objects[0].get()), nullptr);
    // Key positions are a column and a row, not pixels.
    EXPECT_EQ(position(1), QPoint(0, 0)) << "column 0, row 0";
    EXPECT_TRUE(state().isModified());
    for (int i = 0; i < 8; ++i)
        placeIcon("tv_on");
    EXPECT_EQ(state().objects.size(), 9u) << "a page holds eight keys";
    // Object 5 is the fifth key. It is at column 0, row 2, which shows two keys to a row: keys 1
    // and 2 fill row 0, keys 3 and 4 fill row 1.
    EXPECT_EQ(position(5), QPoint(0, 2)) << "the fifth key";

    // A key is selected by its hit box; its marker is drawn at the page's edge.
    click(QPoint(71, 45));
    EXPECT_EQ(state().selectedObject, 1);
    EXPECT_EQ(canvas()->picture().pixelColor(5, 60), kSelection);
    // (199, 150) hits column 1, row 1, which is object 4. Its marker is at x 266, near the right
    // edge of the 272-pixel page.
    click(QPoint(199, 150));
    EXPECT_EQ(state().selectedObject, 4);
    EXPECT_EQ(canvas()->picture().pixelColor(266, 165), kSelection);
    EXPECT_NE(canvas()->picture().pixelColor(5, 60), kSelection) << "the old marker is gone";

    // The status bar stands for object 0, which cannot be deleted.
    click(QPoint(130, 450));
    EXPECT_EQ(state().selectedObject, 0);
    EXPECT_TRUE(editor().statusBarSelected);
    main->prepareObjectPopupMenu();
    EXPECT_FALSE(popupItem(MainWindowNames::kCopyObjectItem)->isVisible());
    EXPECT_TRUE(popupItem(MainWindowNames::kSwapKeyUpItem)->isVisible());
    // Called directly, without the popup. Object 0 stays, and the count stays at 9.
    main->deleteSelectedObject();
    ASSERT_EQ(state().objects.size(), 9u);
    EXPECT_NE(dynamic_cast<ThermostatObject*>(state().objects[0].get()), nullptr);

    // Deleting a key closes the gap.
    click(QPoint(71, 150));  // column 0, row 1
    ASSERT_EQ(state().selectedObject, 3);
    main->prepareObjectPopupMenu();
    popupItem(MainWindowNames::kDeleteObjectItem)->trigger();
    EXPECT_EQ(state().objects.size(), 8u);
    // The key that was at column 1, row 1 moves back one cell to column 0, row 1.
    EXPECT_EQ(position(3), QPoint(0, 1)) << "the next key moved back one cell";

    // The next page has room again.
    control<QToolButton>(MainWindowNames::kNextPlanButton)->click();
    EXPECT_EQ(editor().currentPlan, 1);
    // Page 1 starts empty, so its first key goes to column 0, row 0.
    placeIcon("lighton");
    EXPECT_EQ(state().objects.back()->planIndex, 1);
    EXPECT_EQ(position(int(state().objects.size()) - 1), QPoint(0, 0));

    // The clock timer alternates the status bar's preview.
    const int toggle = editor().statusBarToggle;
    // Called directly, as the clock timer would call it. Each call flips the toggle.
    main->redrawLumiqClock();
    EXPECT_NE(editor().statusBarToggle, toggle);
}

TEST_F(MainWindowCanvasTest, ImportedIconsJoinThePaletteAndArePlaced)
{
    startPlanProject();
    QDir(work.path()).mkdir("icons");
    // notes.txt gets BMP data too, so the import can only leave it out by its name.
    for (const char* name : {"fan_off.bmp", "fan_on.bmp", "notes.txt"}) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(work.filePath(QStringLiteral("icons/") + QLatin1String(name)), "BMP");
    }
    asker->files = {work.filePath("icons")};
    menuItem(MainWindowNames::kImportIconsItem)->trigger();
    // Only the two .bmp files are imported.
    ASSERT_EQ(state().importedIcons.size(), 2u);

    control<QPushButton>(IconPaletteNames::kImportedHeading)->click();
    EXPECT_TRUE(control<QWidget>(IconPaletteNames::kImportedPanel)->isVisible());
    EXPECT_FALSE(control<QWidget>(IconPaletteNames::kStandardPanel)->isVisible())
        << "one category open at a time";
    // Found by its object name. The second imported icon carries Tag 1001, and that number becomes
    // the placed object's icon number.
    auto* on = control<QToolButton>("ImportedIcon1");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->property("Tag").toInt(), 1001);
    on->click();
    ASSERT_EQ(state().objects.size(), 1u);
    EXPECT_EQ(state().objects[0]->iconNumber, 1001);

    // Removing every imported icon clears the state's list and the palette buttons, but not
    // objects already placed.
    menuItem(MainWindowNames::kRemoveAllIconsItem)->trigger();
    EXPECT_TRUE(state().importedIcons.empty());
    EXPECT_EQ(main->findChild<QToolButton*>("ImportedIcon0"), nullptr);
    EXPECT_EQ(state().objects.size(), 1u) << "placed objects keep their icons";
}

TEST_F(MainWindowCanvasTest, PaletteHeadingsOpenOneCategoryAtATime)
{
    chooseKind("plan");
    auto* standard = control<QPushButton>(IconPaletteNames::kStandardHeading);
    // The scenes heading and panel are looked up by their object names.
    auto* scenes = control<QPushButton>("LabelEscenas");
    // Headings show "+ " before the translated name when closed and "- " when open.
    EXPECT_EQ(standard->text(), "+ " + translate("estándar"));
    standard->click();
    EXPECT_EQ(standard->text(), "- " + translate("estándar"));
    // The open category is 0 for the standard icons and 4 for scenes; -1 means none is open.
    EXPECT_EQ(editor().openPaletteCategory, 0);
    scenes->click();
    EXPECT_EQ(editor().openPaletteCategory, 4);
    EXPECT_FALSE(control<QWidget>(IconPaletteNames::kStandardPanel)->isVisible());
    EXPECT_TRUE(control<QWidget>("PanelEscenas")->isVisible());
    EXPECT_EQ(standard->text(), "+ " + translate("estándar"));
    scenes->click();
    EXPECT_EQ(editor().openPaletteCategory, -1);
    EXPECT_FALSE(control<QWidget>("PanelEscenas")->isVisible());
    // After a language switch the open section's heading still says it is open,
    // and the next click closes it.
    standard->click();
    // The language is switched while the standard category is open.
    menuItem(MainWindowNames::kEnglishItem)->trigger();
    // translateTo(..., 1) gives the English text, so the heading was rebuilt in English and still
    // shows it as open.
    EXPECT_EQ(standard->text(), "- " + translateTo("estándar", 1));
    EXPECT_TRUE(control<QWidget>(IconPaletteNames::kStandardPanel)->isVisible());
    standard->click();
    EXPECT_EQ(editor().openPaletteCategory, -1);
    EXPECT_EQ(standard->text(), "+ " + translateTo("estándar", 1));
    EXPECT_FALSE(control<QWidget>(IconPaletteNames::kStandardPanel)->isVisible());
    // The 98 stock icons, each named after its bitmap with its number as Tag.
    EXPECT_EQ(control<QToolButton>("scene_9")->property("Tag").toInt(), 74);
    EXPECT_EQ(control<QToolButton>("protection_off")->property("Tag").toInt(), 94);
}

// --- the project file ---

class MainWindowFileTest : public MainWindowCanvasTest {};

TEST_F(MainWindowFileTest, SavedObjectsComeBackWhenTheFileIsOpened)
{
    startPlanProject();
    placeIcon("camera");
    // The camera's centre goes to (120, 100), so it sits at (100, 80).
    drag(centreOf(0), QPoint(120, 100));
    placeIcon("lighton");
    state().objects[1]->objectLabel = QStringLiteral("Salón");
    // Typed with no extension, so the save adds ".dknx".
    const QString typed = work.filePath("house");  // no extension typed

    asker->files = {typed};
    control<QToolButton>(MainWindowNames::kSaveAsButton)->click();
    const QString saved = typed + ".dknx";
    EXPECT_EQ(state().projectFilePath, saved);
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(state().isModified());
    // After the save, the window title shows the saved path.
    EXPECT_EQ(main->windowTitle(), "QiVO KNX (" + saved + ")");

    // New asks nothing about a saved project; then Open brings it back.
    chooseKind("lumiq");
    EXPECT_TRUE(asker->questions.empty());
    asker->files = {saved};
    menuItem(MainWindowNames::kOpenItem)->trigger();
    EXPECT_TRUE(asker->questions.empty());
    ASSERT_EQ(state().objects.size(), 2u);
    // Opening brings the project back as a plan project (lumiqProject 0), even though the Lumiq
    // kind was chosen before.
    EXPECT_EQ(state().lumiqProject, 0);
    EXPECT_EQ(state().objects[0]->iconNumber, 14);
    EXPECT_EQ(position(0), QPoint(100, 80));
    // lighton is stock icon 0.
    EXPECT_EQ(state().objects[1]->iconNumber, 0);
    EXPECT_EQ(state().objects[1]->objectLabel, "Salón");
    EXPECT_EQ(position(1), QPoint(380, 220));
    EXPECT_EQ(canvas()->size(), QSize(800, 480));
    // Opening clears the selection and the modified flag.
    EXPECT_EQ(state().selectedObject, -1);
    EXPECT_FALSE(state().isModified());
    EXPECT_EQ(main->windowTitle(), "QiVO KNX (" + saved + ")");
    EXPECT_TRUE(menuItem(MainWindowNames::kPlanPanelKindItem)->isChecked());

    // A modified saved project: Yes saves in place and Open goes on.
    drag(centreOf(0), QPoint(500, 300));
    ASSERT_TRUE(state().isModified());
    // Yes saves to the project's own path. The queued file then answers Open's dialog.
    asker->answers = {QMessageBox::Yes};
    asker->files = {saved};
    menuItem(MainWindowNames::kOpenItem)->trigger();
    EXPECT_EQ(asker->questions.size(), 1u);
    // The reopened file holds (480, 280), so the save happened before the open.
    EXPECT_EQ(position(0), QPoint(480, 280)) << "the change was saved before the file was opened again";
    EXPECT_FALSE(state().isModified());
}

TEST_F(MainWindowFileTest, OpenSetsTheGridControlsFromTheFile)
{
    startPlanProject();
    auto* step = control<QComboBox>(MainWindowNames::kGridStepChooser);
    // Pairs of the saved grid step and the text the chooser should show. The 25 case relies on the
    // 30 round running first, which left the chooser on "30".
    for (const auto& [size, shown] : {std::pair{30, QStringLiteral("30")}, std::pair{25, QStringLiteral("30")}}) {
        state().gridSize = size;
        state().gridEnabled = true;
        const QString path = work.filePath(QStringLiteral("grid%1.dknx").arg(size));
        asker->files = {path};
        ASSERT_TRUE(main->saveProjectAs());
        // Reset before opening, so the checks below can only pass if the file sets the values
        // again.
        state().gridSize = 10;
        state().gridEnabled = false;
        asker->files = {path};
        ASSERT_TRUE(main->openProject());
        EXPECT_EQ(state().gridSize, size);
        EXPECT_TRUE(control<QCheckBox>(MainWindowNames::kGridCheck)->isChecked());
        EXPECT_TRUE(control<QWidget>(MainWindowNames::kGridStepPanel)->isVisible());
        // The state takes 25 from the file, but the chooser, which has no "25", stays on "30".
        EXPECT_EQ(step->currentText(), shown) << "a step the list lacks keeps the list as it was";
    }
}

TEST_F(MainWindowFileTest, OpeningADoorPhoneProjectAsksForPlansOrRooms)
{
    chooseKind("plans");
    // A door-phone project of the "plans" kind, saved with a picture on plan 0.
    loadPlanPicture(writePicture("room.png", QSize(800, 480)));
    asker->files = {work.filePath("door.dknx")};
    ASSERT_TRUE(main->saveProjectAs());

    chooseKind("plan");
    asker->files = {work.filePath("door.dknx")};
    // Opening it from a plain plan project shows the plans-or-rooms window first, with the canvas
    // hidden until a choice is made.
    menuItem(MainWindowNames::kOpenItem)->trigger();
    SelectPlansRoomsWindow* dialog = windows().selectPlansRoomsWindow();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(canvas()->isVisible());
    // Choosing plans makes it a door-phone project in plans mode. The open does not mark the
    // project as changed.
    dialog->findChild<QAbstractButton*>(SelectPlansRoomsWindowNames::kPlansButton)->click();
    EXPECT_TRUE(state().yatuProject);
    EXPECT_FALSE(state().roomsMode);
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_FALSE(state().isModified());
}

TEST_F(MainWindowFileTest, OpeningALumiqProjectRunsTheStatusBarClockWhateverItsMode)
{
    // The clock runs in every Lumiq project, so that a later switch of the
    // status bar to clock-and-thermostat alternates at once.
    chooseKind("lumiq");
    // Status bar mode 0 is saved with the Lumiq project. The open below keeps that mode and still
    // starts the clock.
    state().statusBarMode = 0;
    const QString lumiq = work.filePath("clock-only.dknx");
    asker->files = {lumiq};
    ASSERT_TRUE(main->saveProjectAs());

    chooseKind("plan");
    asker->files = {work.filePath("plan.dknx")};
    ASSERT_TRUE(main->saveProjectAs());
    // After a plan project is saved, the clock timer is not running.
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());

    asker->files = {lumiq};
    ASSERT_TRUE(main->openProject());
    EXPECT_EQ(state().lumiqProject, 1);
    EXPECT_EQ(state().statusBarMode, 0);
    EXPECT_TRUE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());

    asker->files = {work.filePath("plan.dknx")};
    ASSERT_TRUE(main->openProject());
    EXPECT_EQ(state().lumiqProject, 0);
    // Opening a plan project stops the clock again.
    EXPECT_FALSE(main->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());
}

TEST_F(MainWindowFileTest, AProjectThatCannotBeOpenedLeavesTheOneOnScreen)
{
    startPlanProject();
    placeIcon("camera");
    state().clearModified();
    state().projectFilePath = work.filePath("current.dknx");
    QFile broken(work.filePath("broken.dknx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file starts with the bytes a zip entry begins with, so it is only refused when the
    // archive is actually read.
    broken.write("PK\x03\x04 not a zip");
    broken.close();

    asker->files = {broken.fileName()};
    menuItem(MainWindowNames::kOpenItem)->trigger();
    // The open fails with the error box; the object and the path of the project on screen stay.
    EXPECT_NE(messageBox(kErrorMessageBoxName), nullptr);
    EXPECT_EQ(state().objects.size(), 1u);
    EXPECT_EQ(state().projectFilePath, work.filePath("current.dknx"));
}

TEST_F(MainWindowFileTest, TheStartupProjectOpensWithoutDialogs)
{
    startPlanProject();
    placeIcon("camera");
    asker->files = {work.filePath("start.dknx")};
    ASSERT_TRUE(main->saveProjectAs());

    // A second start-up given the file name as its argument opens that project without any dialog.
    StartUp second({work.filePath("start.dknx")});
    second.start();
    MainWindow* form = second.windows().mainWindow();
    EXPECT_TRUE(second.startupProblem().isEmpty());
    EXPECT_EQ(form->windowTitle(), "QiVO KNX (" + work.filePath("start.dknx") + ")");
    ASSERT_EQ(second.state().objects.size(), 1u);
    EXPECT_FALSE(second.state().isModified());
    // The start timer is not running, so no start-up dialog is pending.
    EXPECT_FALSE(form->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
    // The canvas already has the plan picture's 800 x 480 size.
    EXPECT_EQ(form->findChild<PlanCanvas*>(MainWindowNames::kCanvas)->size(), QSize(800, 480));
}

TEST_F(MainWindowFileTest, ADoorPhoneProjectNamedAtStartupKeepsItsKind)
{
    // Opened at start-up without dialogs, it stays a door-phone project and
    // keeps its kind at the next save.
    chooseKind("rooms");
    asker->files = {work.filePath("rooms.dknx")};
    ASSERT_TRUE(main->saveProjectAs());

    StartUp second({work.filePath("rooms.dknx")});
    second.start();
    EXPECT_TRUE(second.startupProblem().isEmpty());
    EXPECT_TRUE(second.state().yatuProject);
    EXPECT_TRUE(second.state().roomsMode);
    EXPECT_FALSE(second.state().isModified());
    // Neither the door-phone flag nor rooms mode is lost, and the plans-or-rooms window is not
    // shown.
    EXPECT_FALSE(second.windows().selectPlansRoomsWindow()->isVisible());
}

// Entries of a project file that the open leaves out are named to the user.
TEST_F(MainWindowFileTest, EntriesLeftOutOfAnOpenAreNamed)
{
    startPlanProject();
    const QString path = work.filePath("extra.dknx");
    asker->files = {path};
    ASSERT_TRUE(main->saveProjectAs());
    asker->files = {path};
    ASSERT_TRUE(main->openProject());
    // A file just written by the program has no entries that the open leaves out.
    EXPECT_EQ(messageBox(MainWindowNames::kLeftOutEntriesMessage), nullptr)
        << "a clean file opens without a word";

    {
        int code = 0;
        // Flags 0 open the existing archive for changes. On failure the archive pointer is null
        // and code holds the libzip error.
        zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, &code);
        ASSERT_NE(archive, nullptr);
        static const char kNote[] = "not part of a project";
        // sizeof - 1 leaves out the terminating NUL. The last argument 0 tells libzip not to free
        // the static buffer.
        zip_source_t* source = zip_source_buffer(archive, kNote, sizeof kNote - 1, 0);
        // Adds an entry whose name a project does not use; on success the archive takes the
        // source.
        ASSERT_GE(zip_file_add(archive, "notas.txt", source, 0), 0);
        // zip_close writes the changed archive back to the file and returns 0 on success.
        ASSERT_EQ(zip_close(archive), 0);
    }
    asker->files = {path};
    ASSERT_TRUE(main->openProject());
    QMessageBox* box = messageBox(MainWindowNames::kLeftOutEntriesMessage);
    ASSERT_NE(box, nullptr);
    // The message quotes the entry's name together with the reason it was left out.
    EXPECT_TRUE(box->text().contains("\"notas.txt\": nombre que un proyecto no admite")) << box->text().toStdString();
    // The open still succeeded, and the project now has this file as its path.
    EXPECT_EQ(state().projectFilePath, path);
}

TEST_F(MainWindowCanvasTest, ThePlanKeepsItsPlaceOnScreenWhenThePropertyPanelOpensAndCloses)
{
    // A window wide enough to show the plan whole, centred beside the columns.
    startPlanProject();
    main->setWindowState(Qt::WindowNoState);
    // Wide enough for the 800-pixel plan to show whole beside both columns, centred in the scroll
    // area.
    main->resize(1920, 1000);
    main->show();
    // Ten objects of different kinds at one place. The last one in the list is the one a click
    // hits.
    for (int kind : {KindOnOff, KindDimmer, KindThermostat, KindSound, KindBlind, KindCustomPanel, KindScene,
                     KindCamera, KindColorPicker, KindChart}) {
        auto object = createObjectOfKind(kind);
        object->Left = 380;
        object->Top = 220;
        state().objects.push_back(std::move(object));
    }
    QApplication::processEvents();
    const QPoint planPoint(400, 240);
    // Where plan point (400, 240) is on the screen before any panel opens.
    const QPoint before = canvas()->mapToGlobal(planPoint);
    // The scroll area's width minus the canvas's is the sum of the left and right gaps. Below 2 *
    // x + 2, the right gap is at most one pixel wider than the left.
    ASSERT_LT(control<QWidget>(MainWindowNames::kCanvasScroll)->width() - canvas()->width(),
              2 * canvas()->x() + 2)
        << "the plan is centred";
    // Each kind in turn comes to the top and is clicked (the panel opens for
    // it), then the empty floor is clicked (the panel closes); in English too.
    for (const char* language : {MainWindowNames::kSpanishItem, MainWindowNames::kEnglishItem}) {
        menuItem(language)->trigger();
        QApplication::processEvents();
        // One round per object, so with ten objects each kind comes to the top once.
        for (std::size_t round = 0; round < state().objects.size(); ++round) {
            SCOPED_TRACE(std::string(language) + " kind " + std::to_string(state().objects.back()->objectTypeCode));
            // Hits the object on top, the last in the list, and opens the property panel for it.
            click(planPoint);
            QApplication::processEvents();
            ASSERT_EQ(state().selectedObject, int(state().objects.size()) - 1);
            EXPECT_EQ(canvas()->mapToGlobal(planPoint), before) << "with the panel open";
            // (100, 100) lies outside every object, so the selection clears and the panel closes.
            click(QPoint(100, 100));
            QApplication::processEvents();
            ASSERT_EQ(state().selectedObject, -1);
            EXPECT_EQ(canvas()->mapToGlobal(planPoint), before) << "with the panel closed";
            // Rotating through reverse iterators moves the last object to the front, so the next
            // kind is now last and on top.
            std::rotate(state().objects.rbegin(), state().objects.rbegin() + 1, state().objects.rend());
            // Redraws the plan so the new order is what the next click hits.
            main->showAndRedrawPlan();
        }
    }
}

// Each project kind hides the tools it has no use for; a separator line then
// stands only between two groups that show something.
TEST_F(MainWindowCanvasTest, ToolbarSeparatorsStandBetweenShownTools)
{
    for (const char* kind : {"plan", "plans", "lumiq", "rooms"}) {
        SCOPED_TRACE(kind);
        // Each kind hides different tools, so the row is checked for every kind.
        chooseKind(QString::fromLatin1(kind));
        QLayout* bar = control<QWidget>(MainWindowNames::kToolbar)->layout();
        ASSERT_NE(bar, nullptr);
        QStringList shown;  // "|" for a separator, "tool" for anything else
        for (int i = 0; i < bar->count(); ++i) {
            QWidget* widget = bar->itemAt(i)->widget();
            // Layout items that are not widgets, such as spacers, are skipped, as are widgets
            // hidden under the window. isVisibleTo checks this relative to the main window,
            // whether or not the window is on screen.
            if (!widget || !widget->isVisibleTo(main))
                continue;
            shown << (widget->objectName() == QLatin1String(MainWindowNames::kToolbarSeparator) ? "|" : "tool");
        }
        const QString row = shown.join(QLatin1Char(' '));
        // Two separators next to each other would mean the group between them shows nothing.
        EXPECT_FALSE(row.contains(QStringLiteral("| |"))) << row.toStdString();
        EXPECT_FALSE(row.startsWith(QLatin1Char('|')) || row.endsWith(QLatin1Char('|'))) << row.toStdString();
    }
}

// The imported icons' category, while it holds none, says so in the language in force.
TEST_F(MainWindowCanvasTest, AnEmptyImportedIconsCategorySaysSo)
{
    chooseKind("plan");
    // The imported icons' category is opened while it holds no icons.
    control<QPushButton>(IconPaletteNames::kImportedHeading)->click();
    auto* panel = control<QWidget>(IconPaletteNames::kImportedPanel);
    ASSERT_TRUE(panel->isVisibleTo(main));
    for (const char* language : {MainWindowNames::kEnglishItem, MainWindowNames::kSpanishItem}) {
        // The label is checked in English and again in Spanish. translate follows the language in
        // force, so the text must change with each switch.
        menuItem(language)->trigger();
        QStringList texts;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisibleTo(main))
                texts << label->text();
        // Exactly one visible label is in the panel, and it holds the translated "no imported
        // icons" text.
        EXPECT_EQ(texts, QStringList{translate("No hay iconos importados")}) << language;
    }
}

}  // namespace
