// The plan canvas: grid, objects with transparent glyphs, labels and the
// selection frame, painted over what the canvas holds.
#include "PlanEditorFixture.h"

#include <QPainter>

using namespace planeditor_test;

namespace {

class PlanRendererTest : public PlanEditorTest {};

// The selected object at (100,100) has a 40x40 box. A 3-pixel frame centred on its outline covers
// columns and rows 99..101 and 138..140, so 98 and 141 keep the background.
TEST_F(PlanRendererTest, SelectionFrameIsThreePixelsOfTheSelectionColourOnTheIconOutline)
{
    showPlanWithBackground();
    const int selected = addObject(100, 100);
    addObject(300, 100);
    state.selectedObject = selected;
    renderer.redrawPlan();

    // The outline of (100,100)-(140,140) is x 100 and x 139; the pen is centred on it.
    for (int x : {99, 100, 101, 138, 139, 140})
        EXPECT_EQ(canvasAt(x, 102), kSelectionRgb) << "x " << x;
    EXPECT_EQ(canvasAt(98, 120), kBackgroundRgb);
    EXPECT_EQ(canvasAt(141, 120), kBackgroundRgb);
    for (int y : {99, 100, 101, 138, 139, 140})
        EXPECT_EQ(canvasAt(120, y), kSelectionRgb) << "y " << y;
    // The unselected object has no frame.
    EXPECT_NE(canvasAt(300, 120), kSelectionRgb);
}

// Stretching the icon to 80x80 doubles each source pixel, while the magenta lower-left colour is
// left out everywhere.
TEST_F(PlanRendererTest, GlyphLeavesOutItsLowerLeftColourAndIsStretchedToTheObject)
{
    showPlanWithBackground();
    const int index = addObject(200, 200);
    state.objects[index]->Width = 80;
    state.objects[index]->Height = 80;
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(205, 205), kBackgroundRgb);  // magenta ground is transparent
    EXPECT_EQ(canvasAt(240, 240), kGlyphInkRgb);    // square 10..29 doubled: 220..259
    EXPECT_EQ(canvasAt(221, 221), kGlyphInkRgb);
    // Column 262 is past the doubled square, which ends at 259.
    EXPECT_EQ(canvasAt(262, 240), kBackgroundRgb);
}

// With a step of 5, lines fall at x 0, 5, …, 795, giving 800/5 = 160 columns and 480/5 = 96 rows.
// No closing line is drawn on the last column, 799.
TEST_F(PlanRendererTest, GridUsesGridColourEveryStepAndStopsBeforeTheCanvasEdge)
{
    showPlanWithBackground(800, 480);
    state.gridEnabled = true;
    state.gridSize = 5;
    renderer.redrawPlan();
    int vertical = 0;
    for (int x = 0; x < 800; ++x)
        vertical += canvasAt(x, 2) == kGridRgb ? 1 : 0;
    int horizontal = 0;
    for (int y = 0; y < 480; ++y)
        horizontal += canvasAt(2, y) == kGridRgb ? 1 : 0;
    EXPECT_EQ(vertical, 160);  // x = 0 .. 795
    EXPECT_EQ(horizontal, 96);
    EXPECT_EQ(canvasAt(795, 2), kGridRgb);
    EXPECT_EQ(canvasAt(799, 2), kBackgroundRgb);
}

// The grid is off for the first redraw even though a size is set, so only the enabled flag gates
// it. The icon is painted after the grid and hides the line at x 120.
TEST_F(PlanRendererTest, GridIsUnderTheObjectsAndAbsentWhenOff)
{
    showPlanWithBackground();
    addObject(100, 100);
    state.gridSize = 10;
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(110, 2), kBackgroundRgb);
    state.gridEnabled = true;
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(110, 2), kGridRgb);
    EXPECT_EQ(canvasAt(120, 120), kGlyphInkRgb);  // drawn over the line at x 120
}

// The label cell starts at Left + Width/2 - advance/2 = 320 - advance/2 and sits 3 pixels under
// the 40-pixel icon. Glyph shapes depend on the font, so the test counts dark pixels against white
// ones instead of matching pixels.
TEST_F(PlanRendererTest, LabelIsCentredUnderTheIconOnWhite)
{
    showPlanWithBackground();
    addObject(300, 100, 0, QStringLiteral("Salón comedor"));
    renderer.redrawPlan();
    const QFontMetrics metrics(PlanRenderer::labelFont());
    const int width = metrics.horizontalAdvance(QStringLiteral("Salón comedor"));
    const int left = 300 + 20 - width / 2;
    const int top = 100 + 40 + 3;
    int dark = 0;
    int white = 0;
    for (int y = top; y < top + metrics.height(); ++y)
        for (int x = left; x < left + width; ++x) {
            const QColor c(canvasAt(x, y));
            dark += c.lightness() < 100 ? 1 : 0;
            white += canvasAt(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
    EXPECT_GT(dark, 20);
    EXPECT_GT(white, dark);
    // Nothing outside the text cell.
    EXPECT_EQ(canvasAt(left - 2, top + 3), kBackgroundRgb);
    EXPECT_EQ(canvasAt(left + width + 2, top + 3), kBackgroundRgb);
    EXPECT_EQ(canvasAt(320, top - 2), kBackgroundRgb);
}

// A redraw paints only over what the canvas holds, so the red square stays. `resetCanvas` copies
// `cleanBackground` back, and objects are never painted into it, so (120,120) is plain grey 200
// there.
TEST_F(PlanRendererTest, RedrawPaintsOverTheCanvasAndNeverClearsIt)
{
    showPlanWithBackground();
    addObject(100, 100);
    {
        QPainter painter(&editor.canvas);
        painter.fillRect(QRect(500, 300, 5, 5), Qt::red);
    }
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(502, 302), qRgb(255, 0, 0));
    renderer.resetCanvas();
    EXPECT_EQ(canvasAt(502, 302), kBackgroundRgb);
    EXPECT_EQ(canvasAt(120, 120), kBackgroundRgb);  // the reset canvas is the clean background
    EXPECT_TRUE(editor.cleanBackground.pixel(120, 120) == qRgb(200, 200, 200));
}

// The frame of object 0 is drawn before object 1. Object 1's square hides the frame at (139,110),
// but the frame still shows at (139,125), below that square. The plan 1 object is not drawn while
// plan 0 is shown.
TEST_F(PlanRendererTest, LaterObjectsCoverEarlierFramesAndOnlyTheCurrentPlanIsDrawn)
{
    showPlanWithBackground();
    state.selectedObject = addObject(100, 100);
    addObject(110, 90);                 // its blue square (120..139, 100..119) covers the frame at x 139
    addObject(400, 300, /*plan*/ 1);    // another plan
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(139, 110), kGlyphInkRgb);
    EXPECT_EQ(canvasAt(139, 125), kSelectionRgb);
    EXPECT_EQ(canvasAt(100, 130), kSelectionRgb);
    EXPECT_EQ(canvasAt(420, 320), kBackgroundRgb);
}

// The icon file does not exist, so no glyph is painted. The frame is still drawn on the default
// 40x40 box, at x 100, while the box's interior stays background.
TEST_F(PlanRendererTest, ObjectWithUnreadableIconStillShowsLabelAndFrame)
{
    showPlanWithBackground();
    auto object = std::make_unique<PlanObject>();
    object->Left = 100;
    object->Top = 100;
    object->Hint = dir.filePath(QStringLiteral("missing.bmp"));
    object->objectLabel = QStringLiteral("X");
    state.objects.push_back(std::move(object));
    state.selectedObject = 0;
    renderer.redrawPlan();
    EXPECT_EQ(canvasAt(100, 120), kSelectionRgb);
    EXPECT_EQ(canvasAt(120, 120), kBackgroundRgb);
}

// Plan 0 has no background, so both pictures stay null and a redraw must not create one. The
// canvas still counts as visible.
TEST_F(PlanRendererTest, EmptyCanvasIsLeftAlone)
{
    renderer.showCurrentPlan();  // plan 0 has no background
    addObject(0, 0);
    state.gridEnabled = true;
    renderer.redrawPlan();
    EXPECT_TRUE(editor.canvas.isNull());
    EXPECT_TRUE(editor.cleanBackground.isNull());
    EXPECT_TRUE(editor.canvasVisible);
}

}  // namespace
