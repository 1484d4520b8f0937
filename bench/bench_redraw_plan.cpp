// redrawPlan on a large plan: 500 objects on a 4000 x 3000 background, as every
// drag step does it (canvas reset from the clean background, then the redraw),
// with and without the grid; and a full Lumiq page of eight keys.
#include "core/EditorState.h"
#include "core/ObjetoTermostato.h"
#include "core/ProjectState.h"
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

void fillPlan(ProjectState& state, EditorState& editor, int objects)
{
    editor.cleanBackground = QImage(4000, 3000, QImage::Format_RGB32);
    editor.cleanBackground.fill(qRgb(235, 235, 230));
    editor.canvas = editor.cleanBackground;
    // Twenty palette icons shared by the objects, as placements copy a palette glyph.
    std::vector<QImage> palette;
    for (int i = 0; i < 20; ++i)
        palette.push_back(benchGlyph(i));
    for (int i = 0; i < objects; ++i) {
        auto object = std::make_unique<Objeto>();
        object->Left = (i * 157) % 3950;
        object->Top = (i * 211) % 2940;
        object->objectLabel = QStringLiteral("Objeto %1").arg(i);
        object->setGlyph(palette[i % palette.size()]);
        state.objects.push_back(std::move(object));
    }
    state.selectedObject = objects / 2;
}

void BM_RedrawPlan500Objects(benchmark::State& run)
{
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer(state, editor);
    fillPlan(state, editor, 500);
    state.gridEnabled = run.range(0) != 0;
    state.gridSize = 10;
    for (auto _ : run) {
        renderer.resetCanvas();
        renderer.redrawPlan();
        benchmark::DoNotOptimize(editor.canvas.constBits());
    }
}
BENCHMARK(BM_RedrawPlan500Objects)->ArgName("grid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RedrawLumiqPage(benchmark::State& run)
{
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer(state, editor);
    state.lumiqProject = 1;
    state.themes[0].alpha[1] = 160;
    state.themes[0].radius[0] = 12;
    state.objects.push_back(std::make_unique<ObjetoTermostato>());
    for (int i = 0; i < 8; ++i) {
        auto key = std::make_unique<Objeto>();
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
