#include "editor/PlanRenderer.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "editor/CanvasDrawing.h"
#include "editor/ModelColor.h"
#include "editor/PlanPaths.h"
#include "i18n/Translation.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kLabelPoints = 8;     // the canvas's default font
constexpr int kLabelGap = 3;        // label top, below the icon
constexpr int kSelectionPen = 3;
constexpr int kGlyphCacheLimit = 1024;
const QSize kRoomPreviewSize(224, 150);
const QSize kDoorPhoneBackground(800, 480);

}  // namespace

PlanRenderer::PlanRenderer(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor), lumiq_(state, editor)
{
}

QFont PlanRenderer::labelFont()
{
    return CanvasDrawing::canvasFont(kLabelPoints);
}

ShowPlanResult PlanRenderer::showCurrentPlan()
{
    ShowPlanResult result;
    const bool lumiq = state_.lumiqProject == 1;
    int index = lumiq ? 0 : editor_.currentPlan;
    if (index < 0 || index >= int(state_.planImagePaths.size()))
        index = 0;
    result.planIndex = index;
    const QString stored = index < int(state_.planImagePaths.size()) ? state_.planImagePaths[index] : QString();
    const QString path = PlanPaths::resolve(state_, stored);
    // Case kept: only a lower-case ".jpg" counts.
    const bool isJpg = QFileInfo(path).suffix() == QLatin1String("jpg");
    const QImage picture = path.isEmpty() ? QImage() : PictureLoader::load(path);

    const QString name = index < int(state_.planNames.size()) ? state_.planNames[index] : QString();
    result.roomName = name.isEmpty() ? translate(QStringLiteral("Nombre estancia")) : name;
    result.roomPosition = index + 1;

    if (state_.yatuProject && state_.roomsMode) {
        // The room picture goes to the preview only; the canvas keeps what it has.
        result.canvasVisible = !(picture.isNull() && isJpg);
        if (!picture.isNull()) {
            result.roomPreview = picture.scaled(kRoomPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            result.roomPreviewVisible = true;
        }
    } else if (picture.isNull()) {
        // A missing or unreadable picture leaves an empty plan; a Lumiq page keeps its size.
        editor_.cleanBackground = QImage();
        if (lumiq) {
            editor_.cleanBackground = QImage(LumiqPagePainter::kPageWidth, LumiqPagePainter::kPageHeight,
                                             QImage::Format_RGB32);
            editor_.cleanBackground.fill(Qt::black);
        }
        editor_.canvas = editor_.cleanBackground;
        result.canvasVisible = lumiq || !isJpg;
    } else {
        QImage background = picture;
        if (state_.yatuProject && isJpg)
            background = background.scaled(kDoorPhoneBackground, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        editor_.cleanBackground = CanvasDrawing::asCanvasFormat(background);
        editor_.canvas = editor_.cleanBackground;
        result.canvasVisible = true;
    }
    editor_.canvasVisible = result.canvasVisible;
    if (lumiq)
        lumiq_.drawStatusBarPreview();
    return result;
}

void PlanRenderer::resetCanvas()
{
    editor_.canvas = editor_.cleanBackground;
}

EditOutcome PlanRenderer::showAndRedraw()
{
    EditOutcome outcome;
    outcome.done = true;
    outcome.shown = showCurrentPlan();
    outcome.planShown = true;
    redrawPlan();
    outcome.canvasChanged = true;
    return outcome;
}

void PlanRenderer::redrawPlan()
{
    if (editor_.canvas.isNull())
        return;
    editor_.canvas = CanvasDrawing::asCanvasFormat(editor_.canvas);
    if (state_.lumiqProject == 1)
        redrawLumiqKeys();
    else
        redrawPlanObjects();
}

void PlanRenderer::drawGrid()
{
    if (editor_.canvas.isNull() || state_.gridSize <= 0)
        return;
    const QColor colour = ModelColor::toQColor(ModelColor::kGrid);
    const int width = editor_.canvas.width();
    const int height = editor_.canvas.height();
    QPainter painter(&editor_.canvas);
    for (int x = 0; x < width; x += state_.gridSize)
        painter.fillRect(QRect(x, 0, 1, height), colour);
    for (int y = 0; y < height; y += state_.gridSize)
        painter.fillRect(QRect(0, y, width, 1), colour);
}

void PlanRenderer::redrawPlanObjects()
{
    if (state_.gridEnabled)
        drawGrid();
    QPainter painter(&editor_.canvas);
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    const QColor selection = ModelColor::toQColor(ModelColor::kSelection);
    for (std::size_t i = 0; i < state_.objects.size(); ++i) {
        const Objeto& object = *state_.objects[i];
        if (object.planIndex != editor_.currentPlan)
            continue;
        const QRect box(object.Left, object.Top, object.Width, object.Height);
        const QImage& glyph = object.glyph();
        if (!glyph.isNull() && !box.isEmpty())
            painter.drawImage(box, cachedTransparentGlyph(glyph));
        // Each label and frame right after its icon, so later objects cover them.
        if (!object.objectLabel.isEmpty()) {
            const int x = object.Left + object.Width / 2 - metrics.horizontalAdvance(object.objectLabel) / 2;
            CanvasDrawing::drawTextAt(painter, x, object.Top + object.Height + kLabelGap, object.objectLabel,
                                      Qt::black, Qt::white);
        }
        if (int(i) == state_.selectedObject)
            CanvasDrawing::drawFrame(painter, box, selection, kSelectionPen);
    }
}

void PlanRenderer::redrawLumiqKeys()
{
    const QColor selection = ModelColor::toQColor(ModelColor::kSelection);
    for (std::size_t i = 1; i < state_.objects.size(); ++i) {
        const Objeto& key = *state_.objects[i];
        if (key.planIndex != editor_.currentPlan)
            continue;
        lumiq_.drawKey(key.iconNumber, key.Top, key.Left, key.objectLabel);
        if (int(i) == state_.selectedObject) {
            const QRect marker = LumiqPagePainter::keySelectionMarker(key.Top, key.Left);
            if (!marker.isEmpty()) {
                QPainter painter(&editor_.canvas);
                painter.fillRect(marker, selection);
            }
        }
    }
}

QImage PlanRenderer::transparentGlyph(const QImage& glyph)
{
    if (glyph.isNull())
        return {};
    QImage result = glyph.convertToFormat(QImage::Format_ARGB32);
    // The colour of the lower-left pixel is the glyph's transparent colour.
    const QRgb key = result.pixel(0, result.height() - 1) & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return result;
}

const QImage& PlanRenderer::cachedTransparentGlyph(const QImage& glyph)
{
    const qint64 key = glyph.cacheKey();
    auto found = glyphCache_.constFind(key);
    if (found != glyphCache_.constEnd())
        return *found;
    // Entries of glyphs that no longer exist are never hit again; start afresh now and then.
    if (glyphCache_.size() >= kGlyphCacheLimit)
        glyphCache_.clear();
    return *glyphCache_.insert(key, transparentGlyph(glyph));
}

bool PlanRenderer::loadIconStrip()
{
    return loadIconStrip(resourcePath(QStringLiteral("iconos_bw.png")));
}

bool PlanRenderer::loadIconStrip(const QString& path)
{
    editor_.iconStrip = QImage();
    const QImage strip = PictureLoader::load(path);
    const bool themeValid = state_.currentTheme >= 0 && state_.currentTheme < int(state_.themes.size());
    if (!strip.isNull())
        editor_.iconStrip = themeValid ? LumiqPagePainter::recolourIconStrip(strip, state_.themes[state_.currentTheme])
                                       : strip.convertToFormat(QImage::Format_ARGB32);
    resetCanvas();
    lumiq_.drawStatusBarPreview();
    redrawPlan();
    return !editor_.iconStrip.isNull();
}
