#include "projectfile/ObjectXmlReader.h"

#include "core/AppPaths.h"
#include "core/Global.h"
#include "core/ObjetoButton.h"
#include "core/ObjetoCamara.h"
#include "core/ObjetoColorPicker.h"
#include "core/ObjetoConfigurador.h"
#include "core/ObjetoDimmer.h"
#include "core/ObjetoGrafica.h"
#include "core/ObjetoLabel.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoPulsador.h"
#include "core/ObjetoSlider.h"
#include "core/ObjetoSonido.h"
#include "core/ObjetoStepper.h"
#include "core/ObjetoTermostato.h"
#include "core/PictureLoader.h"
#include "projectfile/ProjectXml.h"

#include <QFileInfo>
#include <climits>

namespace {

using X = ProjectXml;

constexpr int kMaxElementIndex = INT_MAX;

bool readList(pugi::xml_node parent, const char* name, AddressList& out)
{
    const std::optional<QString> text = X::childText(parent, name);
    if (!text)
        return false;
    out = parseAddressList(*text);
    return true;
}

QString lastPathComponent(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

void readOnOff(pugi::xml_node e, ObjetoOnOff& o)
{
    X::readInt(e, "Clase", o.Clase);
    X::readInt(e, "DA", o.DA);
    X::readInt(e, "DAPress", o.DAPress);
    X::readInt(e, "DARelease", o.DARelease);
    readList(e, "DN", o.DN);
    X::readInt(e, "TipoObjetos", o.TipoObjetos);
    X::readInt(e, "ValorPress", o.ValorPress);
    X::readInt(e, "ValorRelease", o.ValorRelease);
    X::readInt(e, "TiempoDeteccion", o.TiempoDeteccion);
}

void readDimmer(pugi::xml_node e, ObjetoDimmer& o)
{
    X::readInt(e, "DA", o.DA);
    readList(e, "DN", o.DN);
    X::readInt(e, "DANivel", o.DANivel);
    readList(e, "DNNivel", o.DNNivel);
}

void readSound(pugi::xml_node e, ObjetoSonido& o)
{
    X::readInt(e, "DA", o.DA);
    readList(e, "DN", o.DN);
    X::readInt(e, "DAVolumen", o.DAVolumen);
    readList(e, "DNVolumen", o.DNVolumen);
    X::readInt(e, "DACanal", o.DACanal);
    readList(e, "DNCanal", o.DNCanal);
}

void readBlind(pugi::xml_node e, ObjetoPersiana& o)
{
    X::readInt(e, "TPersiana", o.TPersiana);
    X::readInt(e, "DA", o.DA);
    readList(e, "DN", o.DN);
    X::readInt(e, "DANivel", o.DANivel);
    readList(e, "DNNivel", o.DNNivel);
    if (o.TPersiana == 1) {  // a plain blind has no slats, whatever the file holds
        X::readInt(e, "DALama", o.DALama);
        readList(e, "DNLama", o.DNLama);
    }
}

void readColourPicker(pugi::xml_node e, ObjetoColorPicker& o)
{
    X::readInt(e, "DAR", o.DAR);
    readList(e, "DNR", o.DNR);
    X::readInt(e, "DAG", o.DAG);
    readList(e, "DNG", o.DNG);
    X::readInt(e, "DAB", o.DAB);
    readList(e, "DNB", o.DNB);
    X::readInt(e, "DAO", o.DAO);
    readList(e, "DNO", o.DNO);
}

void readChart(pugi::xml_node e, ObjetoGrafica& o)
{
    X::readInt(e, "DN", o.DN);  // one address: a list text does not convert
    X::readInt(e, "Tipo_grafica", o.Tipo_grafica);
}

template <typename T>
T* as(Objeto& object)
{
    return dynamic_cast<T*>(&object);
}

}  // namespace

ObjectXmlReader::ObjectXmlReader(int currentFormatProject)
    : currentFormatProject_(currentFormatProject)
{
}

QString ObjectXmlReader::iconBaseName(const QString& iconName)
{
    return lastPathComponent(iconName);
}

QString ObjectXmlReader::rerootIconPath(const QString& storedPath)
{
    if (!storedPath.contains(QLatin1String("Iconos bmp")))
        return storedPath;
    return appDir() + QStringLiteral("/Iconos bmp/") + lastPathComponent(storedPath);
}

void ObjectXmlReader::readObjects(pugi::xml_node project, std::vector<std::unique_ptr<Objeto>>& objects)
{
    const pugi::xml_node section = project.child("Objects");
    for (pugi::xml_node record : X::elementChildren(section))
        if (std::unique_ptr<Objeto> object = readObject(record))
            objects.push_back(std::move(object));
}

std::unique_ptr<Objeto> ObjectXmlReader::readObject(pugi::xml_node record)
{
    const std::optional<QString> typeText = X::attribute(record, "Type");
    const std::optional<int> type = typeText ? X::parseInt(*typeText) : std::nullopt;
    if (!type || *type < KindNone || *type > KindGrafica)
        return nullptr;
    std::unique_ptr<Objeto> object = createObjectOfKind(*type);
    readCommon(record, *object);
    readKindChildren(record, *object);
    return object;
}

void ObjectXmlReader::readCommon(pugi::xml_node e, Objeto& object)
{
    X::readText(e, "Label", object.objectLabel);
    X::readInt(e, "Map", object.planIndex);
    X::readInt(e, "PosX", object.Left);
    X::readInt(e, "PosY", object.Top);
    if (X::readText(e, "IconName", object.iconName))
        object.iconName = iconBaseName(object.iconName);
    // The glyph itself loads from the icon path when the object is first drawn.
    if (X::readText(e, "IconPath", object.Hint))
        object.Hint = rerootIconPath(object.Hint);
    X::readInt(e, "Icon", object.iconNumber);
}

bool ObjectXmlReader::readDataType(pugi::xml_node parent, const char* name, int& out) const
{
    int code = 0;
    if (!X::readInt(parent, name, code))
        return false;
    out = mapDataTypeOnLoad(code, currentFormatProject_);
    return true;
}

void ObjectXmlReader::readKindChildren(pugi::xml_node e, Objeto& object)
{
    if (auto* o = as<ObjetoOnOff>(object)) {
        readOnOff(e, *o);
        readDataType(e, "TipoDatoPress", o->TipoDatoPress);
        readDataType(e, "TipoDatoRelease", o->TipoDatoRelease);
    } else if (auto* o = as<ObjetoDimmer>(object)) {
        readDimmer(e, *o);
    } else if (auto* o = as<ObjetoTermostato>(object)) {
        readThermostat(e, *o);
    } else if (auto* o = as<ObjetoSonido>(object)) {
        readSound(e, *o);
    } else if (auto* o = as<ObjetoPersiana>(object)) {
        readBlind(e, *o);
    } else if (auto* o = as<ObjetoConfigurador>(object)) {
        readPanel(e, *o);
    } else if (auto* o = as<ObjetoPulsador>(object)) {
        X::readInt(e, "DA", o->DA);
        readList(e, "DN", o->DN);
        readDataType(e, "TipoDato", o->TipoDato);
        X::readInt(e, "ValorDato", o->ValorDato);
        X::readBool(e, "SaveScene", o->SaveScene);
        X::readInt(e, "TimeScene", o->TimeScene);
    } else if (auto* o = as<ObjetoCamara>(object)) {
        X::readText(e, "URL", o->URL);
    } else if (auto* o = as<ObjetoColorPicker>(object)) {
        readColourPicker(e, *o);
    } else if (auto* o = as<ObjetoGrafica>(object)) {
        readChart(e, *o);
    }
}

void ObjectXmlReader::readThermostat(pugi::xml_node e, ObjetoTermostato& t)
{
    readList(e, "DA", t.DA);
    readList(e, "DN", t.DN);
    readList(e, "DAConsigna", t.DAConsigna);
    readList(e, "DNConsigna", t.DNConsigna);
    readList(e, "DAAmbiente", t.DAAmbiente);
    readList(e, "DNAmbiente", t.DNAmbiente);
    X::readBool(e, "Interno", t.Interno);
    X::readInt(e, "ControlRow1", t.ControlRow1);
    X::readInt(e, "ControlRow2", t.ControlRow2);
    X::readInt(e, "DRef", t.DRef);
    X::readInt(e, "DLock", t.DLock);
    X::readInt(e, "LockEnabled", t.LockEnabled);
    X::readInt(e, "TypeController", t.TypeController);
    X::readInt(e, "PerController", t.PerController);
    X::readInt(e, "LimitEnabled", t.LimitEnabled);
    X::readInt(e, "TempRef", t.DRef);  // read after DRef: when both are there, TempRef counts
    X::readDouble(e, "TempDesv", t.TempDesv);
    X::readDouble(e, "TempMin", t.TempMin);
    X::readDouble(e, "TempMax", t.TempMax);
    X::readInt(e, "Placebo", t.Placebo);
    X::readInt(e, "CalorON", t.CalorON);
    X::readInt(e, "FrioON", t.FrioON);
    X::readInt(e, "PWMC", t.PWMC);
    X::readInt(e, "PWMF", t.PWMF);
    X::readInt(e, "Kp", t.Kp);
    X::readInt(e, "Ki", t.Ki);
    X::readInt(e, "Desv", t.Desv);
    X::readInt(e, "T", t.T);
    X::readInt(e, "Preset", t.Preset);
    X::readInt(e, "SensorEnabled", t.SensorEnabled);
    X::readInt(e, "SensorDir", t.SensorDir);
    X::readInt(e, "SensorWeight", t.SensorWeight);
    X::readInt(e, "ShowSonda", t.ShowSonda);
    // The lists read replace the constructor's, mode buttons included.
    t.Buttons = readThermostatButtons(e.child("Buttons"));
    t.Buttons_Interno = readThermostatButtons(e.child("Buttons_Interno"));
}

std::vector<Componente_Termostato> ObjectXmlReader::readThermostatButtons(pugi::xml_node list)
{
    std::vector<Componente_Termostato> buttons(ObjetoTermostato::kButtonCount);
    // Each record on its own: a missing Button<i> leaves only slot i in its initial state.
    for (const auto& [index, record] : X::indexedChildren(list, "Button", ObjetoTermostato::kButtonCount)) {
        Componente_Termostato& b = buttons[size_t(index)];
        X::readBool(record, "Exist", b.Exist);
        X::readText(record, "Label", b.Label);
        X::readInt(record, "DA", b.DA);
        X::readInt(record, "DN", b.DN);
        if (X::readText(record, "IconName", b.IconName)) {
            b.IconName = iconBaseName(b.IconName);
            b.button = stockGlyph(b.IconName);
        }
        X::readInt(record, "Icon", b.Icon);
        X::readInt(record, "Value", b.Value);
    }
    return buttons;
}

void ObjectXmlReader::readPanel(pugi::xml_node e, ObjetoConfigurador& panel)
{
    X::readText(e, "ImageBG", panel.ImageBG);
    X::readBool(e, "isURL", panel.isURL);
    X::readText(e, "UserConf", panel.UserConf);
    X::readText(e, "PassConf", panel.PassConf);
    // Every Element<i> is read in index order; a gap or a bad record drops only itself.
    for (const auto& [index, record] : X::indexedChildren(e.child("Elements"), "Element", kMaxElementIndex)) {
        (void)index;
        if (std::unique_ptr<Objeto> element = readPanelElement(record))
            panel.Elements.push_back(std::move(element));
    }
}

std::unique_ptr<Objeto> ObjectXmlReader::readPanelElement(pugi::xml_node e)
{
    const std::optional<QString> typeText = X::attribute(e, "Type");
    const std::optional<int> type = typeText ? X::parseInt(*typeText) : std::nullopt;
    if (!type || *type < KindLabel || *type > KindStepper)
        return nullptr;
    std::unique_ptr<Objeto> element = createObjectOfKind(*type);
    auto* label = as<ObjetoLabel>(*element);
    auto* button = as<ObjetoButton>(*element);
    auto* slider = as<ObjetoSlider>(*element);
    auto* stepper = as<ObjetoStepper>(*element);

    X::readText(e, "Label", element->objectLabel);
    if (button)
        X::readInt(e, "DA", button->DA);
    else if (slider)
        X::readInt(e, "DA", slider->DA);
    else if (stepper)
        X::readInt(e, "DA", stepper->DA);
    readList(e, "DN", label ? label->DN : button ? button->DN : slider ? slider->DN : stepper->DN);
    if (label) {
        X::readFloat(e, "Mult", label->Mult);
        X::readFloat(e, "Desv", label->Desv);
    }
    if (X::readText(e, "IconName", element->iconName))
        element->iconName = iconBaseName(element->iconName);
    // The element's size is its picture's; without a picture it is 0 x 0.
    const QImage glyph = stockGlyph(element->iconName);
    element->setGlyph(glyph);
    element->Width = glyph.width();
    element->Height = glyph.height();
    X::readInt(e, "Icon", element->iconNumber);
    X::readInt(e, "Map", element->planIndex);
    X::readInt(e, "PosX", element->Left);
    X::readInt(e, "PosY", element->Top);
    if (button) {
        X::readBool(e, "EsPulsador", button->EsPulsador);
        readDataType(e, "TipoDato", button->TipoDato);
        X::readInt(e, "ValorDato", button->ValorDato);
    }
    if (slider)
        X::readInt(e, "TipoSlider", slider->TipoSlider);
    return element;
}

QImage ObjectXmlReader::stockGlyph(const QString& iconName)
{
    if (iconName.isEmpty())
        return QImage();
    const auto cached = glyphCache_.constFind(iconName);
    if (cached != glyphCache_.constEnd())
        return *cached;
    const QString path = stockIconPath(iconName);
    QImage glyph;
    if (QFileInfo(path).isFile())
        glyph = PictureLoader::load(path);
    glyphCache_.insert(iconName, glyph);
    return glyph;
}
