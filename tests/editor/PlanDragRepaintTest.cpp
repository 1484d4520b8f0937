// A drag step repaints only the area the dragged object left and entered; the
// canvas must come out exactly as a full repaint from the clean background.
#include "PlanEditorFixture.h"

#include <QPainter>

using namespace planeditor_test;

namespace {

class PlanDragRepaintTest : public PlanEditorTest {
protected:
    // A background where every pixel differs from its neighbours, so a wrong
    // restore shows.
    void showPatternedPlan(int width, int height)
    {
        QImage background(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                background.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
        editor.cleanBackground = background;
        editor.canvas = background;
        renderer.redrawPlan();
    }

    // What a full repaint of the current state gives, painted apart from the
    // editor's canvas; `passes` redraws, each over the last.
    QImage fullRepaint(int passes = 1)
    {
        EditorState reference;
        reference.currentPlan = editor.currentPlan;
        reference.cleanBackground = editor.cleanBackground;
        reference.canvas = editor.cleanBackground;
        PlanRenderer renderer(state, reference);
        for (int i = 0; i < passes; ++i)
            renderer.redrawPlan();
        return reference.canvas;
    }
};

TEST_F(PlanDragRepaintTest, EveryDragStepEqualsAFullRepaint)
{
    struct Case {
        const char* name;
        bool grid;
        int gridSize;
    };
    const Case cases[] = {{"no grid", false, 10}, {"grid 10", true, 10}, {"grid 7", true, 7}};
    for (const Case& c : cases) {
        state.objects.clear();
        state.gridEnabled = c.grid;
        state.gridSize = c.gridSize;
        // Overlapping neighbours, stretched and shrunk glyphs, labels wider than
        // their icon with descenders and accents, an object of another plan.
        addObject(100, 100, 0, QStringLiteral("Persiana salón jjj"));
        addObject(130, 120, 0, QStringLiteral("Á"));
        addObject(400, 300, 1, QStringLiteral("Otra planta"));
        const int stretched = addObject(160, 90, 0, QStringLiteral("Luz"));
        state.objects[stretched]->Width = 70;
        state.objects[stretched]->Height = 55;
        const int dragged = addObject(300, 200, 0, QStringLiteral("Termostato gypjQ"));
        state.objects[dragged]->Width = 30;
        state.objects[dragged]->Height = 30;
        addObject(520, 330, 0, QStringLiteral("Última"));
        showPatternedPlan(640, 400);

        placement.mousePress(Qt::LeftButton, QPoint(310, 210));
        ASSERT_TRUE(editor.draggingObject) << c.name;
        ASSERT_EQ(fullRepaint(), editor.canvas) << c.name << ": after the press";
        // Across its neighbours, onto the label of another, into the edges and back.
        const QPoint path[] = {{290, 190}, {200, 150}, {150, 130}, {120, 110}, {5, 5},
                               {639, 399}, {600, 380}, {530, 340}, {160, 140}, {310, 210}};
        for (const QPoint& p : path) {
            placement.mouseMove(p);
            ASSERT_EQ(fullRepaint(), editor.canvas) << c.name << ": at " << p.x() << "," << p.y();
        }
        // The release draws the plan once more over the last step.
        placement.mouseRelease(Qt::LeftButton, QPoint(310, 210));
        EXPECT_EQ(fullRepaint(2), editor.canvas) << c.name << ": after the release";
        editor.draggingObject = false;
    }
}

TEST_F(PlanDragRepaintTest, ResetCanvasKeepsItsOwnBufferAndLeavesTheBackgroundClean)
{
    addObject(100, 100, 0, QStringLiteral("Luz"));
    showPatternedPlan(320, 200);
    const QImage clean = editor.cleanBackground.copy();
    renderer.resetCanvas();
    renderer.redrawPlan();
    const uchar* buffer = editor.canvas.constBits();
    renderer.resetCanvas();
    EXPECT_EQ(editor.canvas, clean);
    renderer.redrawPlan();
    EXPECT_EQ(editor.canvas.constBits(), buffer);  // no new picture for a repaint
    EXPECT_EQ(editor.cleanBackground, clean);
    EXPECT_EQ(editor.canvas, fullRepaint());

    // A reset restores what the renderer painted, and what others painted too.
    state.objects[0]->Left = 200;
    state.objects[0]->objectLabel = QStringLiteral("Persiana larga");
    renderer.resetCanvas();
    renderer.redrawPlan();
    EXPECT_EQ(editor.canvas, fullRepaint());
    QPainter(&editor.canvas).fillRect(QRect(0, 0, 320, 200), Qt::red);
    renderer.resetCanvas();
    EXPECT_EQ(editor.canvas, clean);
    state.gridEnabled = true;
    state.gridSize = 9;
    renderer.redrawPlan();
    state.gridEnabled = false;
    renderer.resetCanvas();
    EXPECT_EQ(editor.canvas, clean);
}

}  // namespace
