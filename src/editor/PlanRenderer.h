#pragma once

#include "editor/EditOutcome.h"
#include "editor/LumiqPagePainter.h"
#include "editor/PictureStamp.h"
#include "editor/PlanBandPainter.h"
#include "editor/PlanDrawItem.h"
#include "editor/PlanGlyph.h"
#include "editor/PlanLabelPictures.h"
#include "editor/ShowPlanResult.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <optional>
#include <unordered_map>
#include <vector>

struct EditorState;
struct ProjectState;
class PlanObject;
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
    // The background is decoded once: showing the same file, unchanged, again
    // keeps the background already made from it.
    ShowPlanResult showCurrentPlan();
    // A picture the caller has just decoded from `path`: the next showCurrentPlan,
    // when it needs that file unchanged, takes it instead of decoding it again.
    void offerDecodedPicture(const QString& path, const QImage& picture);
    // Paints grid (if on), the objects of currentPlan in list order with their
    // labels, and the selection, over the canvas's current picture.
    void redrawPlan();
    // resetCanvas() then redrawPlan(): the whole plan drawn afresh. The pixels
    // come out the same; with the grid on, the lines already in place are kept.
    void repaint();
    // showCurrentPlan() then redrawPlan(), as the outcome of a command that did
    // it: done, with the plan shown and the canvas changed.
    EditOutcome showAndRedraw();
    // Grid lines every gridSize pixels over the whole canvas.
    void drawGrid();
    // canvas := cleanBackground. The canvas keeps its own pixel buffer: when it
    // already has the background's size, the pixels are copied into it.
    void resetCanvas();
    // The part of the canvas the object at `index` paints (icon, label and the
    // selection frame); empty when it paints nothing.
    QRect objectFootprint(int index);
    // resetCanvas() then redrawPlan(), limited to `area`: the pixels inside it come
    // out as a full repaint gives them and the rest of the canvas is untouched.
    // Falls back to the full repaint where the canvas does not mirror the background.
    void repaintArea(const QRect& area);

    // The part of the canvas changed since the last call, for the window to show
    // again: known after drag steps only; nullopt (the whole canvas) whenever
    // anything else, here or elsewhere, touched the canvas.
    std::optional<QRect> takeChangedArea();

    // Loads "Resources/iconos_bw.png" (or `path`) into iconStrip, recoloured with
    // the current theme, then repaints the page; false when the strip could not be
    // read (keys are then drawn without icons).
    bool loadIconStrip();
    bool loadIconStrip(const QString& path);

    LumiqPagePainter& lumiq() { return lumiq_; }

    // Font of the plan labels.
    static QFont labelFont();

private:
    // What the canvas holds under the areas painted since the last reset.
    enum class Ground { Clean, Grid };

    void redrawPlanObjects(const QRect& area = QRect());
    // The objects of currentPlan as a redraw paints them, in list order; `painted`
    // gets the areas they paint, `bounded` false when one reaches too far to list.
    std::vector<PlanDrawItem> drawItems(std::vector<QRect>& painted, bool& bounded);
    bool canRepaintInBands() const;
    // `restore` but for the areas that a label cell of `items` covers whole.
    std::vector<QRect> withoutLabelCells(const std::vector<QRect>& restore, const std::vector<PlanDrawItem>& items) const;
    // One object drawn straight onto the canvas (a drag step's clipped repaint).
    void drawObject(QPainter& painter, const PlanObject& object, bool selected);
    // `restore` gets the background back, then with `grid` the grid lines are
    // drawn over the whole canvas; band by band, shared out when large.
    void paintGround(const std::vector<QRect>& restore, bool grid);
    // The objects drawn band by band, `restore` first getting its ground back.
    void drawInBands(const std::vector<QRect>& restore, std::vector<QRect>& painted, bool& bounded);
    QRect labelRect(const PlanObject& object, const PlanLabelPictures::Label& label) const;
    void drawGridLines(const QRect& area);
    void redrawLumiqKeys();
    // The picture of the file `stamp` names: the one offered for it, or decoded now.
    QImage decodedPicture(const PictureStamp& stamp, const QString& path);
    // The glyph as the plan draws it, kept by the glyph's cacheKey.
    const PlanGlyph& cachedGlyph(const QImage& glyph, qsizetype limit);
    qsizetype cacheLimit() const;

    // The canvas is its ground plus what was painted in the listed areas, as long
    // as nothing but this renderer touched canvas and background since.
    bool tracked() const;
    void startTracking(Ground ground);
    void markPainted(const QRect& area);

    ProjectState& state_;
    EditorState& editor_;
    LumiqPagePainter lumiq_;
    // By the source glyph's cacheKey; its entries stay in place as others are added.
    std::unordered_map<qint64, PlanGlyph> glyphCache_;
    QFont labelFont_;
    PlanLabelPictures labels_;
    std::vector<PlanLabelPictures::Remembered> objectLabels_;  // by object index, what a redraw last found
    bool tracking_ = false;
    Ground ground_ = Ground::Clean;
    int groundGridSize_ = 0;
    qint64 trackedCanvasKey_ = 0;
    qint64 trackedCleanKey_ = 0;
    std::vector<QRect> painted_;
    PlanBandPainter bands_;
    // What changed since takeChangedArea(), while the canvas is the picture it last saw.
    bool changeKnown_ = false;
    QRect changed_;
    qint64 changeCanvasKey_ = 0;
    // The file cleanBackground was made from, whether it was stretched to the
    // door-phone size, and the cacheKey it got.
    PictureStamp cleanStamp_;
    bool cleanStretched_ = false;
    qint64 cleanKey_ = 0;
    PictureStamp offeredStamp_;
    QImage offered_;
};
