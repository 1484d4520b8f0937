#pragma once

#include "editor/EditOutcome.h"
#include "editor/LumiqPagePainter.h"
#include "editor/ShowPlanResult.h"

#include <QFont>
#include <QHash>
#include <QImage>

#include <vector>

struct EditorState;
struct ProjectState;
class Objeto;
class QPainter;

// The canvas of the plan editor, without widgets: loads the current plan's
// background into EditorState::canvas and cleanBackground, and paints grid,
// objects, labels and selection over the canvas.
//
// Canvas rule: redrawPlan never clears the canvas. A caller that moves, changes
// or removes something already drawn first calls resetCanvas() (or
// showCurrentPlan()) and then redrawPlan(); a caller that only adds on top may
// call redrawPlan() alone.
class PlanRenderer {
public:
    PlanRenderer(ProjectState& state, EditorState& editor);

    // Loads the background of currentPlan (Lumiq: of page 0) into canvas and
    // cleanBackground (rooms mode: into the room preview only); Lumiq: draws the
    // status bar. Missing or unreadable pictures give an empty canvas (Lumiq: a
    // black 272 x 480 page); an unreadable ".jpg" also hides the canvas.
    ShowPlanResult showCurrentPlan();
    // Paints grid (if on), the objects of currentPlan in list order with their
    // labels, and the selection, over the canvas's current picture.
    void redrawPlan();
    // showCurrentPlan() then redrawPlan(), as the outcome of a command that did
    // it: done, with the plan shown and the canvas changed.
    EditOutcome showAndRedraw();
    // Grid lines every gridSize pixels over the whole canvas.
    void drawGrid();
    // canvas := cleanBackground. The canvas keeps its own pixel buffer: when it
    // already has the background's size, the pixels are copied into it.
    void resetCanvas();
    // The part of the canvas the object at `index` paints (icon, label and the
    // selection frame), with a margin for glyph overhang; empty when it paints nothing.
    QRect objectFootprint(int index);
    // resetCanvas() then redrawPlan(), limited to `area`: the pixels inside it come
    // out as a full repaint gives them and the rest of the canvas is untouched.
    // Falls back to the full repaint where the canvas does not mirror the background.
    void repaintArea(const QRect& area);

    // Loads "Resources/iconos_bw.png" (or `path`) into iconStrip, recoloured with
    // the current theme, then repaints the page; false when the strip could not be
    // read (keys are then drawn without icons).
    bool loadIconStrip();
    bool loadIconStrip(const QString& path);

    LumiqPagePainter& lumiq() { return lumiq_; }

    // Font of the plan labels.
    static QFont labelFont();
    // The glyph with its transparent colour (the lower-left pixel) made transparent.
    static QImage transparentGlyph(const QImage& glyph);

private:
    void redrawPlanObjects(const QRect& area = QRect());
    void drawGridIn(QPainter& painter, const QRect& area);
    // Width of a label in the label font, shaped once per distinct text.
    int labelAdvance(const QString& text);
    QRect labelRect(const Objeto& object);
    void redrawLumiqKeys();
    const QImage& cachedTransparentGlyph(const QImage& glyph, qsizetype limit);

    ProjectState& state_;
    EditorState& editor_;
    LumiqPagePainter lumiq_;
    QHash<qint64, QImage> glyphCache_;  // by the source glyph's cacheKey
    // Which tiles of the canvas this renderer painted since the last reset, valid
    // while the canvas and the background are the pictures it last saw.
    static constexpr int kTile = 64;
    void restoreDirtyTiles();
    void markPainted(const QRect& area);
    std::vector<quint8> dirtyTiles_;
    int tilesX_ = 0;
    int tilesY_ = 0;
    bool tracking_ = false;
    qint64 trackedCanvasKey_ = 0;
    qint64 trackedCleanKey_ = 0;
    QFont labelFont_;
    int labelHeight_ = -1;               // of the label font, measured when first needed
    QHash<QString, int> labelAdvances_;  // label text -> its width in the label font
};
