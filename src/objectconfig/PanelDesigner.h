#pragma once

#include "core/ProjectState.h"
#include "core/RuleOutcome.h"
#include "objectconfig/ElementPropertyInput.h"
#include "objectconfig/ElementPropertyView.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <QString>

class CustomPanelObject;
class PlanObject;
class QPainter;

// One entry of the designer's palette: the picture "Iconos bmp/<name>.bmp" and
// the tag that says which element a drop creates.
struct PaletteItem {
    const char* name;
    int tag;
};

// The rules of the free panel designer, without a display: the background and
// where the canvas sits in the 480 x 270 area, selection, moving elements,
// carrying palette items and dropping them as elements, deleting, the icon of
// a button, the property column's contents and the save of an element.
//
// Coordinates: "area" points are relative to the top-left corner of the
// 480 x 270 area; "canvas" points to the canvas (the shown background), which
// is centred in that area. Element positions are canvas points.
//
// One job per source file: PanelDesigner.cpp (opening, elements),
// PanelDesignerBackground.cpp, PanelDesignerDrawing.cpp, PanelDesignerPointer.cpp
// (press, move, release, palette), PanelDesignerProperties.cpp and PanelDesignerSave.cpp.
class PanelDesigner {
public:
    static constexpr int kAreaWidth = 480;
    static constexpr int kAreaHeight = 270;
    static constexpr int kClickTolerance = 20;
    static constexpr int kFrameColour = 0x33AAFF;  // 0x00BBGGRR: orange
    static constexpr int kFrameWidth = 3;
    static constexpr int kLabelGap = 3;

    // The five palette entries, in palette order (tags 1..5).
    static const std::array<PaletteItem, 5>& palette();

    explicit PanelDesigner(ProjectState& state);

    // ---- Opening ----

    // A background picture file decoded for the canvas: the picture at the
    // size it is shown, or the reason it cannot be read.
    struct DecodedBackground {
        QImage picture;
        QString error;
    };
    // Prepares the designer for the selected object: no selection, nothing
    // carried, no background yet. Refused (with a message) when the selected
    // object is not a custom panel. The stored background comes afterwards: a
    // picture file read off the window's thread (storedFileBackground(), then
    // showStoredFileBackground()), a URL fetched by the window and handed over
    // with setUrlPicture().
    QString open();
    // open() with the stored picture file read on the calling thread.
    QString openWithBackground();
    // The stored picture file to read after open(); empty for none or a URL.
    QString storedFileBackground() const;
    // Shows the stored picture file read after open(). The panel's fields stay
    // as they are: a file that can no longer be read leaves no canvas, and the
    // result says so.
    QString showStoredFileBackground(const DecodedBackground& decoded);
    // The custom panel being designed, or none.
    CustomPanelObject* panel() const;

    // ---- Background ----

    // Where a picture of `picture` size is shown, relative to `areaOrigin`:
    // min(size, 480 x 270), each axis on its own, centred in the area.
    static QRect placement(QSize picture, QPoint areaOrigin = QPoint());
    // Reads the picture file at `path` by its content, at the size it is shown
    // (never held whole when large): safe on any thread, it touches no state.
    static DecodedBackground decodeFileBackground(const QString& path);
    // The picture of decodeFileBackground(path) becomes the background; an
    // unreadable file keeps the previous one and the result is the message.
    QString applyFileBackground(const QString& path, const DecodedBackground& decoded);
    // Both at once, on the calling thread.
    QString loadFileBackground(const QString& path) { return applyFileBackground(path, decodeFileBackground(path)); }
    // `picture` stretched over the whole area, as a downloaded picture and the
    // fallback are shown: 32-bit RGB, 480 x 270; a null image stays null.
    static QImage stretchedOverArea(const QImage& picture);
    // The picture of a URL's answer as it is shown (stretchedOverArea), never
    // held whole when large: safe on any thread, it touches no state. A null
    // image and the reason as PictureLoader::loadFromMemory gives them.
    static QImage decodeUrlPicture(const QByteArray& body, QString* reason);
    // Shows a downloaded picture (or the fallback) over the whole area. Given
    // as decodeUrlPicture() gives it, it is kept as it is, not scaled again.
    void setUrlPicture(const QImage& picture);
    // Keeps a downloaded background in the panel: the URL and its credentials.
    void keepUrlBackground(const QString& url, const QString& user, const QString& password,
                           const QImage& picture);
    // Clears the whole background: file, URL, credentials and downloaded picture.
    void clearBackground();
    bool backgroundFromUrl() const { return fromUrl_; }
    // True while a background is shown (the canvas is visible).
    bool hasCanvas() const { return !background_.isNull(); }
    // The canvas in area coordinates; empty without a background.
    QRect canvasRect() const;

    // ---- Drawing ----

    // The background with every element (but the one being moved), its name
    // and the selection frame; a null image without a background.
    QImage renderCustomPanel() const;
    // Paints the elements on a painter whose origin is the canvas' top-left.
    void drawPanelElements(QPainter& painter) const;
    // A picture of an element named `iconName` as the canvas, the carried
    // picture and the palette show it. The element faces of the palette are
    // drawn whole: their lower-left colour is the element's dark body, not a
    // transparent colour, and the light digits on it must stay readable on any
    // background. Any other picture (an icon a button took with "Cambiar
    // icono") has its transparent colour left out, as on the plan.
    static QImage shownPicture(const QImage& picture, const QString& iconName);
    // The carried picture as shown (see shownPicture).
    QImage carriedPictureShown() const;

    // ---- Mouse ----

    struct PressResult {
        bool openMenu = false;           // right press on an element
        bool refreshProperties = false;  // the selection changed
    };
    // The element whose interior holds `canvasPoint` (borders excluded), last
    // to first; -1 for none.
    int hitTest(QPoint canvasPoint) const;
    PressResult press(Qt::MouseButton button, QPoint canvasPoint);
    // The pointer moved to `areaPoint`: the carried picture follows, centred on
    // it and kept on the canvas.
    void carry(QPoint areaPoint);
    // A release on the canvas; true when the property column must be refreshed
    // (a click).
    bool release(Qt::MouseButton button, QPoint canvasPoint);
    // Takes palette item `tag` (a second take stops carrying). The result is the
    // reason when its picture cannot be read.
    QString takePaletteItem(int tag);
    // A click on the carried picture: a palette item becomes an element there.
    void dropCarried();
    // A release on the carried picture while an element is moved: the move ends.
    void releaseOnCarried();

    bool isCarrying() const { return dragging_; }
    int draggedElementIndex() const { return draggedIndex_; }
    QRect carriedRect() const { return carriedRect_; }  // area coordinates
    const QImage& carriedPicture() const { return carriedPicture_; }
    QPoint pressPoint() const { return pressPoint_; }
    QPoint contextPoint() const { return contextPoint_; }

    // ---- Elements ----

    int selectedElement() const;
    PlanObject* selectedElementObject() const;
    // Deletes the selected element; false when none is selected.
    bool deleteSelected();
    // Gives the selected button the picture at `path`; other kinds are left
    // alone. The result is the reason when the picture cannot be read.
    QString applyElementIcon(int iconNumber, const QString& path);
    // True when the selected element is a button (its icon can change).
    bool selectedIsButton() const;

    // ---- Properties ----

    ElementPropertyView properties(QChar decimalSeparator) const;
    // The push-button box: the selected button becomes a push button or a switch.
    void setPushButton(bool on);
    // Stores the column's values in the selected element: done (changed or
    // not), or refused blaming the wrong field, with nothing stored. Without a
    // selected element nothing happens.
    RuleOutcome save(const ElementPropertyInput& input);

private:
    void markModified() { state_.markModified(); }
    void setSelected(int index);
    void placeMovedElement();
    PlanObject* element(int index) const;
    static int clampAxis(int pointer, int size, int canvasStart, int canvasSize, int current);

    ProjectState& state_;
    QImage background_;  // the canvas picture, at the size it is shown
    bool fromUrl_ = false;
    bool dragging_ = false;
    int draggedIndex_ = -1;
    QPoint pressPoint_;
    QPoint releasePoint_;
    QPoint contextPoint_;
    QRect carriedRect_;
    QImage carriedPicture_;
    int carriedTag_ = 0;
    QString paletteItemName_;
};
