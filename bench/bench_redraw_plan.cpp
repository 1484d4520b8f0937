// redrawPlan on a large plan: 500 objects on a 4000 x 3000 background, as every
// full repaint does it (canvas reset from the clean background, then the redraw),
// with and without the grid; the same and a drag step for 100 / 500 / 2,000
// objects each with its own glyph and label, as on a real plan; and a full
// Lumiq page of eight keys.
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "editor/CanvasDrawing.h"
#include "editor/PlacementController.h"
#include "editor/PlanRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QImage benchGlyph(int seed)
{
    QImage glyph(40, 40, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 255));
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x)
            glyph.setPixel(x, y, qRgb((seed * 37) % 256, (seed * 91) % 256, 160));
    return glyph;
}

// A 4000 x 3000 plan with `objects` labelled objects. With `ownGlyphs` each
// object carries its own picture (no two share a glyph, as on a real plan);
// otherwise they share twenty palette icons, as placements copy a palette glyph.
void fillPlan(ProjectState& state, EditorState& editor, int objects, bool ownGlyphs)
{
    editor.cleanBackground = QImage(4000, 3000, QImage::Format_RGB32);
    editor.cleanBackground.fill(qRgb(235, 235, 230));
    // As a loaded plan picture is kept.
    editor.cleanBackground = CanvasDrawing::largeCopy(editor.cleanBackground);
    editor.canvas = editor.cleanBackground;
    std::vector<QImage> palette;
    for (int i = 0; i < 20; ++i)
        palette.push_back(benchGlyph(i));
    for (int i = 0; i < objects; ++i) {
        auto object = std::make_unique<PlanObject>();
        object->Left = (i * 157) % 3950;
        object->Top = (i * 211) % 2940;
        object->objectLabel = QStringLiteral("Objeto %1").arg(i);
        object->setGlyph(ownGlyphs ? benchGlyph(i) : palette[std::size_t(i) % palette.size()]);
        state.objects.push_back(std::move(object));
    }
    state.selectedObject = objects / 2;
}

// Times `step` on a plan filled as fillPlan does, after one repaint that
// builds the renderer's label pictures.
template <class Step>
void measure(benchmark::State& run, int objects, bool ownGlyphs, bool grid, Step step)
{
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer(state, editor);
    fillPlan(state, editor, objects, ownGlyphs);
    state.gridEnabled = grid;
    state.gridSize = 10;
    renderer.repaint();
    for (auto _ : run) {
        step(renderer);
        benchmark::DoNotOptimize(editor.canvas.constBits());
    }
}

void BM_RedrawPlan500Objects(benchmark::State& run)
{
    measure(run, 500, false, run.range(0) != 0, [](PlanRenderer& renderer) { renderer.repaint(); });
}
BENCHMARK(BM_RedrawPlan500Objects)->ArgName("grid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the reset and the redraw called apart, as a command that
// changes the plan between the two does: with the grid on, the reset takes
// the lines away and the redraw draws them all again.
void BM_ResetThenRedraw500Objects(benchmark::State& run)
{
    measure(run, 500, false, run.range(0) != 0, [](PlanRenderer& renderer) {
        renderer.resetCanvas();
        renderer.redrawPlan();
    });
}
BENCHMARK(BM_ResetThenRedraw500Objects)->ArgName("grid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full repaint: canvas reset from the clean background, then the redraw.
void BM_RedrawPlan(benchmark::State& run)
{
    measure(run, int(run.range(0)), true, false, [](PlanRenderer& renderer) { renderer.repaint(); });
    run.counters["objects"] = double(run.range(0));
}
// Wall-clock time: large repaints share their work among threads. The median
// of seven runs, each of as many repaints as the library chooses.
BENCHMARK(BM_RedrawPlan)
    ->ArgName("objects")
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The plan drawn again over itself, as placing an object or ending a drag does.
void BM_RedrawOverPlan(benchmark::State& run)
{
    measure(run, int(run.range(0)), true, false, [](PlanRenderer& renderer) { renderer.redrawPlan(); });
    run.counters["objects"] = double(run.range(0));
}
BENCHMARK(BM_RedrawOverPlan)->ArgName("objects")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One mouse move while an object is dragged across the plan.
void BM_DragStep(benchmark::State& run)
{
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer(state, editor);
    PlacementController placement(state, editor, renderer);
    fillPlan(state, editor, int(run.range(0)), true);
    const PlanObject& dragged = *state.objects[state.objects.size() / 2];
    const QPoint grip(dragged.Left + 20, dragged.Top + 20);
    placement.mousePress(Qt::LeftButton, grip);
    int step = 0;
    for (auto _ : run) {
        // Back and forth by a few pixels, as a hand drags.
        step = (step + 1) % 40;
        placement.mouseMove(grip + QPoint(step * 3, step * 2));
        benchmark::DoNotOptimize(editor.canvas.constBits());
    }
    run.counters["objects"] = double(run.range(0));
}
BENCHMARK(BM_DragStep)->ArgName("objects")->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RedrawLumiqPage(benchmark::State& run)
{
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer(state, editor);
    state.lumiqProject = 1;
    state.themes[0].alpha[1] = 160;
    state.themes[0].radius[0] = 12;
    state.objects.push_back(std::make_unique<ThermostatObject>());
    for (int i = 0; i < 8; ++i) {
        auto key = std::make_unique<PlanObject>();
        key->Left = i % 2;
        key->Top = i / 2;
        key->iconNumber = i;
        key->objectLabel = QStringLiteral("Tecla %1").arg(i);
        state.objects.push_back(std::move(key));
    }
    renderer.showCurrentPlan();
    renderer.loadIconStrip();
    for (auto _ : run) {
        renderer.resetCanvas();
        renderer.lumiq().drawStatusBarPreview();
        renderer.redrawPlan();
        benchmark::DoNotOptimize(editor.canvas.constBits());
    }
}
BENCHMARK(BM_RedrawLumiqPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QIVO_APP_DIR"))
        qputenv("QIVO_APP_DIR", QIVO_BUILD_APP_DIR);
    QGuiApplication app(argc, argv);  // fonts for the labels
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
