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
#include <utility>

namespace {

constexpr int kLabelPoints = 8;     // the canvas's default font
constexpr int kLabelGap = 3;        // label top, below the icon
constexpr int kSelectionPen = 3;
constexpr int kGlyphCacheLimit = 1024;
const QSize kRoomPreviewSize(224, 150);
const QSize kDoorPhoneBackground(800, 480);

}  // namespace

PlanRenderer::PlanRenderer(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor), lumiq_(state, editor), labelFont_(labelFont()), labels_(labelFont_)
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
    const bool roomsMode = state_.yatuProject && state_.roomsMode;
    const bool stretched = state_.yatuProject && isJpg;
    const PictureStamp stamp = PictureStamp::of(path);
    // The background on the canvas came from this very file, unchanged: showing
    // the plan again (after an open, a kind switch, the grid) needs no decoding,
    // which for a large plan costs seconds and hundreds of megabytes each time.
    const bool reuse = !roomsMode && !editor_.cleanBackground.isNull() &&
                       editor_.cleanBackground.cacheKey() == cleanKey_ && stamp == cleanStamp_ &&
                       stretched == cleanStretched_;
    if (!roomsMode && !reuse) {
        // Both are replaced below whatever the file holds: letting them go first
        // keeps the old and the new plan from being in memory together.
        editor_.cleanBackground = QImage();
        editor_.canvas = QImage();
    }
    const QImage picture = reuse || path.isEmpty() ? QImage() : decodedPicture(stamp, path);
    offered_ = QImage();  // offered for this showing only

    const QString name = index < int(state_.planNames.size()) ? state_.planNames[index] : QString();
    result.roomName = name.isEmpty() ? translate(QStringLiteral("Nombre estancia")) : name;
    result.roomPosition = index + 1;

    if (roomsMode) {
        // The room picture goes to the preview only; the canvas keeps what it has.
        result.canvasVisible = !(picture.isNull() && isJpg);
        if (!picture.isNull()) {
            result.roomPreview = picture.scaled(kRoomPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            result.roomPreviewVisible = true;
        }
    } else if (reuse) {
        editor_.canvas = editor_.cleanBackground;
        result.canvasVisible = true;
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
        cleanStamp_ = PictureStamp();
    } else {
        QImage background = picture;
        if (stretched)
            background = background.scaled(kDoorPhoneBackground, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        editor_.cleanBackground = CanvasDrawing::largeCopy(CanvasDrawing::asCanvasFormat(background));
        editor_.canvas = editor_.cleanBackground;
        result.canvasVisible = true;
        cleanStamp_ = stamp;
        cleanStretched_ = stretched;
        cleanKey_ = editor_.cleanBackground.cacheKey();
    }
    editor_.canvasVisible = result.canvasVisible;
    if (lumiq)
        lumiq_.drawStatusBarPreview();
    return result;
}

void PlanRenderer::offerDecodedPicture(const QString& path, const QImage& picture)
{
    offeredStamp_ = PictureStamp::of(path);
    offered_ = picture;
}

QImage PlanRenderer::decodedPicture(const PictureStamp& stamp, const QString& path)
{
    if (!offered_.isNull() && stamp == offeredStamp_)
        return std::exchange(offered_, QImage());
    return PictureLoader::load(path);
}

void PlanRenderer::resetCanvas()
{
    const QImage& clean = editor_.cleanBackground;
    QImage& canvas = editor_.canvas;
    // Sharing the background would make the next paint detach it: a fresh
    // allocation and copy of the whole picture on every repaint. Copying into the
    // canvas's own buffer costs the copy only.
    const bool ownBuffer = canvas.size() == clean.size() && canvas.format() == clean.format()
                           && canvas.cacheKey() != clean.cacheKey() && canvas.bytesPerLine() == clean.bytesPerLine();
    if (clean.isNull()) {
        canvas = clean;
        tracking_ = false;
        return;
    }
    if (!ownBuffer) {
        canvas = CanvasDrawing::largeCopy(clean);
        startTracking(Ground::Clean);
        return;
    }
    if (clean.depth() != 32) {
        std::memcpy(canvas.bits(), clean.constBits(), std::size_t(clean.sizeInBytes()));
        startTracking(Ground::Clean);
        return;
    }
    // When nothing but this renderer painted since the last reset, only the
    // areas it painted differ from the background.
    const std::vector<QRect> restore =
        tracked() && ground_ == Ground::Clean ? std::move(painted_) : std::vector<QRect>{canvas.rect()};
    paintGround(restore, false);
    startTracking(Ground::Clean);
}

void PlanRenderer::repaint()
{
    if (!canRepaintInBands()) {
        resetCanvas();
        redrawPlan();
        return;
    }
    // The canvas is its ground (the background, with the grid when it is on) but
    // for the painted areas: those get the ground back and the objects are drawn
    // again, band by band.
    const std::vector<QRect> restore = std::move(painted_);
    std::vector<QRect> painted;
    bool bounded = true;
    drawInBands(restore, painted, bounded);
    painted_ = std::move(painted);
    tracking_ = bounded && painted_.size() < std::size_t(4 * cacheLimit());
    if (!tracking_)
        painted_.clear();
    trackedCanvasKey_ = editor_.canvas.cacheKey();
}

void PlanRenderer::paintGround(const std::vector<QRect>& restore, bool grid)
{
    const std::vector<PlanDrawItem> none;
    PlanBandPainter::Job job;
    job.canvas = &editor_.canvas;
    job.background = &editor_.cleanBackground;
    job.restore = &restore;
    job.gridStep = grid ? state_.gridSize : 0;
    job.gridColour = ModelColor::toQColor(ModelColor::kGrid).rgb();
    job.gridEverywhere = grid;
    job.items = &none;
    bands_.paint(job);
}

void PlanRenderer::drawInBands(const std::vector<QRect>& restore, std::vector<QRect>& painted, bool& bounded)
{
    labels_.limitTo(cacheLimit());
    const std::vector<PlanDrawItem> items = drawItems(painted, bounded);
    const std::vector<QRect> uncovered = withoutLabelCells(restore, items);
    PlanBandPainter::Job job;
    job.canvas = &editor_.canvas;
    job.background = &editor_.cleanBackground;
    job.restore = &uncovered;
    job.gridStep = ground_ == Ground::Grid ? groundGridSize_ : 0;
    job.gridColour = ModelColor::toQColor(ModelColor::kGrid).rgb();
    job.items = &items;
    job.font = labelFont_;
    job.selection = ModelColor::toQColor(ModelColor::kSelection);
    job.selectionPen = kSelectionPen;
    bands_.paint(job);
}

std::vector<QRect> PlanRenderer::withoutLabelCells(const std::vector<QRect>& restore,
                                                   const std::vector<PlanDrawItem>& items) const
{
    // A label drawn from its picture covers its whole cell with opaque pixels:
    // whatever the cell's area held before is painted over, so giving it its
    // background back first is wasted, and on a repaint where the labels stay
    // put that is every label's area read from the background again.
    // Rectangles are compared as two numbers each, sorted once.
    using Key = std::pair<quint64, quint64>;
    const auto key = [](const QRect& area) {
        const auto bits = [](int value) { return quint64(quint32(value) ^ 0x80000000u); };
        return Key{bits(area.top()) << 32 | bits(area.left()), bits(area.bottom()) << 32 | bits(area.right())};
    };
    std::vector<Key> cells;
    cells.reserve(items.size());
    const QRect canvas = editor_.canvas.rect();
    for (const PlanDrawItem& item : items)
        if (item.hasLabel && item.cellBits)
            cells.push_back(key(item.cell & canvas));
    std::sort(cells.begin(), cells.end());
    std::vector<QRect> uncovered;
    uncovered.reserve(restore.size());
    for (const QRect& area : restore)
        if (!std::binary_search(cells.begin(), cells.end(), key(area)))
            uncovered.push_back(area);
    return uncovered;
}

bool PlanRenderer::canRepaintInBands() const
{
    const QImage& canvas = editor_.canvas;
    const QImage& clean = editor_.cleanBackground;
    if (state_.lumiqProject == 1 || canvas.isNull() || !tracked() || canvas.format() != QImage::Format_RGB32
        || clean.format() != canvas.format() || clean.size() != canvas.size()
        || clean.bytesPerLine() != canvas.bytesPerLine())
        return false;
    // The ground under the painted areas must be what a reset and the grid give.
    if (state_.gridEnabled && state_.gridSize > 0)
        return ground_ == Ground::Grid && groundGridSize_ == state_.gridSize;
    return ground_ == Ground::Clean;
}

std::vector<PlanDrawItem> PlanRenderer::drawItems(std::vector<QRect>& painted, bool& bounded)
{
    std::vector<PlanDrawItem> items;
    items.reserve(state_.objects.size());
    painted.reserve(painted.size() + 2 * state_.objects.size());
    const QRect canvas = editor_.canvas.rect();
    const auto paints = [&](const QRect& area) {
        const QRect clipped = area & canvas;
        if (!clipped.isEmpty())
            painted.push_back(clipped);
    };
    // The items point at cached pictures: the cache is emptied now if need be,
    // never while they are being listed.
    const qsizetype limit = cacheLimit();
    if (qsizetype(glyphCache_.size() + state_.objects.size()) > limit)
        glyphCache_.clear();
    objectLabels_.resize(state_.objects.size());
    for (std::size_t i = 0; i < state_.objects.size(); ++i) {
        const PlanObject& object = *state_.objects[i];
        if (object.planIndex != editor_.currentPlan)
            continue;
        PlanDrawItem item;
        item.box = QRect(object.Left, object.Top, object.Width, object.Height);
        item.reach = item.box.adjusted(-kSelectionPen, -kSelectionPen, kSelectionPen, kSelectionPen);
        const QImage& glyph = object.glyph();
        if (!glyph.isNull() && !item.box.isEmpty()) {
            item.glyph = &cachedGlyph(glyph, limit);
            item.copiesGlyph = item.glyph->copiesInto(item.box);
            paints(item.box);
        }
        if (!object.objectLabel.isEmpty()) {
            const PlanLabelPictures::Label& label = labels_.label(object.objectLabel, editor_.canvas, objectLabels_[i]);
            item.hasLabel = true;
            item.cell = labelRect(object, label);
            item.cellBits = label.cellBits;
            item.cellBytesPerLine = label.cellBytesPerLine;
            item.advance = label.advance;
            paints(item.cell);
            if (label.cell.isNull()) {
                item.text = object.objectLabel;
                const QRect ink = label.ink.translated(item.cell.topLeft());
                paints(ink);
                bounded = bounded && label.inkKnown;
                item.reach |= label.inkKnown ? item.cell | ink : canvas;
            } else {
                item.reach |= item.cell;
            }
        }
        item.selected = int(i) == state_.selectedObject;
        if (item.selected)
            paints(item.box.adjusted(-kSelectionPen, -kSelectionPen, kSelectionPen, kSelectionPen));
        items.push_back(std::move(item));
    }
    return items;
}

bool PlanRenderer::tracked() const
{
    return tracking_ && editor_.canvas.cacheKey() == trackedCanvasKey_
           && editor_.cleanBackground.cacheKey() == trackedCleanKey_;
}

void PlanRenderer::startTracking(Ground ground)
{
    painted_.clear();
    tracking_ = true;
    ground_ = ground;
    trackedCleanKey_ = editor_.cleanBackground.cacheKey();
    trackedCanvasKey_ = editor_.canvas.cacheKey();
}

void PlanRenderer::markPainted(const QRect& area)
{
    const QRect clipped = area & editor_.canvas.rect();
    if (clipped.isEmpty())
        return;
    // A long run of redraws without a reset: one full copy is cheaper than the list.
    if (painted_.size() >= std::size_t(4 * cacheLimit())) {
        tracking_ = false;
        painted_.clear();
        return;
    }
    painted_.push_back(clipped);
}

qsizetype PlanRenderer::cacheLimit() const
{
    // Pictures no longer in use are dropped only when a cache outgrows what a plan can hold.
    return std::max<qsizetype>(kGlyphCacheLimit, 2 * qsizetype(state_.objects.size()));
}

QRect PlanRenderer::labelRect(const PlanObject& object, const PlanLabelPictures::Label& label) const
{
    const int x = object.Left + object.Width / 2 - label.advance / 2;
    return QRect(x, object.Top + object.Height + kLabelGap, label.advance, label.height);
}

QRect PlanRenderer::objectFootprint(int index)
{
    if (index < 0 || index >= int(state_.objects.size()))
        return {};
    const PlanObject& object = *state_.objects[index];
    if (object.planIndex != editor_.currentPlan)
        return {};
    // The selection frame reaches a pen width around the box.
    QRect area = QRect(object.Left, object.Top, object.Width, object.Height)
                     .adjusted(-kSelectionPen, -kSelectionPen, kSelectionPen, kSelectionPen);
    if (!object.objectLabel.isEmpty()) {
        objectLabels_.resize(state_.objects.size());
        const PlanLabelPictures::Label& label =
            labels_.label(object.objectLabel, editor_.canvas, objectLabels_[std::size_t(index)]);
        if (!label.inkKnown)
            return editor_.canvas.rect();
        const QRect cell = labelRect(object, label);
        area |= cell | label.ink.translated(cell.topLeft());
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
        repaint();
        return;
    }
    const QRect damaged = area & clean.rect();
    if (damaged.isEmpty())
        return;
    const bool changeKnown = changeKnown_ && editor_.canvas.cacheKey() == changeCanvasKey_;
    editor_.canvas = CanvasDrawing::asCanvasFormat(editor_.canvas);
    const bool wasTracked = tracked();
    CanvasDrawing::copyArea(editor_.canvas, clean, damaged);
    if (wasTracked) {
        markPainted(damaged);
        trackedCanvasKey_ = editor_.canvas.cacheKey();
    }
    redrawPlanObjects(damaged);
    if (changeKnown) {
        changed_ |= damaged;
        changeCanvasKey_ = editor_.canvas.cacheKey();
    }
}

std::optional<QRect> PlanRenderer::takeChangedArea()
{
    // Any painting changes the picture's key: a key other than the one noted
    // after the last known change means somebody painted unseen.
    const bool known = changeKnown_ && editor_.canvas.cacheKey() == changeCanvasKey_;
    const QRect changed = changed_;
    changeKnown_ = true;
    changed_ = QRect();
    changeCanvasKey_ = editor_.canvas.cacheKey();
    if (!known)
        return std::nullopt;
    return changed;
}

EditOutcome PlanRenderer::showAndRedraw()
{
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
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
    if (state_.lumiqProject == 1) {
        redrawLumiqKeys();
        return;
    }
    if (editor_.canvas.cacheKey() == editor_.cleanBackground.cacheKey()) {
        // The canvas still shares the background's pixels: it gets its own copy
        // now, which is the background exactly.
        editor_.canvas = CanvasDrawing::largeCopy(editor_.cleanBackground);
        startTracking(Ground::Clean);
    }
    redrawPlanObjects();
}

void PlanRenderer::drawGrid()
{
    if (editor_.canvas.isNull() || state_.gridSize <= 0)
        return;
    editor_.canvas = CanvasDrawing::asCanvasFormat(editor_.canvas);
    const bool wasTracked = tracked();
    if (wasTracked && ground_ == Ground::Grid && groundGridSize_ == state_.gridSize) {
        // The lines stand everywhere but in the painted areas.
        for (const QRect& area : painted_)
            drawGridLines(area);
    } else {
        if (editor_.canvas.format() == QImage::Format_RGB32)
            paintGround({}, true);
        else
            drawGridLines(editor_.canvas.rect());
        // Over a clean ground, the canvas now is the background with the grid but for the painted areas.
        tracking_ = wasTracked && ground_ == Ground::Clean;
        ground_ = Ground::Grid;
        groundGridSize_ = state_.gridSize;
    }
    trackedCanvasKey_ = editor_.canvas.cacheKey();
}

void PlanRenderer::drawGridLines(const QRect& area)
{
    CanvasDrawing::drawGridLines(editor_.canvas, state_.gridSize, ModelColor::toQColor(ModelColor::kGrid).rgb(), area);
}

void PlanRenderer::redrawPlanObjects(const QRect& area)
{
    const bool clipped = area.isValid();
    if (!tracked())
        tracking_ = false;
    if (state_.gridEnabled && state_.gridSize > 0) {
        // A clipped repaint stays inside the area its caller marked.
        if (clipped)
            drawGridLines(area);
        else
            drawGrid();
    }
    if (!clipped) {
        std::vector<QRect> painted;
        bool bounded = true;
        drawInBands({}, painted, bounded);
        if (tracking_) {
            painted_.insert(painted_.end(), painted.begin(), painted.end());
            // A long run of redraws without a reset: one full copy is cheaper than the list.
            if (!bounded || painted_.size() >= std::size_t(4 * cacheLimit())) {
                tracking_ = false;
                painted_.clear();
            }
        }
    } else {
        labels_.limitTo(cacheLimit());
        QPainter painter(&editor_.canvas);
        painter.setClipRect(area);
        painter.setFont(labelFont_);
        for (std::size_t i = 0; i < state_.objects.size(); ++i) {
            const PlanObject& object = *state_.objects[i];
            if (object.planIndex == editor_.currentPlan && objectFootprint(int(i)).intersects(area))
                drawObject(painter, object, int(i) == state_.selectedObject);
        }
    }
    if (tracking_)
        trackedCanvasKey_ = editor_.canvas.cacheKey();
}

void PlanRenderer::drawObject(QPainter& painter, const PlanObject& object, bool selected)
{
    const QRect box(object.Left, object.Top, object.Width, object.Height);
    const QImage& glyph = object.glyph();
    if (!glyph.isNull() && !box.isEmpty())
        painter.drawImage(box, cachedGlyph(glyph, cacheLimit()).picture);
    // Each label and frame right after its icon, so later objects cover them.
    if (!object.objectLabel.isEmpty()) {
        const PlanLabelPictures::Label& label = labels_.label(object.objectLabel, editor_.canvas);
        const QRect cell = labelRect(object, label);
        if (!label.cell.isNull())
            painter.drawImage(cell.topLeft(), label.cell);
        else
            CanvasDrawing::drawTextAt(painter, cell.topLeft(), label.advance, object.objectLabel, Qt::black,
                                      Qt::white);
    }
    if (selected)
        CanvasDrawing::drawFrame(painter, box, ModelColor::toQColor(ModelColor::kSelection), kSelectionPen);
}

void PlanRenderer::redrawLumiqKeys()
{
    const QColor selection = ModelColor::toQColor(ModelColor::kSelection);
    for (std::size_t i = 1; i < state_.objects.size(); ++i) {
        const PlanObject& key = *state_.objects[i];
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

const PlanGlyph& PlanRenderer::cachedGlyph(const QImage& glyph, qsizetype limit)
{
    const qint64 key = glyph.cacheKey();
    const auto found = glyphCache_.find(key);
    if (found != glyphCache_.end())
        return found->second;
    // Entries of glyphs that no longer exist are never hit again; start afresh now and then.
    if (qsizetype(glyphCache_.size()) >= limit)
        glyphCache_.clear();
    return glyphCache_.emplace(key, PlanGlyph::of(glyph)).first->second;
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
