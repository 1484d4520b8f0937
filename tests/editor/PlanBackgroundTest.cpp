// Plan backgrounds: stored relative to the project file's folder, resolved
// against it without touching the working directory, loaded by content.
#include "PlanEditorFixture.h"

#include "core/PictureLoader.h"
#include "core/ScratchFolder.h"
#include "editor/PlanBackgroundLoader.h"
#include "editor/PlanPaths.h"

#include <QFile>

using namespace planeditor_test;

namespace {

// The loader shares state, editor and renderer with the base fixture, so a load changes what the
// renderer shows.
class PlanBackgroundTest : public PlanEditorTest {
protected:
    PlanBackgroundLoader loader{state, editor, renderer};
};

TEST_F(PlanBackgroundTest, RelativePathResolvesAgainstTheProjectFolderNotTheWorkingDirectory)
{
    writePicture(QStringLiteral("plans/ground.bmp"), 320, 200, qRgb(10, 20, 30), "BMP");
    state.planImagePaths[3] = QStringLiteral("plans\\ground.bmp");  // written on the original platform
    editor.currentPlan = 3;
    // The working directory is recorded first, to show that resolving the path never changes it.
    const QString before = QDir::currentPath();
    const ShowPlanResult shown = renderer.showCurrentPlan();
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(shown.canvasVisible);
    EXPECT_EQ(shown.planIndex, 3);
    EXPECT_EQ(editor.canvas.size(), QSize(320, 200));
    // cleanBackground holds the decoded pixels of the picture file.
    EXPECT_EQ(editor.cleanBackground.pixel(5, 5), qRgb(10, 20, 30));
}

TEST_F(PlanBackgroundTest, PictureIsRecognisedByContentWhateverItsExtension)
{
    // PNG data is stored behind a .bmp name, and it still decodes to 100 x 50.
    writePicture(QStringLiteral("really_png.bmp"), 100, 50, qRgb(1, 2, 3), "PNG");
    state.planImagePaths[0] = QStringLiteral("really_png.bmp");
    renderer.showCurrentPlan();
    EXPECT_EQ(editor.canvas.size(), QSize(100, 50));
}

// This is the path stored for plan 1, and whether the canvas should stay visible with it.
struct MissingCase {
    const char* stored;
    bool canvasVisible;
};

class PlanBackgroundMissingTest : public PlanBackgroundTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(PlanBackgroundMissingTest, MissingOrDamagedPictureLeavesAnEmptyPlan)
{
    // Plan 0 is shown first, so a null canvas afterwards proves the old picture was dropped.
    showPlanWithBackground(200, 200, 0);  // something on the canvas before
    QFile damaged(dir.filePath(QStringLiteral("damaged.jpg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    // An empty string stands for a plan with no picture. Other paths are relative to the project
    // folder.
    state.planImagePaths[1] = QString::fromLatin1(GetParam().stored);
    editor.currentPlan = 1;
    const ShowPlanResult shown = renderer.showCurrentPlan();
    EXPECT_TRUE(editor.canvas.isNull());
    EXPECT_TRUE(editor.cleanBackground.isNull());
    EXPECT_EQ(shown.canvasVisible, GetParam().canvasVisible);
    EXPECT_EQ(editor.canvasVisible, GetParam().canvasVisible);
}

// A ".jpg" that cannot be read hides the canvas; anything else shows it empty.
INSTANTIATE_TEST_SUITE_P(PlanBackgroundFiles, PlanBackgroundMissingTest,
                         ::testing::Values(MissingCase{"", true}, MissingCase{"gone.png", true},
                                           MissingCase{"gone.JPG", true}, MissingCase{"gone.jpg", false},
                                           MissingCase{"damaged.jpg", false}));

TEST_F(PlanBackgroundTest, DoorPhoneJpgIsStretchedTo800By480AndOtherPicturesKeepTheirSize)
{
    // This flag turns on the stretch: a 400 x 300 JPEG becomes 800 x 480, while a BMP of the same
    // size keeps its size.
    state.yatuProject = true;
    writePicture(QStringLiteral("room.jpg"), 400, 300, kBackgroundRgb, "JPG");
    writePicture(QStringLiteral("room.bmp"), 400, 300, kBackgroundRgb, "BMP");
    state.planImagePaths[0] = QStringLiteral("room.jpg");
    renderer.showCurrentPlan();
    EXPECT_EQ(editor.canvas.size(), QSize(800, 480));
    state.planImagePaths[0] = QStringLiteral("room.bmp");
    renderer.showCurrentPlan();
    EXPECT_EQ(editor.canvas.size(), QSize(400, 300));
}

TEST_F(PlanBackgroundTest, RoomsModeFillsTheRoomPreviewAndKeepsTheCanvas)
{
    // The 300 x 300 canvas of plan 0 is what must survive the rooms-mode display of plan 2.
    showPlanWithBackground(300, 300, 0);
    state.yatuProject = true;
    state.roomsMode = true;
    writePicture(QStringLiteral("kitchen.png"), 640, 480);
    state.planImagePaths[2] = QStringLiteral("kitchen.png");
    state.planNames[2] = QStringLiteral("Cocina");
    editor.currentPlan = 2;
    const ShowPlanResult shown = renderer.showCurrentPlan();
    // In rooms mode, plan 2's picture fills a 224 x 150 preview named from planNames, with
    // roomPosition 3 for plan index 2, and the canvas is left alone.
    EXPECT_TRUE(shown.roomPreviewVisible);
    EXPECT_EQ(shown.roomPreview.size(), QSize(224, 150));
    EXPECT_EQ(shown.roomName, QStringLiteral("Cocina"));
    EXPECT_EQ(shown.roomPosition, 3);
    EXPECT_EQ(editor.canvas.size(), QSize(300, 300));
}

TEST_F(PlanBackgroundTest, LoadingStoresTheRelativePathKeepsAScratchCopyAndMarksModified)
{
    const QString chosen = writePicture(QStringLiteral("pictures/first floor.png"), 640, 400);
    // An empty Plano5.bmp in the scratch folder stands for an earlier copy of plan 5. Loading a
    // PNG leaves Plano5.png there and no Plano5.bmp.
    QFile stale(ScratchFolder::filePath(QStringLiteral("Plano5.bmp")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    editor.currentPlan = 5;
    const EditOutcome outcome = loader.loadBackground(chosen);
    EXPECT_FALSE(outcome.answer.refused);
    EXPECT_TRUE(outcome.answer.message.isEmpty()) << outcome.answer.message.toStdString();
    // The stored relative path keeps the space in the file name.
    EXPECT_EQ(state.planImagePaths[5], QStringLiteral("pictures/first floor.png"));
    EXPECT_TRUE(state.isModified());
    EXPECT_TRUE(outcome.answer.changed);
    EXPECT_TRUE(outcome.planShown);
    EXPECT_EQ(editor.canvas.size(), QSize(640, 400));
    EXPECT_TRUE(QFile::exists(ScratchFolder::filePath(QStringLiteral("Plano5.png"))));
    EXPECT_FALSE(QFile::exists(ScratchFolder::filePath(QStringLiteral("Plano5.bmp"))));
}

// A plan picture is decoded once: loading checks and shows it from one decoding,
// and showing the plan again (a redraw, the grid, a kind switch, an open's
// several steps) keeps it while the file stays the same.
TEST_F(PlanBackgroundTest, APlanPictureIsDecodedOnceWhileItsFileStaysTheSame)
{
    // The counter is per thread, so only the differences from this starting value are checked.
    const quint64 start = PictureLoader::decodedOnThisThread();
    const auto decodings = [start] { return PictureLoader::decodedOnThisThread() - start; };
    const QString chosen = writePicture(QStringLiteral("floor.png"), 640, 400, qRgb(40, 50, 60));
    ASSERT_FALSE(loader.loadBackground(chosen).answer.refused);
    // Checking and showing the loaded picture share one decoding.
    EXPECT_EQ(decodings(), 1u);
    renderer.showAndRedraw();
    renderer.showAndRedraw();
    EXPECT_EQ(decodings(), 1u);
    EXPECT_EQ(editor.cleanBackground.pixel(5, 5), qRgb(40, 50, 60));

    // The file changed: it is read again.
    writePicture(QStringLiteral("floor.png"), 320, 200, qRgb(70, 80, 90));
    // The rewritten file is decoded again, bringing the count to 2.
    renderer.showAndRedraw();
    EXPECT_EQ(decodings(), 2u);
    EXPECT_EQ(editor.canvas.size(), QSize(320, 200));
    EXPECT_EQ(editor.cleanBackground.pixel(5, 5), qRgb(70, 80, 90));

    // Only the plan shown is kept: another plan and back decode each once.
    writePicture(QStringLiteral("other.png"), 100, 100);
    state.planImagePaths[1] = QStringLiteral("other.png");
    editor.currentPlan = 1;
    renderer.showAndRedraw();
    editor.currentPlan = 0;
    renderer.showAndRedraw();
    // Plan 1 and then plan 0 each decode once, 2 + 2 = 4, since only the shown plan's picture is
    // kept.
    EXPECT_EQ(decodings(), 4u);
    EXPECT_EQ(editor.canvas.size(), QSize(320, 200));

    // The Lumiq page background too.
    state.lumiqProject = 1;
    ASSERT_FALSE(loader.loadBackground(writePicture(QStringLiteral("page.png"), 272, 480)).answer.refused);
    // A Lumiq page background counts one more decoding, 5 in all.
    EXPECT_EQ(decodings(), 5u);
}

TEST_F(PlanBackgroundTest, UnreadablePictureIsRefusedAndKeepsTheOldBackground)
{
    QFile damaged(dir.filePath(QStringLiteral("damaged.png")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    // Both Lumiq settings must refuse the file, name it in the message, and leave the stored
    // paths, the theme and the flag as they were.
    for (const int lumiq : {0, 1}) {
        SCOPED_TRACE(lumiq);
        state.lumiqProject = lumiq;
        state.clearModified();
        // old.png is never read. Only the stored strings are compared.
        state.planImagePaths[0] = QStringLiteral("old.png");
        state.themes[0].background = QStringLiteral("old.png");
        const EditOutcome outcome = loader.loadBackground(damaged.fileName());
        EXPECT_TRUE(outcome.answer.refused);
        EXPECT_TRUE(outcome.answer.message.contains(QStringLiteral("damaged.png")))
            << outcome.answer.message.toStdString();
        EXPECT_EQ(state.planImagePaths[0], QStringLiteral("old.png"));
        EXPECT_EQ(state.themes[0].background, QStringLiteral("old.png"));
        EXPECT_FALSE(state.isModified());
    }
}

TEST_F(PlanBackgroundTest, WithoutAProjectFileTheChosenPathStaysAbsolute)
{
    // Without a project file, both functions return the path unchanged.
    state.projectFilePath.clear();
    const QString chosen = writePicture(QStringLiteral("plan.png"), 64, 64);
    EXPECT_EQ(PlanPaths::relativeToProject(state, chosen), chosen);
    EXPECT_EQ(PlanPaths::resolve(state, chosen), chosen);
    state.projectFilePath = dir.filePath(QStringLiteral("sub/project.dknx"));
    // The project sits in sub/, so the chosen file is one level up. resolve also accepts the
    // backslash form.
    EXPECT_EQ(PlanPaths::relativeToProject(state, chosen), QStringLiteral("../plan.png"));
    EXPECT_EQ(PlanPaths::resolve(state, QStringLiteral("..\\plan.png")), chosen);
}

TEST_F(PlanBackgroundTest, LumiqBackgroundMustBe272By480AndServesAllPagesAndTheTheme)
{
    state.lumiqProject = 1;
    state.currentTheme = 1;
    // The transposed 480 x 272 size is refused as well.
    const QString wrong = writePicture(QStringLiteral("wide.png"), 480, 272);
    EditOutcome outcome = loader.loadBackground(wrong);
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_EQ(outcome.answer.message,
              QStringLiteral("La imagen debe tener unas dimensiones de 272x480 pixels"));
    EXPECT_TRUE(state.planImagePaths[0].isEmpty());
    EXPECT_FALSE(state.isModified());

    const QString page = writePicture(QStringLiteral("bg/page.png"), 272, 480);
    // Although plan 2 is current, plans 0 to 3 all take the path, plan 4 does not, and theme 1's
    // background matches.
    editor.currentPlan = 2;
    outcome = loader.loadBackground(page);
    EXPECT_FALSE(outcome.answer.refused);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state.planImagePaths[i], QStringLiteral("bg/page.png"));
    EXPECT_TRUE(state.planImagePaths[4].isEmpty());
    EXPECT_EQ(state.themes[1].background, QStringLiteral("bg/page.png"));
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(editor.canvas.size(), QSize(272, 480));
}

TEST_F(PlanBackgroundTest, LumiqPageWithoutBackgroundKeepsThePageSize)
{
    state.lumiqProject = 1;
    // A Lumiq page with no picture still gets a 272 x 480 canvas and clean background.
    const ShowPlanResult shown = renderer.showCurrentPlan();
    EXPECT_TRUE(shown.canvasVisible);
    EXPECT_EQ(editor.canvas.size(), QSize(272, 480));
    EXPECT_EQ(editor.cleanBackground.size(), QSize(272, 480));
}

}  // namespace

namespace {

// A 632-byte JPEG that declares 20000 × 20000 pixels: choosing it as a plan's
// background is refused with its size and keeps the old one; a project that
// already names it shows an empty plan. Neither decodes it.
TEST_F(PlanBackgroundTest, OversizedPictureIsRefusedWithItsSizeAndNeverDecoded)
{
    const QString huge = dir.filePath(QStringLiteral("enorme.jpg"));
    // QIVO_TEST_DATA_DIR comes from the build. The copy gets the file name that the message must
    // show.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QIVO_TEST_DATA_DIR "/pictures/declares_20000x20000.jpg"), huge));
    // Plan 0 is shown from plan0.png at 320 x 200, which is the background the refusal must keep.
    showPlanWithBackground(320, 200);
    state.clearModified();

    const EditOutcome outcome = loader.loadBackground(huge);
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_TRUE(outcome.answer.message.contains(QStringLiteral("enorme.jpg")))
        << outcome.answer.message.toStdString();
    // The message gives the size the file declares, with a multiplication sign.
    EXPECT_TRUE(outcome.answer.message.contains(QString::fromUtf8("20000 × 20000")))
        << outcome.answer.message.toStdString();
    EXPECT_EQ(state.planImagePaths[0], QStringLiteral("plan0.png"));
    EXPECT_EQ(editor.canvas.size(), QSize(320, 200));
    EXPECT_FALSE(state.isModified());

    // A project that already names the file shows plan 1 with a null canvas.
    state.planImagePaths[1] = QStringLiteral("enorme.jpg");
    editor.currentPlan = 1;
    renderer.showCurrentPlan();
    EXPECT_TRUE(editor.canvas.isNull());
}

}  // namespace
