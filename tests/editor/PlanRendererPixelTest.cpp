// The renderer keeps pictures between redraws (label pictures, converted glyphs,
// the painted-area bookkeeping, the grid in place). Whatever it keeps, the canvas
// must come out pixel for pixel as the plain drawing steps paint it: grid lines,
// each glyph with its transparent colour left out, stretched to its object, the
// label text on a white cell centred under the icon, the selection frame.
#include "PlanEditorFixture.h"

#include "core/TransparentColour.h"
#include "editor/CanvasDrawing.h"
#include "editor/ModelColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>

using namespace planeditor_test;

namespace {

// The drawing steps of a redraw, one plain painter call each.
void referenceRedraw(const ProjectState& state, int plan, QImage& canvas)
{
    QPainter painter(&canvas);
    if (state.gridEnabled && state.gridSize > 0) {
        const QColor grid = ModelColor::toQColor(ModelColor::kGrid);
        for (int x = 0; x < canvas.width(); x += state.gridSize)
            painter.fillRect(QRect(x, 0, 1, canvas.height()), grid);
        for (int y = 0; y < canvas.height(); y += state.gridSize)
            painter.fillRect(QRect(0, y, canvas.width(), 1), grid);
    }
    const QFont font = PlanRenderer::labelFont();
    painter.setFont(font);
    const QFontMetrics metrics(painter.font());
    for (std::size_t i = 0; i < state.objects.size(); ++i) {
        const PlanObject& object = *state.objects[i];
        if (object.planIndex != plan)
            continue;
        const QRect box(object.Left, object.Top, object.Width, object.Height);
        if (!object.glyph().isNull() && !box.isEmpty())
            painter.drawImage(box, TransparentColour::leftOut(object.glyph()));
        if (!object.objectLabel.isEmpty()) {
            const int advance = QFontMetrics(font).horizontalAdvance(object.objectLabel);
            const int x = object.Left + object.Width / 2 - advance / 2;
            const int y = object.Top + object.Height + 3;
            painter.fillRect(QRect(x, y, advance, metrics.height()), Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(x, y + metrics.ascent(), object.objectLabel);
        }
        if (int(i) == state.selectedObject)
            CanvasDrawing::drawFrame(painter, box, ModelColor::toQColor(ModelColor::kSelection), 3);
    }
}

QImage patternedBackground(int width, int height)
{
    QImage background(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            background.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return background;
}

// A glyph with soft edges: alpha that is neither 0 nor 255, as a PNG icon has.
QImage softGlyph(int seed)
{
    QImage glyph(32, 24, QImage::Format_ARGB32);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            glyph.setPixel(x, y, qRgba((x * 8 + seed) % 256, (y * 10) % 256, 90, (x * 16 + y * 7 + seed) % 256));
    glyph.setPixel(0, glyph.height() - 1, qRgba(1, 2, 3, 200));  // the transparent colour
    return glyph;
}

QImage solidGlyph(int seed)
{
    QImage glyph = testGlyph();
    for (int y = 14; y < 26; ++y)
        for (int x = 14; x < 26; ++x)
            glyph.setPixel(x, y, qRgb((seed * 37) % 256, (seed * 91) % 256, 60));
    return glyph;
}

// Icons whose pixels are each fully opaque or fully clear, with several opaque
// runs on a line: stripes with holes on the stock magenta ground, and a
// palette picture whose first colour is clear.
QImage stripedGlyph(int seed)
{
    QImage glyph = testGlyph();
    for (int y = 2; y < 38; ++y)
        for (int x = (y + seed) % 3; x < 40; x += 5)
            glyph.setPixel(x, y, qRgb((x * 6 + seed) % 256, 30, (y * 6) % 256));
    return glyph;
}

QImage paletteGlyph()
{
    QImage glyph(36, 30, QImage::Format_Indexed8);
    glyph.setColorTable({qRgba(0, 0, 0, 0), qRgb(220, 40, 10), qRgb(10, 140, 60)});
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            glyph.setPixel(x, y, uint((x / 4 + y / 3) % 3));
    return glyph;
}

// Labels of every kind a plan carries: short and long, accents above the cell,
// descenders, letters whose ink leans out of their advance, combining marks,
// right-to-left text, letters of other scripts drawn from fallback fonts.
const QString kLabels[] = {
    QStringLiteral("Luz"),
    QStringLiteral("Persiana salón jjj"),
    QStringLiteral("ÁÉÍÓÚ Ñ"),
    QStringLiteral("gypjQ"),
    QStringLiteral("jf"),
    QStringLiteral("ƒʃ"),
    QStringLiteral("e\u0301\u0327 o\u0308"),
    QStringLiteral("\u0627\u0644\u0645\u0637\u0628\u062e"),
    QStringLiteral("\u6e29\u5ea6 \u0422\u0435\u043c\u043f"),
    QStringLiteral("W"),
    QStringLiteral(" "),
};

class PlanRendererPixelTest : public PlanEditorTest {
protected:
    void addMixedObjects(int count, int width, int height, quint32 seed)
    {
        QRandomGenerator random(seed);
        const QImage shared = solidGlyph(1);
        for (int i = 0; i < count; ++i) {
            auto object = std::make_unique<PlanObject>();
            // Some hang over the canvas edges.
            object->Left = random.bounded(-30, width);
            object->Top = random.bounded(-30, height);
            object->planIndex = random.bounded(8) == 0 ? 1 : 0;
            object->objectLabel = random.bounded(6) == 0 ? QString() : kLabels[random.bounded(int(std::size(kLabels)))];
            switch (random.bounded(4)) {
            case 0: object->setGlyph(shared); break;  // one palette icon placed many times
            case 1: object->setGlyph(solidGlyph(i)); break;
            case 2: object->setGlyph(softGlyph(i)); break;
            default: break;                           // no icon
            }
            if (random.bounded(3) == 0) {  // stretched or shrunk
                object->Width = random.bounded(5, 90);
                object->Height = random.bounded(5, 90);
            }
            state.objects.push_back(std::move(object));
        }
        state.selectedObject = count / 2;
    }

    void showBackground(const QImage& background)
    {
        editor.cleanBackground = background;
        editor.canvas = background;
    }

    QImage expected(int passes = 1) const
    {
        QImage canvas = editor.cleanBackground.copy();
        for (int i = 0; i < passes; ++i)
            referenceRedraw(state, editor.currentPlan, canvas);
        return canvas;
    }
};

TEST_F(PlanRendererPixelTest, RepaintsEqualThePlainDrawingSteps)
{
    struct Case {
        const char* name;
        bool grid;
        int gridSize;
        int dotsPerMeter;  // of the background picture
        QSize size;
        int objects;
    };
    // Large pictures are repainted by several threads at once.
    const Case cases[] = {{"no grid", false, 10, 3780, {500, 360}, 90},
                          {"grid 10", true, 10, 3780, {500, 360}, 90},
                          {"grid 7", true, 7, 3780, {500, 360}, 90},
                          {"300 dpi picture", false, 10, 11811, {500, 360}, 90},
                          {"large", false, 10, 3780, {1400, 900}, 400},
                          {"large, grid 9", true, 9, 3780, {1400, 900}, 400}};
    for (const Case& c : cases) {
        state.objects.clear();
        state.gridEnabled = c.grid;
        state.gridSize = c.gridSize;
        QImage background = patternedBackground(c.size.width(), c.size.height());
        background.setDotsPerMeterX(c.dotsPerMeter);
        background.setDotsPerMeterY(c.dotsPerMeter);
        showBackground(background);
        addMixedObjects(c.objects, c.size.width(), c.size.height(), 26);
        // Stacked marks reach out of the text cell, above and below, here across
        // lines at multiples of 64 pixels, where a large picture is cut to be shared out.
        for (int k = 0; k < 6; ++k) {
            auto object = std::make_unique<PlanObject>();
            object->Left = 60 + 70 * k;
            object->Top = 329 - k;
            object->objectLabel = QStringLiteral("\u00c5\u0301\u0301\u0301 \u00e7\u0323\u0323\u0323\u0323 j");
            object->setGlyph(solidGlyph(k));
            state.objects.push_back(std::move(object));
        }
        // Icons copied run by run: across the lines where the picture is cut,
        // hanging over the left and right edges.
        const QPoint runPlaces[] = {{-17, 40}, {c.size.width() - 23, 100}, {200, 120}, {230, 315}, {-5, -11}};
        for (std::size_t k = 0; k < std::size(runPlaces); ++k) {
            auto object = std::make_unique<PlanObject>();
            object->Left = runPlaces[k].x();
            object->Top = runPlaces[k].y();
            object->objectLabel = kLabels[k];
            const QImage glyph = k % 2 == 0 ? stripedGlyph(int(k)) : paletteGlyph();
            object->Width = glyph.width();
            object->Height = glyph.height();
            object->setGlyph(glyph);
            state.objects.push_back(std::move(object));
        }

        renderer.redrawPlan();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": first redraw";
        renderer.redrawPlan();  // over the drawn plan, as a caller that only adds does
        ASSERT_EQ(expected(2), editor.canvas) << c.name << ": redraw over the drawn plan";
        for (int round = 0; round < 3; ++round) {
            // Moved, relabelled, removed and brought-to-front objects, each repainted in full.
            state.objects[round * 7]->Left += 13;
            state.objects[round * 7 + 1]->objectLabel = kLabels[round + 4];
            state.objects.erase(state.objects.begin() + round * 5 + 2);
            std::rotate(state.objects.begin() + 3, state.objects.begin() + 4, state.objects.end());
            state.selectedObject = round == 2 ? -1 : round * 11;
            if (round == 1) {
                renderer.resetCanvas();
                renderer.redrawPlan();
            } else {
                renderer.repaint();
            }
            ASSERT_EQ(expected(), editor.canvas) << c.name << ": repaint " << round;
            renderer.redrawPlan();
            ASSERT_EQ(expected(2), editor.canvas) << c.name << ": redraw over repaint " << round;
        }
        // A picture drawn over by someone else is repainted in full too.
        QPainter(&editor.canvas).fillRect(QRect(40, 40, 100, 80), Qt::red);
        renderer.repaint();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": repaint over a foreign drawing";
        renderer.resetCanvas();
        ASSERT_EQ(editor.cleanBackground, editor.canvas) << c.name << ": a reset gives the clean background";
        state.gridEnabled = !state.gridEnabled;  // the grid switched on or off
        renderer.repaint();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": grid switched";
        state.gridEnabled = true;  // another step
        state.gridSize += 3;
        renderer.repaint();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": grid step changed";
        renderer.repaint();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": repaint with the grid in place";
        // A new step drawn over the old lines, then a repaint that must drop the old ones.
        QImage twoSteps = expected();
        state.gridSize += 2;
        referenceRedraw(state, editor.currentPlan, twoSteps);
        renderer.redrawPlan();
        ASSERT_EQ(twoSteps, editor.canvas) << c.name << ": new grid over the old";
        renderer.repaint();
        ASSERT_EQ(expected(), editor.canvas) << c.name << ": repaint after the step changed";
    }
}

TEST_F(PlanRendererPixelTest, DragStepsEqualThePlainDrawingSteps)
{
    for (const bool grid : {false, true}) {
        state.objects.clear();
        state.gridEnabled = grid;
        state.gridSize = 8;
        showBackground(patternedBackground(420, 300));
        addMixedObjects(50, 420, 300, 7);
        auto dragged = std::make_unique<PlanObject>();
        dragged->Left = 200;
        dragged->Top = 150;
        dragged->objectLabel = QStringLiteral("ƒ Persiana jjj");
        dragged->setGlyph(softGlyph(3));
        state.objects.push_back(std::move(dragged));
        renderer.resetCanvas();
        renderer.redrawPlan();

        placement.mousePress(Qt::LeftButton, QPoint(210, 160));
        ASSERT_TRUE(editor.draggingObject);
        ASSERT_EQ(expected(), editor.canvas) << "grid " << grid << ": after the press";
        for (int step = 0; step < 40; ++step) {
            const QPoint p((210 + step * 37) % 440 - 10, (160 + step * 23) % 320 - 10);
            placement.mouseMove(p);
            ASSERT_EQ(expected(), editor.canvas) << "grid " << grid << ": at " << p.x() << "," << p.y();
        }
        placement.mouseRelease(Qt::LeftButton, QPoint(30, 30));
        EXPECT_EQ(expected(2), editor.canvas) << "grid " << grid << ": after the release";
        editor.draggingObject = false;
    }
}

}  // namespace
