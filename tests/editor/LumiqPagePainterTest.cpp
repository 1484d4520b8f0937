// The Lumiq page preview: themed keys with icons from the recoloured strip,
// the selection marker and the status bar, checked on pixels.
#include "PlanEditorFixture.h"

#include "core/ThermostatObject.h"
#include "editor/LumiqPagePainter.h"

#include <cmath>

using namespace planeditor_test;

namespace {

// Page colour written into page.png in SetUp; any canvas pixel the painter leaves alone reads back
// as this grey.
const QRgb kPage = qRgb(40, 40, 40);

// Theme colours, 0x00BBGGRR.
constexpr int kLineBgr = 0x0000FF00;    // green
constexpr int kKeyBgBgr = 0x00800000;   // blue 128
constexpr int kPanelBgBgr = 0x000000C0; // red 192
constexpr int kTextBgr = 0x00FFFFFF;    // white
constexpr int kStrokeBgr = 0x000000FF;  // red
constexpr int kFillBgr = 0x0000FFFF;    // yellow

// Unpacks the theme's byte order: the low byte is red, the next is green, the third is blue, so
// kKeyBgBgr 0x00800000 gives qRgb(0, 0, 128).
QRgb rgbOf(int bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Reference for one blended channel, truncated and then masked to a byte. For example, old 40,
// target 128 and alpha 100 give 40 + 100 * 88 / 255 = 74.5, which becomes 74.
int blendChannel(int old, int target, int alpha)
{
    return int(std::trunc(old + alpha * ((target - old) / 255.0))) & 0xFF;
}

// The fixture builds a Lumiq project with a themed page 272 by 480, an internal thermostat and a
// two-cell icon strip, then shows the plan and loads the strip.
class LumiqPagePainterTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        // A non-zero value selects Lumiq drawing; PlanProjectsGetNoStatusBar resets it to 0 to
        // check that the status bar is skipped.
        state.lumiqProject = 1;
        Theme& theme = state.themes[0];
        theme.colors[0] = kLineBgr;
        theme.colors[1] = kKeyBgBgr;
        theme.colors[3] = kPanelBgBgr;
        theme.colors[4] = kTextBgr;
        // Slots 19 and 20 are the colours that recolourIconStrip gives to opaque black and opaque
        // white strip pixels.
        theme.colors[19] = kStrokeBgr;
        theme.colors[20] = kFillBgr;
        // The rounded corner checked at (27, 21) in the first test depends on this radius.
        theme.radius[0] = 10;
        writePicture(QStringLiteral("page.png"), 272, 480, kPage);
        state.planImagePaths[0] = QStringLiteral("page.png");
        // The thermostat at (-1, -1) stands for the status-bar object. The tests check that it is
        // never drawn as a key and that a Lumiq page count leaves it out.
        auto thermostat = std::make_unique<ThermostatObject>();
        thermostat->Interno = true;
        thermostat->Left = thermostat->Top = -1;
        state.objects.push_back(std::move(thermostat));
        // Strip of two cells: cell 1 holds a black square 40..49 and a white one 60..69.
        QImage strip(90, 180, QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                strip.setPixel(40 + x, 90 + 40 + y, qRgba(0, 0, 0, 255));
                strip.setPixel(60 + x, 90 + 60 + y, qRgba(255, 255, 255, 255));
            }
        stripPath = dir.filePath(QStringLiteral("strip.png"));
        ASSERT_TRUE(strip.save(stripPath));
        renderer.showCurrentPlan();
        ASSERT_TRUE(renderer.loadIconStrip(stripPath));
    }

    int addKey(int column, int row, int icon, const QString& label = {}, int page = 0)
    {
        const int index = addObject(column, row, page, label);
        state.objects[index]->iconNumber = icon;
        return index;
    }

    // The canvas is reset before redrawing so that nothing drawn by an earlier repaint stays on
    // it.
    void repaint()
    {
        renderer.resetCanvas();
        renderer.redrawPlan();
    }

    QString stripPath;
};

TEST_F(LumiqPagePainterTest, KeyShowsThemedFrameBorderAndRecolouredIcon)
{
    addKey(0, 0, 1, QStringLiteral("Luz"));
    repaint();
    // Key origin (26, 20): background blended with alpha 255, icon strokes recoloured.
    EXPECT_EQ(canvasAt(26 + 5, 20 + 50), qRgb(blendChannel(40, 0, 255), blendChannel(40, 0, 255),
                                              blendChannel(40, 128, 255)));
    EXPECT_EQ(canvasAt(26 + 45, 20 + 45), rgbOf(kStrokeBgr));
    EXPECT_EQ(canvasAt(26 + 65, 20 + 65), rgbOf(kFillBgr));
    EXPECT_EQ(canvasAt(26 + 45, 20), rgbOf(kLineBgr));       // top border
    EXPECT_EQ(canvasAt(26 + 45, 20 + 99), rgbOf(kLineBgr));  // bottom border, 10 lower with a label
    EXPECT_EQ(canvasAt(26 + 45, 20 + 101), kPage);
    EXPECT_EQ(canvasAt(26 + 1, 20 + 1), kPage);              // rounded corner left out
    int text = 0;
    for (int y = 20 + 82; y < 20 + 100; ++y)
        for (int x = 26 + 20; x < 26 + 70; ++x)
            text += canvasAt(x, y) == rgbOf(kTextBgr) ? 1 : 0;
    EXPECT_GT(text, 5);
}

TEST_F(LumiqPagePainterTest, KeysSitInTwoColumnsAndFourRowsAndObjectZeroIsNotAKey)
{
    // Columns start at x 26 and x 154, 128 apart, and rows start 105 apart from y 20, so column 1,
    // row 3 lands at (154, 335).
    addKey(1, 3, 1);
    repaint();
    // Origin (154, 335); without a label the frame is 90 high.
    EXPECT_EQ(canvasAt(154 + 45, 335 + 45), rgbOf(kStrokeBgr));
    EXPECT_EQ(canvasAt(154 + 45, 335 + 89), rgbOf(kLineBgr));
    EXPECT_EQ(canvasAt(154 + 45, 335 + 92), kPage);
    // The status-bar thermostat at (-1, -1) would land at the top of column 1.
    EXPECT_EQ(canvasAt(199, 5), kPage);
}

TEST_F(LumiqPagePainterTest, KeyBackgroundBlendsByTheThemeAlphaAndBorderNeedsAlphaZero)
{
    state.themes[0].alpha[1] = 100;
    state.themes[0].alpha[0] = 0;
    addKey(0, 1, 1);
    // With alpha 100, blue becomes 40 + 100 * 88 / 255 = 74, and red and green become 40 - 100 *
    // 40 / 255 = 24.
    repaint();
    EXPECT_EQ(canvasAt(26 + 5, 125 + 50), qRgb(blendChannel(40, 0, 100), blendChannel(40, 0, 100),
                                               blendChannel(40, 128, 100)));
    EXPECT_NE(canvasAt(26 + 45, 125), rgbOf(kLineBgr));
}

TEST_F(LumiqPagePainterTest, IconNumberBeyondTheStripDrawsTheFrameOnly)
{
    addKey(0, 0, 7);
    repaint();
    EXPECT_EQ(canvasAt(26 + 45, 20), rgbOf(kLineBgr));
    EXPECT_NE(canvasAt(26 + 45, 20 + 45), rgbOf(kStrokeBgr));
}

TEST_F(LumiqPagePainterTest, SelectionMarkerMovesBetweenThePageEdges)
{
    // The marker is a strip 10 wide and 50 high at the page edge beside the key: x 262..271 for
    // column 1, and x 0..9 for column 0. It runs 20 rows below the key's top, so y 40..89 for row
    // 0 and y 250..299 for row 2.
    const int right = addKey(1, 0, 1);
    const int left = addKey(0, 2, 1);
    state.selectedObject = right;
    repaint();
    const QRgb selection = kSelectionRgb;
    EXPECT_EQ(canvasAt(262, 40), selection);
    EXPECT_EQ(canvasAt(271, 89), selection);
    EXPECT_EQ(canvasAt(262, 90), kPage);
    EXPECT_EQ(canvasAt(261, 60), kPage);

    // Moving the selection clears the old marker at the right edge and draws the new one at the
    // left edge.
    renderer.lumiq().drawKeySelection(right, left);
    EXPECT_EQ(canvasAt(265, 60), kPage);
    EXPECT_EQ(canvasAt(0, 250), selection);
    EXPECT_EQ(canvasAt(9, 299), selection);
    EXPECT_EQ(canvasAt(10, 250), kPage);
}

TEST_F(LumiqPagePainterTest, StatusBarAlternatesInModeTwoAndShowsTheHighlight)
{
    state.statusBarMode = 2;
    editor.statusBarToggle = 0;
    const auto textPixels = [this](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += canvasAt(x, y) == rgbOf(kTextBgr) ? 1 : 0;
        return count;
    };
    const QRect sign(24, 452, 24, 22);
    const QRect onText(222, 450, 40, 25);
    // In mode 2 each call flips statusBarToggle, so consecutive calls alternate between the clock
    // and the thermostat.
    renderer.lumiq().drawStatusBarPreview();  // clock
    EXPECT_EQ(editor.statusBarToggle, 1);
    EXPECT_GT(textPixels(QRect(113, 450, 60, 25)), 10);
    EXPECT_EQ(textPixels(sign), 0);
    EXPECT_EQ(textPixels(onText), 0);
    renderer.lumiq().drawStatusBarPreview();  // thermostat
    EXPECT_EQ(editor.statusBarToggle, 0);
    EXPECT_GT(textPixels(sign), 20);
    EXPECT_GT(textPixels(onText), 5);
    EXPECT_EQ(canvasAt(36, 463), rgbOf(kTextBgr));  // the disc of the sign

    // Gradient toward panel_bg: the first row keeps the page, lower rows move toward red.
    EXPECT_EQ(canvasAt(5, 430), kPage);
    // At row 479, 49/50 of the way down, red is 40 + 152 / 50 * 49 = 188 and green and blue are 40
    // - 40 / 50 * 49 = 0.
    EXPECT_EQ(canvasAt(5, 479), qRgb(int(std::trunc(40 + (192 - 40) / 50.0 * 49)), int(std::trunc(40 - 40 / 50.0 * 49)),
                                     int(std::trunc(40 - 40 / 50.0 * 49))));
    EXPECT_NE(canvasAt(1, 460), kSelectionRgb);
    editor.statusBarSelected = true;
    renderer.lumiq().drawStatusBarPreview();
    EXPECT_EQ(canvasAt(1, 460), kSelectionRgb);
    EXPECT_EQ(canvasAt(136, 440), kSelectionRgb);
}

TEST_F(LumiqPagePainterTest, StatusBarWithoutPanelAlphaShowsThePlainPage)
{
    // With the panel alpha at 0 and mode 9, the bar leaves the page untouched along row 470.
    state.themes[0].alpha[3] = 0;
    state.statusBarMode = 9;  // no text at all
    renderer.lumiq().drawStatusBarPreview();
    for (int x = 0; x < 272; x += 17)
        EXPECT_EQ(canvasAt(x, 470), kPage);
}

TEST_F(LumiqPagePainterTest, PlanProjectsGetNoStatusBar)
{
    state.lumiqProject = 0;
    const QImage before = editor.canvas;
    editor.statusBarToggle = 0;
    renderer.lumiq().drawStatusBarPreview();
    // Outside Lumiq the call changes neither the canvas nor the toggle.
    EXPECT_EQ(editor.canvas, before);
    EXPECT_EQ(editor.statusBarToggle, 0);
}

TEST_F(LumiqPagePainterTest, StripRecolouringMatchesOpaqueBlackAndWhiteOnly)
{
    QImage strip(3, 1, QImage::Format_ARGB32);
    strip.setPixel(0, 0, qRgba(0, 0, 0, 255));
    strip.setPixel(1, 0, qRgba(255, 255, 255, 255));
    strip.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const QImage recoloured = LumiqPagePainter::recolourIconStrip(strip, state.themes[0]);
    EXPECT_EQ(recoloured.pixel(0, 0), rgbOf(kStrokeBgr));
    EXPECT_EQ(recoloured.pixel(1, 0), rgbOf(kFillBgr));
    // The half-transparent black pixel is not opaque, so it keeps its colour.
    EXPECT_EQ(recoloured.pixel(2, 0), qRgba(0, 0, 0, 128));
}

TEST_F(LumiqPagePainterTest, ApplicationStripLoadsAndAMissingOneLeavesKeysWithoutIcons)
{
    EXPECT_TRUE(renderer.loadIconStrip());  // Resources/iconos_bw.png of the application folder
    EXPECT_EQ(editor.iconStrip.width(), 90);
    // A failed load leaves iconStrip null, and keys are still framed without an icon.
    EXPECT_FALSE(renderer.loadIconStrip(dir.filePath(QStringLiteral("none.png"))));
    EXPECT_TRUE(editor.iconStrip.isNull());
    addKey(0, 0, 1);
    repaint();
    EXPECT_EQ(canvasAt(26 + 45, 20), rgbOf(kLineBgr));
}

TEST_F(LumiqPagePainterTest, LabelsAndCounts)
{
    EXPECT_EQ(LumiqPagePainter::shownLabel(QStringLiteral("0123456789")), QStringLiteral("0123456789"));
    // Labels of up to 10 characters are kept. A longer label is cut to its first three and last
    // three characters around "...".
    EXPECT_EQ(LumiqPagePainter::shownLabel(QStringLiteral("Dormitorio principal")), QStringLiteral("Dor...pal"));
    // keyOrigin takes the row first: row 3, column 1 matches addKey(1, 3) at (154, 335).
    EXPECT_EQ(LumiqPagePainter::keyOrigin(3, 1), QPoint(154, 335));
    addKey(0, 0, 1);
    addKey(0, 0, 1, {}, 1);
    EXPECT_EQ(LumiqPagePainter::countObjectsOnPage(state, 0), 1);  // the thermostat is not counted
    state.lumiqProject = 0;
    // In a plan project the thermostat on page 0 is counted too, which gives 2.
    EXPECT_EQ(LumiqPagePainter::countObjectsOnPage(state, 0), 2);
}

}  // namespace
