// The panel designer's palette, its opening and the elements as a whole:
// selection, deleting and a button's icon.
#include "objectconfig/PanelDesigner.h"

#include "core/CustomPanelObject.h"
#include "core/PanelButton.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFileInfo>

// The entries are built once, on the first call, and then shared. dropCarried switches on the tag
// to decide which element to create, and the name serves both as the picture file name and as the
// new element's iconName.
const std::array<PaletteItem, 5>& PanelDesigner::palette()
{
    static const std::array<PaletteItem, 5> items{{
        {"label", 1},
        {"button", 2},
        {"Slider_big", 3},
        {"Slider_thin_big", 4},
        {"Stepper_big", 5},
    }};
    return items;
}

PanelDesigner::PanelDesigner(ProjectState& state) : state_(state) {}

// The selected object counts as a panel only when its index lies within the object list, its slot
// is not empty and it is a CustomPanelObject. Otherwise every call that needs a panel does nothing
// or refuses.
CustomPanelObject* PanelDesigner::panel() const
{
    const int index = state_.selectedObject;
    if (index < 0 || index >= int(state_.objects.size()) || !state_.objects[size_t(index)])
        return nullptr;
    return dynamic_cast<CustomPanelObject*>(state_.objects[size_t(index)].get());
}

// ---- Opening ----

QString PanelDesigner::open()
{
    // Selection and carrying are reset before the panel check, so even a refused open leaves no
    // selection or drag behind from a previous panel.
    state_.selectedPanelElement = -1;
    draggedIndex_ = -1;
    dragging_ = false;
    carriedTag_ = 0;
    background_ = QImage();
    CustomPanelObject* p = panel();
    if (!p)
        return translate("Seleccione un panel personalizado para configurarlo");
    // Only fromUrl_ is taken from the panel here; background_ stays null until
    // showStoredFileBackground() or setUrlPicture() supplies a picture.
    fromUrl_ = p->isURL;
    return QString();
}

QString PanelDesigner::openWithBackground()
{
    const QString refusal = open();
    if (!refusal.isEmpty())
        return refusal;
    // For a URL panel the stored file is empty, and decodeFileBackground() returns an empty result
    // for an empty path, so such a panel shows no canvas and no message until its picture is
    // handed over.
    return showStoredFileBackground(decodeFileBackground(storedFileBackground()));
}

QString PanelDesigner::storedFileBackground() const
{
    const CustomPanelObject* p = panel();
    return p && !p->isURL ? p->ImageBG : QString();
}

QString PanelDesigner::showStoredFileBackground(const DecodedBackground& decoded)
{
    const CustomPanelObject* p = panel();
    if (!p || p->isURL)
        return QString();
    background_ = decoded.picture;
    // A null picture with an empty ImageBG is no error: the panel simply has no background.
    if (background_.isNull() && !p->ImageBG.isEmpty())
        return translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + p->ImageBG;
    return QString();
}

void PanelDesigner::setSelected(int index)
{
    state_.selectedPanelElement = index;
}

// ---- Elements ----

PlanObject* PanelDesigner::element(int index) const
{
    const CustomPanelObject* p = panel();
    if (!p || index < 0 || index >= int(p->Elements.size()))
        return nullptr;
    return p->Elements[size_t(index)].get();
}

int PanelDesigner::selectedElement() const
{
    // The stored index is reported only while it still names an existing element; for example, a
    // left-over index 4 in a panel with 3 elements reads as -1.
    return element(state_.selectedPanelElement) ? state_.selectedPanelElement : -1;
}

PlanObject* PanelDesigner::selectedElementObject() const
{
    return element(state_.selectedPanelElement);
}

bool PanelDesigner::deleteSelected()
{
    CustomPanelObject* p = panel();
    const int index = selectedElement();
    if (!p || index < 0)
        return false;
    // Erasing shifts every later element down by one, so any held index could now point at another
    // element; that is why the selection and the dragged index are cleared below.
    p->Elements.erase(p->Elements.begin() + index);
    setSelected(-1);
    // A move in progress stops here, but a carried palette item (draggedIndex_ -1) is still
    // carried.
    if (dragging_ && draggedIndex_ >= 0)
        dragging_ = false;
    draggedIndex_ = -1;
    markModified();
    return true;
}

bool PanelDesigner::selectedIsButton() const
{
    return dynamic_cast<PanelButton*>(selectedElementObject()) != nullptr;
}

QString PanelDesigner::applyElementIcon(int iconNumber, const QString& path)
{
    PlanObject* e = selectedElementObject();
    if (!panel() || !dynamic_cast<PanelButton*>(e))
        return QString();
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    if (picture.isNull())
        return translate("No se puede leer la imagen") + QStringLiteral(": ") + QDir::toNativeSeparators(path);
    const QString name = QFileInfo(path).completeBaseName();
    // The comparison is made before the assignments so that applying the same picture again does
    // not mark the project modified; the glyph is set in every case.
    const bool changed = e->iconName != name || e->iconNumber != iconNumber || e->Hint != path ||
                         e->Width != picture.width() || e->Height != picture.height();
    e->setGlyph(picture);
    e->Hint = path;
    e->Width = picture.width();
    e->Height = picture.height();
    e->iconName = name;
    e->iconNumber = iconNumber;
    if (changed)
        markModified();
    return QString();
}
