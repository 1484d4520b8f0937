/*
 * Draws a Lumiq page on EditorState::canvas using fixed page geometry and the colours of
 * ProjectState's current theme. Before a key frame, a marker bar or the status bar is drawn, its
 * area is copied back from cleanBackground, so repeated draws do not pile up. drawKey draws the
 * frame first and then composites the icon from the strip over it. drawKeySelection erases the old
 * marker before drawing the new one. drawStatusBarPreview alternates clock and thermostat through
 * statusBarToggle.
 */
#include "editor/LumiqPagePainter.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/CanvasDrawing.h"
#include "editor/ModelColor.h"
#include "editor/PixelBlend.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Theme value indexes used by the page.
constexpr int kIconsLine = 0;
constexpr int kIconsBg = 1;
constexpr int kPanelBg = 3;
constexpr int kPanelText = 4;
constexpr int kIconsStroke = 19;
constexpr int kIconsFill = 20;

constexpr int kKeyAreaHeight = 100;
constexpr int kLabelPad = 10;
constexpr int kLabelTop = 82;
constexpr int kLabelPoints = 11;
constexpr int kStatusPoints = 16;
// The status bar spans the full 272-pixel width, rows 430 to 479.
const QRect kStatusBar(0, 430, 272, 50);
const QRect kStatusHighlight(1, 440, 270, 39);  // (1, 440) - (271, 479)

// Themes with short colour, alpha or radius lists fall back to the given default instead of
// reading out of range.
int valueAt(const std::vector<int>& values, int index, int fallback)
{
    return index >= 0 && index < int(values.size()) ? values[index] : fallback;
}

}  // namespace

LumiqPagePainter::LumiqPagePainter(const ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor)
{
}

QPoint LumiqPagePainter::keyOrigin(int row, int column)
{
    // Maps any column, negative ones included, to 0 or 1. For example, -1 % 2 is -1, plus 2 gives
    // 1, and 1 % 2 gives 1. Column 1, row 2 then gives origin (154, 230).
    const int c = ((column % 2) + 2) % 2;
    return {26 + 128 * c, 20 + 105 * row};
}

QString LumiqPagePainter::shownLabel(const QString& label)
{
    // For example, "Living room lights" (18 characters) is shown as "Liv...hts".
    if (label.size() <= 10)
        return label;
    return label.left(3) + QStringLiteral("...") + label.right(3);
}

QRect LumiqPagePainter::keySelectionMarker(int row, int column)
{
    // Row 0 gives a bar from y 40 to 89. The column 0 bar spans x 0 to 9, and the column 1 bar
    // spans x 262 to 272.
    const int top = 105 * row + 40;
    if (column == 0)
        return QRect(QPoint(0, top), QPoint(9, top + 49));
    if (column == 1)
        return QRect(QPoint(262, top), QPoint(272, top + 49));
    return {};
}

int LumiqPagePainter::countObjectsOnPage(const ProjectState& state, int plan)
{
    int count = 0;
    // Starting at 1 in a Lumiq project skips object 0.
    for (std::size_t i = state.lumiqProject == 1 ? 1 : 0; i < state.objects.size(); ++i)
        if (state.objects[i]->planIndex == plan)
            ++count;
    return count;
}

QImage LumiqPagePainter::recolourIconStrip(const QImage& strip, const Theme& theme)
{
    if (strip.isNull())
        return {};
    // ARGB32 lets each scan line be read as an array of QRgb, one per pixel.
    QImage result = strip.convertToFormat(QImage::Format_ARGB32);
    const QColor stroke = ModelColor::toQColor(valueAt(theme.colors, kIconsStroke, 0));
    const QColor fill = ModelColor::toQColor(valueAt(theme.colors, kIconsFill, 0xFFFFFF));
    const QRgb black = qRgba(0, 0, 0, 255);
    const QRgb white = qRgba(255, 255, 255, 255);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Only exact opaque black or white is replaced. Anti-aliased greys and translucent
            // pixels keep their colour.
            if (line[x] == black)
                line[x] = stroke.rgb();
            else if (line[x] == white)
                line[x] = fill.rgb();
        }
    }
    return result;
}

const Theme* LumiqPagePainter::currentTheme() const
{
    // Without a valid theme index, key frames are only restored from the background and the status
    // bar is not redrawn.
    if (state_.currentTheme < 0 || state_.currentTheme >= int(state_.themes.size()))
        return nullptr;
    return &state_.themes[state_.currentTheme];
}

void LumiqPagePainter::restoreFromClean(const QRect& area)
{
    CanvasDrawing::copyArea(editor_.canvas, editor_.cleanBackground, area);
}

void LumiqPagePainter::drawKey(int icon, int row, int column, const QString& label)
{
    drawKeyFrame(row, column, label);
    const QImage& strip = editor_.iconStrip;
    if (editor_.canvas.isNull() || strip.isNull() || icon < 0)
        return;
    // An icon number beyond the strip has no cell: the key shows no icon.
    const qint64 cellTop = qint64(kKeyCell) * icon;
    if (cellTop + kKeyCell > strip.height() || strip.width() < kKeyCell)
        return;
    const QPoint origin = keyOrigin(row, column);
    QPainter painter(&editor_.canvas);
    // SourceOver lets the icon's transparent parts show the frame drawn beneath.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(origin, strip, QRect(0, int(cellTop), kKeyCell, kKeyCell));
}

void LumiqPagePainter::drawKeyFrame(int row, int column, const QString& label)
{
    if (editor_.canvas.isNull())
        return;
    const Theme* theme = currentTheme();
    const QPoint origin = keyOrigin(row, column);
    // A label extends the frame 10 pixels below the 90-pixel cell. This still fits inside the
    // 100-pixel area restored next.
    const int pad = label.isEmpty() ? 0 : kLabelPad;
    restoreFromClean(QRect(origin, QSize(kKeyCell, kKeyAreaHeight)));
    if (!theme)
        return;
    const int radius = Theme::boundedRadius(valueAt(theme->radius, 0, 0));
    PixelBlend::blendRoundedRect(editor_.canvas, origin.x(), origin.y(), kKeyCell, kKeyCell + pad, radius,
                                 valueAt(theme->colors, kIconsBg, 0), valueAt(theme->alpha, kIconsBg, 255));
    QPainter painter(&editor_.canvas);
    // A line alpha of 0 leaves the frame without an outline.
    if (valueAt(theme->alpha, kIconsLine, 255) != 0) {
        painter.setPen(QPen(ModelColor::toQColor(valueAt(theme->colors, kIconsLine, 0)), 1));
        painter.setBrush(Qt::NoBrush);
        // The rectangle is one pixel smaller than the cell so the 1-pixel outline stays inside the
        // 90 by 90 (plus pad) area.
        painter.drawRoundedRect(QRect(origin.x(), origin.y(), kKeyCell - 1, kKeyCell + pad - 1), radius, radius);
    }
    if (pad != 0) {
        painter.setFont(CanvasDrawing::canvasFont(kLabelPoints, true));
        const QString shown = shownLabel(label);
        // Centres the label on the cell: 45 is half of kKeyCell.
        const int x = origin.x() + 45 - QFontMetrics(painter.font()).horizontalAdvance(shown) / 2;
        CanvasDrawing::drawTextAt(painter, x, origin.y() + kLabelTop, shown,
                                  ModelColor::toQColor(valueAt(theme->colors, kPanelText, 0)));
    }
}

void LumiqPagePainter::drawKeySelection(int oldIndex, int newIndex)
{
    // The old marker is removed first so moving the selection never leaves two markers.
    eraseKeySelection(oldIndex);
    const int count = int(state_.objects.size());
    // Index 0 gets the status-bar frame when statusBarSelected is set, and then also a marker at
    // its own Top and Left like any key.
    if (newIndex == 0)
        highlightStatusBar(editor_.statusBarSelected);
    if (newIndex >= 0 && newIndex < count && !editor_.canvas.isNull()) {
        const PlanObject& key = *state_.objects[newIndex];
        const QRect marker = keySelectionMarker(key.Top, key.Left);
        if (!marker.isEmpty()) {
            QPainter painter(&editor_.canvas);
            painter.fillRect(marker, ModelColor::toQColor(ModelColor::kSelection));
        }
    }
}

void LumiqPagePainter::eraseKeySelection(int index)
{
    if (index < 0 || index >= int(state_.objects.size()))
        return;
    const PlanObject& old = *state_.objects[index];
    const int top = 105 * old.Top + 40;
    // The erased area covers the marker bars of keySelectionMarker. Any Left other than 0 is
    // treated as column 1.
    restoreFromClean(old.Left == 0 ? QRect(0, top, 10, 50) : QRect(262, top, 11, 50));
    // For object 0 the status bar is redrawn, which removes its highlight frame.
    if (index == 0)
        drawStatusBarPreview();
}

void LumiqPagePainter::highlightStatusBar(bool selected)
{
    if (!selected || editor_.canvas.isNull())
        return;
    QPainter painter(&editor_.canvas);
    CanvasDrawing::drawFrame(painter, kStatusHighlight, ModelColor::toQColor(ModelColor::kSelection), 3);
}

void LumiqPagePainter::drawStatusBarPreview()
{
    if (state_.lumiqProject != 1)
        return;
    const Theme* theme = currentTheme();
    if (!editor_.canvas.isNull() && theme) {
        restoreFromClean(kStatusBar);
        if (valueAt(theme->alpha, kPanelBg, 255) != 0)
            PixelBlend::blendGradient(editor_.canvas, kStatusBar.x(), kStatusBar.y(), kStatusBar.width(),
                                      kStatusBar.height(), valueAt(theme->colors, kPanelBg, 0));
        const QColor text = ModelColor::toQColor(valueAt(theme->colors, kPanelText, 0));
        // Mode 1 shows the thermostat and mode 0 the clock. Mode 2 alternates between them on each
        // call through statusBarToggle.
        const bool thermostat = state_.statusBarMode == 1 || (state_.statusBarMode == 2 && editor_.statusBarToggle == 1);
        const bool clock = state_.statusBarMode == 0 || (state_.statusBarMode == 2 && editor_.statusBarToggle == 0);
        QPainter painter(&editor_.canvas);
        painter.setFont(CanvasDrawing::canvasFont(kStatusPoints));
        // Fixed samples of what the panel shows there, not live values.
        if (clock)
            CanvasDrawing::drawTextAt(painter, 113, 450, QStringLiteral("14:49"), text);
        if (thermostat) {
            CanvasDrawing::drawTextAt(painter, 113, 450, QStringLiteral("20.5\u00BAC"), text);
            CanvasDrawing::drawTextAt(painter, 222, 450, QStringLiteral("on"), text);
            painter.setPen(QPen(text, 1));
            painter.setBrush(text);
            // A sun-like sign: a disc and four dots, bounding boxes with right/bottom excluded.
            for (const QRect& box : {QRect(QPoint(30, 457), QPoint(41, 468)), QRect(QPoint(24, 461), QPoint(27, 463)),
                                     QRect(QPoint(44, 461), QPoint(47, 463)), QRect(QPoint(35, 452), QPoint(37, 455)),
                                     QRect(QPoint(35, 470), QPoint(37, 473))})
                painter.drawEllipse(box.adjusted(0, 0, -1, -1));
        }
        // The painter is ended first because highlightStatusBar opens its own QPainter on the same
        // canvas, and only one painter may be active on a device.
        painter.end();
        highlightStatusBar(editor_.statusBarSelected);
    }
    // The toggle flips even when nothing was drawn for a missing theme or a null canvas. It does
    // not flip in a non-Lumiq project, which returns earlier.
    editor_.statusBarToggle = 1 - editor_.statusBarToggle;
}
