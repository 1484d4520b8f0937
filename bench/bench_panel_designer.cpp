// A custom panel of 200 named elements over a full-size background: the canvas
// as the designer renders it after every change, and the hit test of a press
// on the last element (the worst case of a last-to-first search).
#include "core/CustomPanelObject.h"
#include "core/ProjectState.h"
#include "objectconfig/PanelDesigner.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kElements = 200;

// A project whose selected object is a custom panel with `count` elements of
// the four kinds, each 40 x 40 and named, spread over a 480 x 270 background.
void fillPanel(ProjectState& state, const QString& background, int count)
{
    auto panel = std::make_unique<CustomPanelObject>();
    panel->ImageBG = background;
    QImage glyph(40, 40, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    const int kinds[] = {KindLabel, KindButton, KindSlider, KindStepper};
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<PlanObject> element = createObjectOfKind(kinds[i % 4]);
        element->Left = (i * 37) % 440;
        element->Top = (i * 23) % 220;
        element->Width = element->Height = 40;
        element->setGlyph(glyph);
        element->objectLabel = QStringLiteral("Elemento %1").arg(i);
        panel->Elements.push_back(std::move(element));
    }
    state.objects.push_back(std::move(panel));
    state.selectedObject = int(state.objects.size()) - 1;
}

class Fixture {
public:
    Fixture()
    {
        QImage picture(800, 480, QImage::Format_RGB32);
        picture.fill(QColor(30, 120, 60));
        const QString path = folder.filePath(QStringLiteral("fondo.jpg"));
        picture.save(path, "JPG");
        fillPanel(state, path, kElements);
        designer.openWithBackground();
        state.selectedPanelElement = kElements / 2;
    }
    QTemporaryDir folder;
    ProjectState state;
    PanelDesigner designer{state};
};

void BM_RenderCustomPanel(benchmark::State& run)
{
    Fixture f;
    for (auto _ : run) {
        const QImage canvas = f.designer.renderCustomPanel();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    run.SetItemsProcessed(run.iterations() * kElements);
}
BENCHMARK(BM_RenderCustomPanel)->Unit(benchmark::kMillisecond);

void BM_HitTestMiss(benchmark::State& run)
{
    Fixture f;
    for (auto _ : run)
        benchmark::DoNotOptimize(f.designer.hitTest(QPoint(479, 269)));
}
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
