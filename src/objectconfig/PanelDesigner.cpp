#include "objectconfig/PanelDesigner.h"

#include "core/AppPaths.h"
#include "core/Global.h"
#include "core/ObjetoButton.h"
#include "core/ObjetoConfigurador.h"
#include "core/ObjetoLabel.h"
#include "core/ObjetoSlider.h"
#include "core/ObjetoStepper.h"
#include "core/PictureLoader.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "objectconfig/DesignerValueRules.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QLocale>
#include <QPen>
#include <algorithm>

namespace {

QColor modelColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

AddressList* notificationList(Objeto& element)
{
    if (auto* e = dynamic_cast<ObjetoLabel*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoButton*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoSlider*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoStepper*>(&element)) return &e->DN;
    return nullptr;
}

int* actuationAddress(Objeto& element)
{
    if (auto* e = dynamic_cast<ObjetoButton*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<ObjetoSlider*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<ObjetoStepper*>(&element)) return &e->DA;
    return nullptr;
}

int firstEntry(const AddressList* list)
{
    return list && !list->empty() ? list->front() : 0;
}

void setFirstEntry(AddressList& list, int address)
{
    if (list.empty())
        list.push_back(address);
    else
        list.front() = address;
}

QString palettePicturePath(const QString& name)
{
    return QDir(appDir()).filePath(QStringLiteral("Iconos bmp/") + name + QStringLiteral(".bmp"));
}

}  // namespace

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

ObjetoConfigurador* PanelDesigner::panel() const
{
    const int index = state_.selectedObject;
    if (index < 0 || index >= int(state_.objects.size()) || !state_.objects[size_t(index)])
        return nullptr;
    return dynamic_cast<ObjetoConfigurador*>(state_.objects[size_t(index)].get());
}

// ---- Opening ----

QString PanelDesigner::open()
{
    state_.selectedPanelElement = -1;
    draggedIndex_ = -1;
    dragging_ = false;
    carriedTag_ = 0;
    urlPicture_ = QImage();
    background_ = QImage();
    ObjetoConfigurador* p = panel();
    if (!p)
        return translate("Seleccione un panel personalizado para configurarlo");
    fromUrl_ = p->isURL;
    if (fromUrl_)
        return QString();
    refreshFileBackground();
    if (background_.isNull() && !p->ImageBG.isEmpty())
        return translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + p->ImageBG;
    return QString();
}

// ---- Background ----

QRect PanelDesigner::placement(QSize picture, QPoint areaOrigin)
{
    const int w = std::min(picture.width(), kAreaWidth);
    const int h = std::min(picture.height(), kAreaHeight);
    return QRect(areaOrigin.x() + (kAreaWidth - w) / 2, areaOrigin.y() + (kAreaHeight - h) / 2, w, h);
}

void PanelDesigner::refreshFileBackground()
{
    background_ = QImage();
    const ObjetoConfigurador* p = panel();
    if (!p || p->ImageBG.isEmpty())
        return;
    const QImage picture = PictureLoader::load(p->ImageBG);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    const QRect shown = placement(picture.size());
    background_ = picture.size() == shown.size()
                      ? picture.convertToFormat(QImage::Format_RGB32)
                      : picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
}

QString PanelDesigner::loadFileBackground(const QString& path)
{
    ObjetoConfigurador* p = panel();
    if (!p)
        return QString();
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    if (picture.isNull())
        return translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + QDir::toNativeSeparators(path) +
               (error.isEmpty() ? QString() : QStringLiteral("\n") + error);
    const bool changed = p->ImageBG != path || p->isURL || !p->UserConf.isEmpty() || !p->PassConf.isEmpty();
    p->ImageBG = path;
    p->UserConf.clear();
    p->PassConf.clear();
    p->isURL = false;
    fromUrl_ = false;
    urlPicture_ = QImage();
    refreshFileBackground();
    if (changed)
        markModified();
    return QString();
}

void PanelDesigner::setUrlPicture(const QImage& picture)
{
    fromUrl_ = true;
    urlPicture_ = picture;
    background_ = picture.isNull() ? QImage()
                                   : picture.scaled(kAreaWidth, kAreaHeight, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)
                                         .convertToFormat(QImage::Format_RGB32);
}

void PanelDesigner::keepUrlBackground(const QString& url, const QString& user, const QString& password,
                                      const QImage& picture)
{
    setUrlPicture(picture);
    ObjetoConfigurador* p = panel();
    if (!p)
        return;
    const bool changed = p->ImageBG != url || p->UserConf != user || p->PassConf != password || !p->isURL;
    p->ImageBG = url;
    p->UserConf = user;
    p->PassConf = password;
    p->isURL = true;
    if (changed)
        markModified();
}

void PanelDesigner::clearBackground()
{
    ObjetoConfigurador* p = panel();
    fromUrl_ = false;
    urlPicture_ = QImage();
    background_ = QImage();
    if (!p)
        return;
    const bool changed = !p->ImageBG.isEmpty() || p->isURL || !p->UserConf.isEmpty() || !p->PassConf.isEmpty();
    p->ImageBG.clear();
    p->UserConf.clear();
    p->PassConf.clear();
    p->isURL = false;
    if (changed)
        markModified();
}

QRect PanelDesigner::canvasRect() const
{
    return hasCanvas() ? placement(background_.size()) : QRect();
}

// ---- Drawing ----

QImage PanelDesigner::renderCustomPanel() const
{
    if (!hasCanvas())
        return QImage();
    QImage canvas = background_.copy();
    QPainter painter(&canvas);
    drawPanelElements(painter);
    return canvas;
}

void PanelDesigner::drawPanelElements(QPainter& painter) const
{
    const ObjetoConfigurador* p = panel();
    if (!p)
        return;
    const QFontMetrics metrics(painter.font());
    for (int i = 0; i < int(p->Elements.size()); ++i) {
        const Objeto* e = p->Elements[size_t(i)].get();
        if (!e || i == draggedIndex_)
            continue;
        const QImage& glyph = e->glyph();
        // As on the plan: the picture's transparent colour lets the background show.
        painter.drawImage(QPoint(e->Left, e->Top), TransparentColour::leftOut(glyph));
        if (!e->objectLabel.isEmpty()) {
            // The name sits centred under the element, on a solid background.
            const int textWidth = metrics.horizontalAdvance(e->objectLabel);
            const QRect box(e->Left + e->Width / 2 - textWidth / 2, e->Top + e->Height + kLabelGap, textWidth,
                            metrics.height());
            painter.fillRect(box, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, e->objectLabel);
        }
        if (i == state_.selectedPanelElement) {
            painter.setPen(QPen(modelColour(kFrameColour), kFrameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(e->Left, e->Top, glyph.width(), glyph.height()));
        }
    }
}

// ---- Mouse ----

int PanelDesigner::hitTest(QPoint point) const
{
    const ObjetoConfigurador* p = panel();
    if (!p)
        return -1;
    for (int i = int(p->Elements.size()) - 1; i >= 0; --i) {
        const Objeto* e = p->Elements[size_t(i)].get();
        if (e && e->Left < point.x() && point.x() < e->Left + e->Width && e->Top < point.y() &&
            point.y() < e->Top + e->Height)
            return i;
    }
    return -1;
}

void PanelDesigner::setSelected(int index)
{
    state_.selectedPanelElement = index;
}

PanelDesigner::PressResult PanelDesigner::press(Qt::MouseButton button, QPoint point)
{
    PressResult result;
    const int before = state_.selectedPanelElement;
    const int hit = hitTest(point);
    if (button == Qt::LeftButton) {
        pressPoint_ = point;
        if (hit >= 0) {
            draggedIndex_ = hit;
            setSelected(hit);
            const Objeto* e = element(hit);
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
        contextPoint_ = point;
        if (hit >= 0) {
            setSelected(hit);
            result.openMenu = true;
            result.refreshProperties = before != hit;
            return result;
        }
    }
    setSelected(-1);
    draggedIndex_ = -1;
    result.refreshProperties = before != -1;
    return result;
}

int PanelDesigner::clampAxis(int pointer, int size, int canvasStart, int canvasSize, int current)
{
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
    Objeto* e = element(draggedIndex_);
    dragging_ = false;
    draggedIndex_ = -1;
    if (!e)
        return;
    const QRect canvas = canvasRect();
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
    if (button == Qt::LeftButton && std::abs(point.x() - pressPoint_.x()) < kClickTolerance &&
        std::abs(point.y() - pressPoint_.y()) < kClickTolerance)
        click = true;
    if (dragging_ && draggedIndex_ >= 0)
        placeMovedElement();
    return click;
}

QString PanelDesigner::takePaletteItem(int tag)
{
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
    ObjetoConfigurador* p = panel();
    const bool carryingItem = dragging_ && draggedIndex_ < 0 && carriedTag_ > 0;
    dragging_ = false;
    if (!p || !carryingItem)
        return;
    std::unique_ptr<Objeto> created;
    switch (carriedTag_) {
    case 1: created = std::make_unique<ObjetoLabel>(); break;
    case 2: created = std::make_unique<ObjetoButton>(); break;
    case 3:
    case 4: {
        auto slider = std::make_unique<ObjetoSlider>();
        slider->TipoSlider = carriedTag_ == 3 ? 0 : 1;
        created = std::move(slider);
        break;
    }
    case 5: created = std::make_unique<ObjetoStepper>(); break;
    default: return;
    }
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
    created->planIndex = p->planIndex;
    p->Elements.push_back(std::move(created));
    carriedTag_ = 0;
    markModified();
}

void PanelDesigner::releaseOnCarried()
{
    if (dragging_ && element(draggedIndex_))
        placeMovedElement();
}

// ---- Elements ----

Objeto* PanelDesigner::element(int index) const
{
    const ObjetoConfigurador* p = panel();
    if (!p || index < 0 || index >= int(p->Elements.size()))
        return nullptr;
    return p->Elements[size_t(index)].get();
}

int PanelDesigner::selectedElement() const
{
    return element(state_.selectedPanelElement) ? state_.selectedPanelElement : -1;
}

Objeto* PanelDesigner::selectedElementObject() const
{
    return element(state_.selectedPanelElement);
}

bool PanelDesigner::deleteSelected()
{
    ObjetoConfigurador* p = panel();
    const int index = selectedElement();
    if (!p || index < 0)
        return false;
    p->Elements.erase(p->Elements.begin() + index);
    setSelected(-1);
    if (dragging_ && draggedIndex_ >= 0)
        dragging_ = false;
    draggedIndex_ = -1;
    markModified();
    return true;
}

bool PanelDesigner::selectedIsButton() const
{
    return dynamic_cast<ObjetoButton*>(selectedElementObject()) != nullptr;
}

QString PanelDesigner::applyElementIcon(int iconNumber, const QString& path)
{
    Objeto* e = selectedElementObject();
    if (!panel() || !dynamic_cast<ObjetoButton*>(e))
        return QString();
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    if (picture.isNull())
        return translate("No se puede leer la imagen") + QStringLiteral(": ") + QDir::toNativeSeparators(path);
    const QString name = QFileInfo(path).completeBaseName();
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

// ---- Properties ----

ElementPropertyView PanelDesigner::properties(QChar decimalSeparator) const
{
    ElementPropertyView view;
    Objeto* e = selectedElementObject();
    if (!e)
        return view;
    view.visible = true;
    view.kind = e->objectTypeCode;
    view.name = e->objectLabel;
    const AddressList* dn = notificationList(*e);
    if (const auto* label = dynamic_cast<const ObjetoLabel*>(e)) {
        view.row2Visible = true;
        view.row2Caption = QStringLiteral("Dirección de notificación");
        view.row2Address = firstEntry(dn);
        view.factorRowVisible = true;
        view.factorText = DesignerValueRules::floatText(label->Mult, decimalSeparator);
        view.offsetText = DesignerValueRules::floatText(label->Desv, decimalSeparator);
    } else if (const auto* button = dynamic_cast<const ObjetoButton*>(e)) {
        view.pushBoxVisible = true;
        view.pushButton = button->EsPulsador;
        view.row1Visible = true;
        view.row1Address = button->DA & 0xFFFF;
        if (button->EsPulsador) {
            view.row1Caption = QStringLiteral("Ejecución escena");
            view.valueVisible = true;
            view.dataType = std::clamp(button->TipoDato, 0, 5);
            view.valueText = QString::number(button->ValorDato);
        } else {
            view.row1Caption = QStringLiteral("Accionamiento On/Off");
            view.row1Suffix = QStringLiteral(" (1 bit)");
            view.row2Visible = true;
            view.row2Caption = QStringLiteral("Notificación On/Off");
            view.row2Suffix = QStringLiteral(" (1 bit)");
            view.row2Address = firstEntry(dn);
        }
    } else if (int* da = actuationAddress(*e)) {
        view.row1Visible = view.row2Visible = true;
        view.row1Caption = QStringLiteral("Dirección de accionamiento");
        view.row2Caption = QStringLiteral("Dirección de notificación");
        view.row1Address = *da;
        view.row2Address = firstEntry(dn);
    }
    view.row1Address &= 0xFFFF;
    view.row2Address &= 0xFFFF;
    return view;
}

void PanelDesigner::setPushButton(bool on)
{
    auto* button = dynamic_cast<ObjetoButton*>(selectedElementObject());
    if (!button || button->EsPulsador == on)
        return;
    button->EsPulsador = on;
    markModified();
}

namespace {

ElementSaveResult refused(const QString& message, const char* control)
{
    ElementSaveResult result;
    result.status = ElementSaveResult::Refused;
    result.refusal = message;
    result.control = QString::fromLatin1(control);
    return result;
}

// True when the stored fields of two elements of the same kind are equal.
bool sameElement(Objeto& a, Objeto& b)
{
    if (a.objectLabel != b.objectLabel)
        return false;
    const int* daA = actuationAddress(a);
    const int* daB = actuationAddress(b);
    if (daA && daB && *daA != *daB)
        return false;
    const AddressList* dnA = notificationList(a);
    const AddressList* dnB = notificationList(b);
    if (dnA && dnB && *dnA != *dnB)
        return false;
    const auto* labelA = dynamic_cast<const ObjetoLabel*>(&a);
    const auto* labelB = dynamic_cast<const ObjetoLabel*>(&b);
    if (labelA && labelB && (labelA->Mult != labelB->Mult || labelA->Desv != labelB->Desv))
        return false;
    const auto* buttonA = dynamic_cast<const ObjetoButton*>(&a);
    const auto* buttonB = dynamic_cast<const ObjetoButton*>(&b);
    return !(buttonA && buttonB && (buttonA->TipoDato != buttonB->TipoDato || buttonA->ValorDato != buttonB->ValorDato));
}

QString caption(const QString& key, const QString& suffix)
{
    return translate(key) + suffix;
}

}  // namespace

ElementSaveResult PanelDesigner::save(const ElementPropertyInput& input)
{
    Objeto* e = selectedElementObject();
    if (!e)
        return {};
    const ElementPropertyView shown = properties(QLocale().decimalPoint().front());

    // Everything is read first: a refusal stores nothing.
    std::optional<int> row1;
    std::optional<int> row2;
    if (shown.row1Visible) {
        const AddressReading r = GroupAddressEntry::read(input.row1Text, caption(shown.row1Caption, shown.row1Suffix));
        if (!r.ok())
            return refused(r.refusal, "LabeledEdit1");
        row1 = r.address;
    }
    if (shown.row2Visible) {
        const AddressReading r = GroupAddressEntry::read(input.row2Text, caption(shown.row2Caption, shown.row2Suffix));
        if (!r.ok())
            return refused(r.refusal, "LabeledEdit2");
        row2 = r.address;
    }
    std::optional<float> factor;
    std::optional<float> offset;
    if (shown.factorRowVisible) {
        factor = DesignerValueRules::readFloat(input.factorText);
        if (!factor)
            return refused(translate("El factor no es un número") + QStringLiteral(": ") + input.factorText,
                           "EditDatoPor");
        offset = DesignerValueRules::readFloat(input.offsetText);
        if (!offset)
            return refused(translate("El desplazamiento no es un número") + QStringLiteral(": ") + input.offsetText,
                           "EditDatoMas");
    }
    std::optional<int> value;
    if (shown.valueVisible) {
        const int code = std::clamp(input.dataType, 0, 5);
        value = DesignerValueRules::storedValue(input.valueText, code);
        if (!value) {
            const DesignerValueRules::Range r = DesignerValueRules::range(code);
            return refused(translate("El valor debe ser un número entero entre %1 y %2")
                               .arg(r.minimum)
                               .arg(r.maximum) +
                               QStringLiteral(": ") + input.valueText,
                           "EditValorDato");
        }
    }

    const std::unique_ptr<Objeto> before = e->clone();
    e->objectLabel = input.name;
    if (row1)
        if (int* da = actuationAddress(*e))
            *da = *row1;
    if (row2)
        if (AddressList* dn = notificationList(*e))
            setFirstEntry(*dn, *row2);
    if (auto* label = dynamic_cast<ObjetoLabel*>(e)) {
        label->Mult = *factor;
        label->Desv = *offset;
    }
    if (auto* button = dynamic_cast<ObjetoButton*>(e); button && value) {
        button->TipoDato = std::clamp(input.dataType, 0, 5);
        button->ValorDato = *value;
    }

    ElementSaveResult result;
    result.status = sameElement(*before, *e) ? ElementSaveResult::Unchanged : ElementSaveResult::Changed;
    if (result.status == ElementSaveResult::Changed)
        markModified();
    return result;
}
