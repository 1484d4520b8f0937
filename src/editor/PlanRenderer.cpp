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

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLabelPoints = 8;     // the canvas's default font
constexpr int kLabelGap = 3;        // label top, below the icon
constexpr int kSelectionPen = 3;
constexpr int kGlyphCacheLimit = 1024;
const QSize kRoomPreviewSize(224, 150);
const QSize kDoorPhoneBackground(800, 480);

}  // namespace

PlanRenderer::PlanRenderer(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor), lumiq_(state, editor), labelFont_(labelFont())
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
    const QImage& clean = editor_.cleanBackground;
    QImage& canvas = editor_.canvas;
    // Sharing the background would make the next paint detach it: a fresh
    // allocation and copy of the whole picture on every repaint. Copying into the
    // canvas's own buffer costs the copy only.
    const bool ownBuffer = !clean.isNull() && canvas.size() == clean.size() && canvas.format() == clean.format()
                           && canvas.cacheKey() != clean.cacheKey() && canvas.bytesPerLine() == clean.bytesPerLine();
    if (!ownBuffer) {
        canvas = clean;
        tracking_ = false;
        return;
    }
    // When nothing but this renderer painted since the last reset, only the
    // tiles it painted differ from the background.
    const bool tracked = tracking_ && canvas.cacheKey() == trackedCanvasKey_ && clean.cacheKey() == trackedCleanKey_;
    if (tracked)
        restoreDirtyTiles();
    else
        std::memcpy(canvas.bits(), clean.constBits(), std::size_t(clean.sizeInBytes()));
    tilesX_ = (canvas.width() + kTile - 1) / kTile;
    tilesY_ = (canvas.height() + kTile - 1) / kTile;
    dirtyTiles_.assign(std::size_t(tilesX_) * std::size_t(tilesY_), 0);
    tracking_ = true;
    trackedCleanKey_ = clean.cacheKey();
    trackedCanvasKey_ = canvas.cacheKey();
}

void PlanRenderer::restoreDirtyTiles()
{
    const QImage& clean = editor_.cleanBackground;
    QImage& canvas = editor_.canvas;
    uchar* target = canvas.bits();
    const uchar* source = clean.constBits();
    const qsizetype stride = clean.bytesPerLine();
    const int pixelBytes = clean.depth() / 8;
    for (int ty = 0; ty < tilesY_; ++ty) {
        const int top = ty * kTile;
        const int bottom = std::min(top + kTile, canvas.height());
        for (int tx = 0; tx < tilesX_;) {
            if (!dirtyTiles_[std::size_t(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            // A run of dirty tiles is copied line by line in one go.
            int end = tx;
            while (end < tilesX_ && dirtyTiles_[std::size_t(ty) * tilesX_ + end])
                ++end;
            const int left = tx * kTile;
            const int right = std::min(end * kTile, canvas.width());
            for (int y = top; y < bottom; ++y)
                std::memcpy(target + y * stride + left * pixelBytes, source + y * stride + left * pixelBytes,
                            std::size_t(right - left) * pixelBytes);
            tx = end;
        }
    }
}

void PlanRenderer::markPainted(const QRect& area)
{
    const QRect clipped = area & editor_.canvas.rect();
    if (clipped.isEmpty() || dirtyTiles_.empty())
        return;
    for (int ty = clipped.top() / kTile; ty <= clipped.bottom() / kTile && ty < tilesY_; ++ty)
        for (int tx = clipped.left() / kTile; tx <= clipped.right() / kTile && tx < tilesX_; ++tx)
            dirtyTiles_[std::size_t(ty) * tilesX_ + tx] = 1;
}

int PlanRenderer::labelAdvance(const QString& text)
{
    auto found = labelAdvances_.constFind(text);
    if (found != labelAdvances_.constEnd())
        return *found;
    // Labels change rarely; renamed ones leave stale rows, so start afresh now and then.
    if (labelAdvances_.size() > std::max<qsizetype>(kGlyphCacheLimit, 2 * qsizetype(state_.objects.size())))
        labelAdvances_.clear();
    const int advance = QFontMetrics(labelFont_).horizontalAdvance(text);
    labelAdvances_.insert(text, advance);
    return advance;
}

QRect PlanRenderer::labelRect(const Objeto& object)
{
    if (labelHeight_ < 0)
        labelHeight_ = QFontMetrics(labelFont_).height();
    const int advance = labelAdvance(object.objectLabel);
    const int x = object.Left + object.Width / 2 - advance / 2;
    return QRect(x, object.Top + object.Height + kLabelGap, advance, labelHeight_);
}

QRect PlanRenderer::objectFootprint(int index)
{
    if (index < 0 || index >= int(state_.objects.size()))
        return {};
    const Objeto& object = *state_.objects[index];
    if (object.planIndex != editor_.currentPlan)
        return {};
    // The selection frame reaches a pen width around the box.
    QRect area = QRect(object.Left, object.Top, object.Width, object.Height)
                     .adjusted(-kSelectionPen, -kSelectionPen, kSelectionPen, kSelectionPen);
    if (!object.objectLabel.isEmpty()) {
        // Glyph ink may stand out of the text cell by a few pixels.
        const QRect label = labelRect(object);
        const int overhang = label.height() / 2;
        area |= label.adjusted(-overhang, -overhang, overhang, overhang);
    }
    return area;
}

void PlanRenderer::repaintArea(const QRect& area)
{
    const QImage& clean = editor_.cleanBackground;
    const bool mirrorsBackground = state_.lumiqProject != 1 && !clean.isNull() && !editor_.canvas.isNull()
                                   && editor_.canvas.size() == clean.size()
                                   && clean.format() == QImage::Format_RGB32;
    if (!mirrorsBackground) {
        resetCanvas();
        redrawPlan();
        return;
    }
    const QRect damaged = area & clean.rect();
    if (damaged.isEmpty())
        return;
    editor_.canvas = CanvasDrawing::asCanvasFormat(editor_.canvas);
    const bool tracked = tracking_ && editor_.canvas.cacheKey() == trackedCanvasKey_;
    CanvasDrawing::copyArea(editor_.canvas, clean, damaged);
    if (tracked) {
        markPainted(damaged);
        trackedCanvasKey_ = editor_.canvas.cacheKey();
    }
    redrawPlanObjects(damaged);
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

void PlanRenderer::drawGridIn(QPainter& painter, const QRect& area)
{
    if (state_.gridSize <= 0)
        return;
    const QColor colour = ModelColor::toQColor(ModelColor::kGrid);
    const int width = editor_.canvas.width();
    const int height = editor_.canvas.height();
    // Only the lines that cross the area; each still spans the canvas, clipped.
    const int step = state_.gridSize;
    for (int x = (area.left() + step - 1) / step * step; x <= area.right() && x < width; x += step)
        painter.fillRect(QRect(x, 0, 1, height), colour);
    for (int y = (area.top() + step - 1) / step * step; y <= area.bottom() && y < height; y += step)
        painter.fillRect(QRect(0, y, width, 1), colour);
}

void PlanRenderer::redrawPlanObjects(const QRect& area)
{
    const bool clipped = area.isValid();
    // The grid covers the whole canvas: the next reset copies all of it.
    bool tracked = tracking_ && editor_.canvas.cacheKey() == trackedCanvasKey_ && !state_.gridEnabled;
    if (state_.gridEnabled && !clipped)
        drawGrid();
    {
    QPainter painter(&editor_.canvas);
    if (clipped) {
        painter.setClipRect(area);
        if (state_.gridEnabled)
            drawGridIn(painter, area);
    }
    painter.setFont(labelFont_);
    const QColor selection = ModelColor::toQColor(ModelColor::kSelection);
    // Glyphs no longer in use are dropped only when the cache outgrows the pictures a plan can hold.
    const qsizetype cacheLimit = std::max<qsizetype>(kGlyphCacheLimit, 2 * qsizetype(state_.objects.size()));
    for (std::size_t i = 0; i < state_.objects.size(); ++i) {
        const Objeto& object = *state_.objects[i];
        if (object.planIndex != editor_.currentPlan)
            continue;
        if (clipped && !objectFootprint(int(i)).intersects(area))
            continue;
        const QRect box(object.Left, object.Top, object.Width, object.Height);
        const QImage& glyph = object.glyph();
        if (!glyph.isNull() && !box.isEmpty())
            painter.drawImage(box, cachedTransparentGlyph(glyph, cacheLimit));
        // Each label and frame right after its icon, so later objects cover them.
        if (!object.objectLabel.isEmpty()) {
            const QRect label = labelRect(object);
            CanvasDrawing::drawTextAt(painter, label.topLeft(), label.width(), object.objectLabel, Qt::black,
                                      Qt::white);
        }
        if (int(i) == state_.selectedObject)
            CanvasDrawing::drawFrame(painter, box, selection, kSelectionPen);
        if (tracked)
            markPainted(objectFootprint(int(i)));
    }
    }
    tracking_ = tracked;
    if (tracked)
        trackedCanvasKey_ = editor_.canvas.cacheKey();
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

const QImage& PlanRenderer::cachedTransparentGlyph(const QImage& glyph, qsizetype limit)
{
    const qint64 key = glyph.cacheKey();
    auto found = glyphCache_.constFind(key);
    if (found != glyphCache_.constEnd())
        return *found;
    // Entries of glyphs that no longer exist are never hit again; start afresh now and then.
    if (glyphCache_.size() >= limit)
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
