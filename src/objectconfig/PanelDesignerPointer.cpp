// The panel designer's pointer: pressing, moving and releasing over the canvas,
// carrying an element or a palette item and dropping it.
#include "objectconfig/PanelDesigner.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

namespace {

// Palette pictures are read from the "Iconos bmp" folder under appDir(), named after the palette
// entry with a ".bmp" ending.
QString palettePicturePath(const QString& name)
{
    return QDir(appDir()).filePath(QStringLiteral("Iconos bmp/") + name + QStringLiteral(".bmp"));
}

}  // namespace

int PanelDesigner::hitTest(QPoint point) const
{
    const CustomPanelObject* p = panel();
    if (!p)
        return -1;
    // The scan runs last to first, so where elements overlap, the one drawn last (on top) is hit.
    // The comparisons are strict, so a point at x == Left or x == Left + Width misses.
    for (int i = int(p->Elements.size()) - 1; i >= 0; --i) {
        const PlanObject* e = p->Elements[size_t(i)].get();
        if (e && e->Left < point.x() && point.x() < e->Left + e->Width && e->Top < point.y() &&
            point.y() < e->Top + e->Height)
            return i;
    }
    return -1;
}

PanelDesigner::PressResult PanelDesigner::press(Qt::MouseButton button, QPoint point)
{
    PressResult result;
    // The selection is captured first so that refreshProperties reports only a real change of
    // selection.
    const int before = state_.selectedPanelElement;
    const int hit = hitTest(point);
    if (button == Qt::LeftButton) {
        pressPoint_ = point;
        if (hit >= 0) {
            // A left press on an element starts moving it: the element's glyph becomes the carried
            // picture, placed at the element's position turned into area coordinates by adding the
            // canvas's top-left corner.
            draggedIndex_ = hit;
            setSelected(hit);
            const PlanObject* e = element(hit);
            const QRect canvas = canvasRect();
            carriedPicture_ = e->glyph();
            carriedRect_ = QRect(canvas.left() + e->Left, canvas.top() + e->Top, carriedPicture_.width(),
                                 carriedPicture_.height());
            carriedTag_ = 0;
            dragging_ = true;
            result.refreshProperties = before != hit;
            return result;
        }
    } else if (button == Qt::RightButton) {
        // A right press records where the menu was asked for; on an element it selects that
        // element and opens the menu without starting a move.
        contextPoint_ = point;
        if (hit >= 0) {
            setSelected(hit);
            result.openMenu = true;
            result.refreshProperties = before != hit;
            return result;
        }
    }
    // Any other press, including a press on an empty spot, clears the selection and the dragged
    // index. dragging_ is left as it is, so a carried palette item is still carried.
    setSelected(-1);
    draggedIndex_ = -1;
    result.refreshProperties = before != -1;
    return result;
}

int PanelDesigner::clampAxis(int pointer, int size, int canvasStart, int canvasSize, int current)
{
    // The picture is centred on the pointer while it fits strictly inside the canvas; otherwise it
    // is pinned to the edge it crosses. With a canvas from 0, 480 wide, and size 40, pointer 10
    // gives 0 and pointer 470 gives 440. When the picture exactly touches an edge, no branch
    // matches and the current position stays.
    const int half = size / 2;
    if (canvasStart < pointer - half && pointer + half < canvasStart + canvasSize)
        return pointer - half;
    if (pointer - half < canvasStart)
        return canvasStart;
    if (canvasStart + canvasSize < pointer + half)
        return canvasStart + canvasSize - size;
    return current;
}

void PanelDesigner::carry(QPoint areaPoint)
{
    if (!dragging_)
        return;
    const QRect canvas = canvasRect();
    const int left = clampAxis(areaPoint.x(), carriedRect_.width(), canvas.left(), canvas.width(), carriedRect_.left());
    const int top = clampAxis(areaPoint.y(), carriedRect_.height(), canvas.top(), canvas.height(), carriedRect_.top());
    carriedRect_.moveTopLeft(QPoint(left, top));
}

void PanelDesigner::placeMovedElement()
{
    PlanObject* e = element(draggedIndex_);
    dragging_ = false;
    draggedIndex_ = -1;
    if (!e)
        return;
    const QRect canvas = canvasRect();
    // Subtracting the canvas corner turns the area position back into canvas coordinates; the
    // project is marked modified only when the position actually changed.
    const QPoint place = carriedRect_.topLeft() - canvas.topLeft();
    if (place != QPoint(e->Left, e->Top)) {
        e->Left = place.x();
        e->Top = place.y();
        markModified();
    }
}

bool PanelDesigner::release(Qt::MouseButton button, QPoint point)
{
    releasePoint_ = point;
    bool click = false;
    // The comparison is strict, so a click allows up to 19 pixels of drift on each axis: a press
    // at (100,100) and a release at (119,81) is a click, while a release at (120,100) is not.
    if (button == Qt::LeftButton && std::abs(point.x() - pressPoint_.x()) < kClickTolerance &&
        std::abs(point.y() - pressPoint_.y()) < kClickTolerance)
        click = true;
    // A release ends only an element move; a carried palette item stays carried until
    // dropCarried().
    if (dragging_ && draggedIndex_ >= 0)
        placeMovedElement();
    return click;
}

QString PanelDesigner::takePaletteItem(int tag)
{
    // Without a canvas there is nowhere to drop an item, so the take does nothing; an unknown tag
    // is ignored as well.
    if (!hasCanvas())
        return QString();
    const auto& items = palette();
    const auto item = std::find_if(items.begin(), items.end(), [tag](const PaletteItem& i) { return i.tag == tag; });
    if (item == items.end())
        return QString();
    if (dragging_ && draggedIndex_ < 0) {
        // A second take puts the carried item down where it is.
        dragging_ = false;
        return QString();
    }
    const QString name = QString::fromLatin1(item->name);
    QString error;
    const QImage picture = PictureLoader::load(palettePicturePath(name), &error);
    if (picture.isNull())
        return translate("No se puede leer la imagen") + QStringLiteral(": ") +
               QDir::toNativeSeparators(palettePicturePath(name));
    // A draggedIndex_ of -1 marks the carry as a palette item. carriedRect_ keeps its old top-left
    // corner and only takes the picture's size until carry() moves it.
    draggedIndex_ = -1;
    carriedPicture_ = picture;
    carriedRect_.setSize(picture.size());
    carriedTag_ = tag;
    paletteItemName_ = name;
    dragging_ = true;
    return QString();
}

void PanelDesigner::dropCarried()
{
    CustomPanelObject* p = panel();
    // An element is created only when a palette item is carried (no dragged element and a tag from
    // a take); dragging_ ends in every case.
    const bool carryingItem = dragging_ && draggedIndex_ < 0 && carriedTag_ > 0;
    dragging_ = false;
    if (!p || !carryingItem)
        return;
    std::unique_ptr<PlanObject> created;
    switch (carriedTag_) {
    case 1: created = std::make_unique<PanelLabel>(); break;
    case 2: created = std::make_unique<PanelButton>(); break;
    case 3:
    case 4: {
        auto slider = std::make_unique<PanelSlider>();
        // Tags 3 and 4 both create a slider, told apart by a TipoSlider of 0 or 1.
        slider->TipoSlider = carriedTag_ == 3 ? 0 : 1;
        created = std::move(slider);
        break;
    }
    case 5: created = std::make_unique<PanelStepper>(); break;
    default: return;
    }
    // carriedRect_ is in area coordinates; subtracting the canvas's top-left corner gives the
    // element's position on the canvas.
    const QPoint place = carriedRect_.topLeft() - canvasRect().topLeft();
    created->Left = place.x();
    created->Top = place.y();
    created->setGlyph(carriedPicture_);
    created->Hint = palettePicturePath(paletteItemName_);
    created->Width = carriedPicture_.width();
    created->Height = carriedPicture_.height();
    created->objectLabel.clear();
    created->iconName = paletteItemName_;
    created->iconNumber = carriedTag_;
    // The new element takes the panel's planIndex and is appended last, so it is drawn on top and
    // found first by hitTest().
    created->planIndex = p->planIndex;
    p->Elements.push_back(std::move(created));
    carriedTag_ = 0;
    markModified();
}

void PanelDesigner::releaseOnCarried()
{
    // A move ends only while the dragged index still names an element; otherwise nothing happens,
    // and a carried palette item stays carried.
    if (dragging_ && element(draggedIndex_))
        placeMovedElement();
}
