#pragma once

// Shared set-up of the plan editor tests: a project with a file in a temporary
// folder, the editor state, the renderer and the controllers, and helpers that
// write real picture files.
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/PlacementController.h"
#include "editor/PlanNavigator.h"
#include "editor/PlanRenderer.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace planeditor_test {

inline const QRgb kSelectionRgb = qRgb(255, 170, 51);
inline const QRgb kGridRgb = qRgb(51, 181, 229);
inline const QRgb kBackgroundRgb = qRgb(200, 200, 200);
inline const QRgb kGlyphKeyRgb = qRgb(255, 0, 255);  // transparent colour of the test glyph
inline const QRgb kGlyphInkRgb = qRgb(0, 0, 160);

// A 40 x 40 glyph: magenta ground (its lower-left pixel), a blue square 10..29.
inline QImage testGlyph()
{
    QImage glyph(40, 40, QImage::Format_RGB32);
    glyph.fill(kGlyphKeyRgb);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            glyph.setPixel(x, y, kGlyphInkRgb);
    return glyph;
}

// A counter of the hook calls, in the order they were made.
struct HookLog {
    std::vector<std::string> calls;
    EditorHooks hooks()
    {
        EditorHooks h;
        h.commitAndClearPropertyPanel = [this] { calls.push_back("commit"); };
        h.showSelectedObjectProperties = [this] { calls.push_back("show"); };
        h.rebuildRoomTree = [this] { calls.push_back("tree"); };
        return h;
    }
    int count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }
};

class PlanEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        state.projectFilePath = dir.filePath(QStringLiteral("house.dknx"));
    }

    // Writes a plain picture of that size into the project folder (or a sub-path of it).
    QString writePicture(const QString& relative, int width, int height, QRgb colour = kBackgroundRgb,
                         const char* format = nullptr)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Plan `plan` gets a background of that size, and is shown.
    void showPlanWithBackground(int width = 800, int height = 480, int plan = 0)
    {
        writePicture(QStringLiteral("plan%1.png").arg(plan), width, height);
        state.planImagePaths[plan] = QStringLiteral("plan%1.png").arg(plan);
        editor.currentPlan = plan;
        renderer.showCurrentPlan();
    }

    // Appends a 40 x 40 object with the test glyph; returns its index.
    int addObject(int left, int top, int plan = 0, const QString& label = {})
    {
        auto object = std::make_unique<PlanObject>();
        object->Left = left;
        object->Top = top;
        object->planIndex = plan;
        object->objectLabel = label;
        object->setGlyph(testGlyph());
        state.objects.push_back(std::move(object));
        return int(state.objects.size()) - 1;
    }

    QRgb canvasAt(int x, int y) const { return editor.canvas.pixel(x, y); }

    QTemporaryDir dir;
    ProjectState state;
    EditorState editor;
    PlanRenderer renderer{state, editor};
    HookLog log;
    PlacementController placement{state, editor, renderer, log.hooks()};
    PlanNavigator navigator{state, editor, renderer, log.hooks()};
};

}  // namespace planeditor_test
