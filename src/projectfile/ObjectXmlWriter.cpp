#include "projectfile/ObjectXmlWriter.h"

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
#include "projectfile/ProjectXml.h"

#include <QByteArray>

namespace {

using X = ProjectXml;

void appendList(pugi::xml_node parent, const char* name, const AddressList& list)
{
    X::appendText(parent, name, formatAddressList(list));
}

void writeOnOff(pugi::xml_node e, const ObjetoOnOff& o)
{
    X::appendInt(e, "Clase", o.Clase);
    X::appendInt(e, "DA", o.DA);
    X::appendInt(e, "DAPress", o.DAPress);
    X::appendInt(e, "DARelease", o.DARelease);
    appendList(e, "DN", o.DN);
    X::appendInt(e, "TipoObjetos", o.TipoObjetos);
    X::appendInt(e, "TipoDatoPress", o.TipoDatoPress);
    X::appendInt(e, "TipoDatoRelease", o.TipoDatoRelease);
    X::appendInt(e, "ValorPress", o.ValorPress);
    X::appendInt(e, "ValorRelease", o.ValorRelease);
    X::appendInt(e, "TiempoDeteccion", o.TiempoDeteccion);
}

void writeDimmer(pugi::xml_node e, const ObjetoDimmer& o)
{
    X::appendInt(e, "DA", o.DA);
    appendList(e, "DN", o.DN);
    X::appendInt(e, "DANivel", o.DANivel);
    appendList(e, "DNNivel", o.DNNivel);
}

void writeSound(pugi::xml_node e, const ObjetoSonido& o)
{
    X::appendInt(e, "DA", o.DA);
    appendList(e, "DN", o.DN);
    X::appendInt(e, "DAVolumen", o.DAVolumen);
    appendList(e, "DNVolumen", o.DNVolumen);
    X::appendInt(e, "DACanal", o.DACanal);
    appendList(e, "DNCanal", o.DNCanal);
}

void writeBlind(pugi::xml_node e, const ObjetoPersiana& o)
{
    X::appendInt(e, "TPersiana", o.TPersiana);
    X::appendInt(e, "DA", o.DA);
    appendList(e, "DN", o.DN);
    X::appendInt(e, "DANivel", o.DANivel);
    appendList(e, "DNNivel", o.DNNivel);
    if (o.TPersiana == 1) {  // the slats exist only on a venetian blind
        X::appendInt(e, "DALama", o.DALama);
        appendList(e, "DNLama", o.DNLama);
    }
}

void writeScene(pugi::xml_node e, const ObjetoPulsador& o)
{
    X::appendInt(e, "DA", o.DA);
    appendList(e, "DN", o.DN);
    X::appendInt(e, "TipoDato", o.TipoDato);
    X::appendInt(e, "ValorDato", o.ValorDato);
    X::appendBool(e, "SaveScene", o.SaveScene);
    X::appendInt(e, "TimeScene", o.TimeScene);
}

void writeColourPicker(pugi::xml_node e, const ObjetoColorPicker& o)
{
    X::appendInt(e, "DAR", o.DAR);
    appendList(e, "DNR", o.DNR);
    X::appendInt(e, "DAG", o.DAG);
    appendList(e, "DNG", o.DNG);
    X::appendInt(e, "DAB", o.DAB);
    appendList(e, "DNB", o.DNB);
    X::appendInt(e, "DAO", o.DAO);
    appendList(e, "DNO", o.DNO);
}

void writeChart(pugi::xml_node e, const ObjetoGrafica& o)
{
    X::appendInt(e, "DN", o.DN);
    X::appendInt(e, "Tipo_grafica", o.Tipo_grafica);
}

template <typename T>
const T* as(const Objeto& object)
{
    return dynamic_cast<const T*>(&object);
}

}  // namespace

void ObjectXmlWriter::writeObjects(pugi::xml_node project,
                                      const std::vector<std::unique_ptr<Objeto>>& objects)
{
    pugi::xml_node objectsNode = project.append_child("Objects");
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            writeObject(objectsNode, *objects[i], int(i));
}

void ObjectXmlWriter::writeObject(pugi::xml_node objectsNode, const Objeto& object, int index)
{
    pugi::xml_node e = objectsNode.append_child("Object");
    X::setAttribute(e, "Type", X::formatInt(object.objectTypeCode));
    X::setAttribute(e, "Index", X::formatInt(index));
    X::appendText(e, "Label", object.objectLabel);
    X::appendInt(e, "Map", object.planIndex);
    X::appendInt(e, "PosX", object.Left);
    X::appendInt(e, "PosY", object.Top);
    X::appendText(e, "IconName", object.iconName);
    X::appendText(e, "IconPath", object.Hint);
    X::appendInt(e, "Icon", object.iconNumber);
    writeKindChildren(e, object);
}

void ObjectXmlWriter::writeKindChildren(pugi::xml_node e, const Objeto& object)
{
    // The class decides, not only the code: an object whose code does not match
    // its class gets the common children only, and reopens with the kind's defaults.
    switch (object.objectTypeCode) {
    case KindOnOff:
        if (auto* o = as<ObjetoOnOff>(object)) writeOnOff(e, *o);
        break;
    case KindDimmer:
        if (auto* o = as<ObjetoDimmer>(object)) writeDimmer(e, *o);
        break;
    case KindTermostato:
        if (auto* o = as<ObjetoTermostato>(object)) writeThermostat(e, *o);
        break;
    case KindSonido:
        if (auto* o = as<ObjetoSonido>(object)) writeSound(e, *o);
        break;
    case KindPersiana:
        if (auto* o = as<ObjetoPersiana>(object)) writeBlind(e, *o);
        break;
    case KindConfigurador:
        if (auto* o = as<ObjetoConfigurador>(object)) writePanel(e, *o);
        break;
    case KindPulsador:
        if (auto* o = as<ObjetoPulsador>(object)) writeScene(e, *o);
        break;
    case KindCamara:
        if (auto* o = as<ObjetoCamara>(object)) X::appendText(e, "URL", o->URL);
        break;
    case KindColorPicker:
        if (auto* o = as<ObjetoColorPicker>(object)) writeColourPicker(e, *o);
        break;
    case KindGrafica:
        if (auto* o = as<ObjetoGrafica>(object)) writeChart(e, *o);
        break;
    default: break;
    }
}

void ObjectXmlWriter::writeThermostat(pugi::xml_node e, const ObjetoTermostato& t)
{
    appendList(e, "DA", t.DA);
    appendList(e, "DN", t.DN);
    appendList(e, "DAConsigna", t.DAConsigna);
    appendList(e, "DNConsigna", t.DNConsigna);
    appendList(e, "DAAmbiente", t.DAAmbiente);
    appendList(e, "DNAmbiente", t.DNAmbiente);
    X::appendBool(e, "Interno", t.Interno);
    X::appendInt(e, "ControlRow1", t.ControlRow1);
    X::appendInt(e, "ControlRow2", t.ControlRow2);
    X::appendInt(e, "DRef", t.DRef);
    X::appendInt(e, "DLock", t.DLock);
    X::appendInt(e, "LockEnabled", t.LockEnabled);
    X::appendInt(e, "TypeController", t.TypeController);
    X::appendInt(e, "PerController", t.PerController);
    X::appendInt(e, "LimitEnabled", t.LimitEnabled);
    X::appendInt(e, "TempRef", t.DRef);  // the reference-change address once more
    X::appendDouble(e, "TempDesv", t.TempDesv);
    X::appendDouble(e, "TempMin", t.TempMin);
    X::appendDouble(e, "TempMax", t.TempMax);
    X::appendInt(e, "Placebo", t.Placebo);
    X::appendInt(e, "CalorON", t.CalorON);
    X::appendInt(e, "FrioON", t.FrioON);
    X::appendInt(e, "PWMC", t.PWMC);
    X::appendInt(e, "PWMF", t.PWMF);
    X::appendInt(e, "Kp", t.Kp);
    X::appendInt(e, "Ki", t.Ki);
    X::appendInt(e, "Desv", t.Desv);
    X::appendInt(e, "T", t.T);
    X::appendInt(e, "Preset", t.Preset);
    X::appendInt(e, "SensorEnabled", t.SensorEnabled);
    X::appendInt(e, "SensorDir", t.SensorDir);
    X::appendInt(e, "SensorWeight", t.SensorWeight);
    X::appendInt(e, "ShowSonda", t.ShowSonda);
    writeThermostatButtons(e, "Buttons", t.Buttons);
    writeThermostatButtons(e, "Buttons_Interno", t.Buttons_Interno);
}

void ObjectXmlWriter::writeThermostatButtons(pugi::xml_node e, const char* listName,
                                                const std::vector<Componente_Termostato>& buttons)
{
    pugi::xml_node list = e.append_child(listName);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Componente_Termostato& b = buttons[i];
        const QByteArray name = "Button" + QByteArray::number(qulonglong(i));
        pugi::xml_node record = list.append_child(name.constData());
        X::appendBool(record, "Exist", b.Exist);
        X::appendText(record, "Label", b.Label);
        X::appendInt(record, "DA", b.DA);
        X::appendInt(record, "DN", b.DN);
        X::appendText(record, "IconName", b.IconName);
        X::appendInt(record, "Icon", b.Icon);
        X::appendInt(record, "Value", b.Value);
    }
}

void ObjectXmlWriter::writePanel(pugi::xml_node e, const ObjetoConfigurador& panel)
{
    X::appendText(e, "ImageBG", panel.ImageBG);
    X::appendBool(e, "isURL", panel.isURL);
    X::appendText(e, "UserConf", panel.UserConf);
    X::appendText(e, "PassConf", panel.PassConf);
    pugi::xml_node elements = e.append_child("Elements");
    for (size_t i = 0; i < panel.Elements.size(); ++i)
        if (panel.Elements[i])
            writePanelElement(elements, *panel.Elements[i], int(i), panel);
}

void ObjectXmlWriter::writePanelElement(pugi::xml_node elements, const Objeto& item, int index,
                                           const ObjetoConfigurador& panel)
{
    const auto* label = as<ObjetoLabel>(item);
    const auto* button = as<ObjetoButton>(item);
    const auto* slider = as<ObjetoSlider>(item);
    const auto* stepper = as<ObjetoStepper>(item);
    if (!label && !button && !slider && !stepper)
        return;  // the designer makes no other element

    const QByteArray name = "Element" + QByteArray::number(index);
    pugi::xml_node e = elements.append_child(name.constData());
    const int kind = label ? KindLabel : button ? KindButton : slider ? KindSlider : KindStepper;
    X::setAttribute(e, "Type", X::formatInt(kind));
    X::appendText(e, "Label", item.objectLabel);
    if (button)
        X::appendInt(e, "DA", button->DA);
    else if (slider)
        X::appendInt(e, "DA", slider->DA);
    else if (stepper)
        X::appendInt(e, "DA", stepper->DA);
    appendList(e, "DN", label ? label->DN : button ? button->DN : slider ? slider->DN : stepper->DN);
    if (label) {
        // Widened to double first: 0.1f is written 0.100000001490116 and reads back exactly.
        X::appendDouble(e, "Mult", double(label->Mult));
        X::appendDouble(e, "Desv", double(label->Desv));
    }
    X::appendText(e, "IconName", item.iconName);
    X::appendInt(e, "Icon", item.iconNumber);
    X::appendInt(e, "Map", item.planIndex);
    X::appendInt(e, "PosX", item.Left);
    X::appendInt(e, "PosY", item.Top);
    if (button) {
        X::appendBool(e, "EsPulsador", button->EsPulsador);
        X::appendInt(e, "TipoDato", button->TipoDato);
        X::appendInt(e, "ValorDato", button->ValorDato);
    }
    if (slider)
        X::appendInt(e, "TipoSlider", slider->TipoSlider);
    X::appendInt(e, "MapParent", panel.planIndex);
    X::appendInt(e, "PosXParent", panel.Left);
    X::appendInt(e, "PosYParent", panel.Top);
}
