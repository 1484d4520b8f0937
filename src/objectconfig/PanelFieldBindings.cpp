#include "objectconfig/PanelFieldBindings.h"

#include "core/ObjetoCamara.h"
#include "core/ObjetoColorPicker.h"
#include "core/ObjetoConfigurador.h"
#include "core/ObjetoDimmer.h"
#include "core/ObjetoGrafica.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoPulsador.h"
#include "core/ObjetoSonido.h"
#include "core/ObjetoTermostato.h"
#include "objectconfig/PropertyPanelNames.h"

#include <map>

namespace names = PropertyPanelNames;

namespace {

// Bindings are only used on objects of their own class, which the panel checks
// with panelKindOf() first.
template <class T>
const T& as(const Objeto& object)
{
    return dynamic_cast<const T&>(object);
}

template <class T>
T& as(Objeto& object)
{
    return dynamic_cast<T&>(object);
}

FieldBinding label()
{
    FieldBinding b;
    b.control = QLatin1String(names::kNameEdit);
    b.conversion = FieldConversion::Text;
    b.captionKey = QStringLiteral("Nombre");
    b.read = [](const Objeto& o) { return QVariant(o.objectLabel); };
    b.write = [](Objeto& o, const QVariant& v) { o.objectLabel = v.toString(); };
    return b;
}

template <class T>
FieldBinding firstAddress(const char* control, AddressList T::*field)
{
    FieldBinding b;
    b.control = QString::fromLatin1(control);
    b.conversion = FieldConversion::FirstAddress;
    b.read = [field](const Objeto& o) {
        const AddressList& list = as<T>(o).*field;
        return QVariant(list.empty() ? 0 : list.front());
    };
    b.write = [field](Objeto& o, const QVariant& v) {
        AddressList& list = as<T>(o).*field;
        if (list.empty())
            list.push_back(v.toInt());
        else
            list.front() = v.toInt();
    };
    b.listSize = [field](const Objeto& o) { return static_cast<int>((as<T>(o).*field).size()); };
    return b;
}

template <class T>
FieldBinding index(const char* control, int T::*field)
{
    FieldBinding b;
    b.control = QString::fromLatin1(control);
    b.conversion = FieldConversion::Index;
    b.read = [field](const Objeto& o) { return QVariant(as<T>(o).*field); };
    b.write = [field](Objeto& o, const QVariant& v) { as<T>(o).*field = v.toInt(); };
    return b;
}

template <class T>
FieldBinding address(const char* control, int T::*field)
{
    FieldBinding b = index<T>(control, field);
    b.conversion = FieldConversion::Address;
    return b;
}

template <class T>
FieldBinding whole(const char* control, int T::*field, const char* captionKey, int minimum)
{
    FieldBinding b = index<T>(control, field);
    b.conversion = FieldConversion::WholeNumber;
    b.minimum = minimum;
    b.captionKey = QString::fromUtf8(captionKey);
    return b;
}

template <class T>
FieldBinding value(const char* control, int T::*field, const char* typeControl, const char* captionKey)
{
    FieldBinding b = index<T>(control, field);
    b.conversion = FieldConversion::Value;
    b.typeControl = QString::fromLatin1(typeControl);
    b.captionKey = QString::fromUtf8(captionKey);
    return b;
}

template <class T>
FieldBinding text(const char* control, QString T::*field, const char* captionKey)
{
    FieldBinding b;
    b.control = QString::fromLatin1(control);
    b.conversion = FieldConversion::Text;
    b.captionKey = QString::fromUtf8(captionKey);
    b.read = [field](const Objeto& o) { return QVariant(as<T>(o).*field); };
    b.write = [field](Objeto& o, const QVariant& v) { as<T>(o).*field = v.toString(); };
    return b;
}

FieldBinding whileChecked(FieldBinding b, const char* checkBox)
{
    b.onlyWhenChecked = QString::fromLatin1(checkBox);
    return b;
}

std::vector<FieldBinding> onOffFields()
{
    using O = ObjetoOnOff;
    return {label(),
            address<O>(names::kActuationEdit, &O::DA),
            address<O>(names::kPressObjectEdit, &O::DAPress),
            address<O>(names::kReleaseObjectEdit, &O::DARelease),
            firstAddress<O>(names::kNotificationEdit, &O::DN),
            index<O>(names::kButtonFunctionList, &O::Clase),
            index<O>(names::kObjectsSentList, &O::TipoObjetos),
            index<O>(names::kPressDataTypeList, &O::TipoDatoPress),
            index<O>(names::kReleaseDataTypeList, &O::TipoDatoRelease),
            value<O>(names::kPressValueEdit, &O::ValorPress, names::kPressDataTypeList, "Valor al pulsar"),
            value<O>(names::kReleaseValueEdit, &O::ValorRelease, names::kReleaseDataTypeList, "Valor al soltar"),
            whole<O>(names::kDetectionTimeEdit, &O::TiempoDeteccion, "Tiempo de detección (ms.)", 0)};
}

std::vector<FieldBinding> dimmerFields()
{
    using O = ObjetoDimmer;
    return {label(), address<O>(names::rowAddress(1), &O::DA), firstAddress<O>(names::rowAddress(2), &O::DN),
            address<O>(names::rowAddress(3), &O::DANivel), firstAddress<O>(names::rowAddress(4), &O::DNNivel)};
}

std::vector<FieldBinding> blindFields()
{
    using O = ObjetoPersiana;
    FieldBinding venetian;
    venetian.control = QLatin1String(names::kVenetianCheck);
    venetian.conversion = FieldConversion::Check;
    venetian.read = [](const Objeto& o) { return QVariant(as<O>(o).TPersiana == 1); };
    venetian.write = [](Objeto& o, const QVariant& v) { as<O>(o).TPersiana = v.toBool() ? 1 : 0; };
    return {label(),
            venetian,
            address<O>(names::rowAddress(1), &O::DANivel),
            firstAddress<O>(names::rowAddress(2), &O::DNNivel),
            whileChecked(address<O>(names::rowAddress(3), &O::DALama), names::kVenetianCheck),
            whileChecked(firstAddress<O>(names::rowAddress(4), &O::DNLama), names::kVenetianCheck)};
}

std::vector<FieldBinding> thermostatFields()
{
    using O = ObjetoTermostato;
    return {label(),
            firstAddress<O>(names::rowAddress(1), &O::DA),
            firstAddress<O>(names::rowAddress(2), &O::DN),
            firstAddress<O>(names::rowAddress(3), &O::DAConsigna),
            firstAddress<O>(names::rowAddress(4), &O::DNConsigna),
            firstAddress<O>(names::rowAddress(5), &O::DAAmbiente),
            firstAddress<O>(names::rowAddress(6), &O::DNAmbiente)};
}

std::vector<FieldBinding> soundFields()
{
    using O = ObjetoSonido;
    return {label(),
            address<O>(names::rowAddress(1), &O::DA),
            firstAddress<O>(names::rowAddress(2), &O::DN),
            address<O>(names::rowAddress(3), &O::DAVolumen),
            firstAddress<O>(names::rowAddress(4), &O::DNVolumen),
            address<O>(names::rowAddress(5), &O::DACanal),
            firstAddress<O>(names::rowAddress(6), &O::DNCanal)};
}

std::vector<FieldBinding> sceneFields()
{
    using O = ObjetoPulsador;
    FieldBinding save;
    save.control = QLatin1String(names::kSaveSceneCheck);
    save.conversion = FieldConversion::Check;
    save.read = [](const Objeto& o) { return QVariant(as<O>(o).SaveScene); };
    save.write = [](Objeto& o, const QVariant& v) { as<O>(o).SaveScene = v.toBool(); };
    FieldBinding number = whole<O>(names::kSceneNumberEdit, &O::ValorDato, "Número de escena (1-64)", 1);
    number.conversion = FieldConversion::SceneNumber;
    number.maximum = 64;
    return {label(),
            index<O>(names::kSceneDataTypeList, &O::TipoDato),
            address<O>(names::rowAddress(1), &O::DA),
            number,
            save,
            whole<O>(names::kSceneTimeEdit, &O::TimeScene, "T (ms.)", 0)};
}

std::vector<FieldBinding> colourPickerFields()
{
    using O = ObjetoColorPicker;
    return {label(),
            address<O>(names::rowAddress(1), &O::DAR),
            firstAddress<O>(names::rowAddress(2), &O::DNR),
            address<O>(names::rowAddress(3), &O::DAG),
            firstAddress<O>(names::rowAddress(4), &O::DNG),
            address<O>(names::rowAddress(5), &O::DAB),
            firstAddress<O>(names::rowAddress(6), &O::DNB),
            address<O>(names::rowAddress(7), &O::DAO),
            firstAddress<O>(names::rowAddress(8), &O::DNO)};
}

std::vector<FieldBinding> chartFields()
{
    using O = ObjetoGrafica;
    return {label(), index<O>(names::kChartDataTypeList, &O::Tipo_grafica), address<O>(names::rowAddress(1), &O::DN)};
}

const std::map<int, std::vector<FieldBinding>>& allBindings()
{
    static const std::map<int, std::vector<FieldBinding>> bindings{
        {KindOnOff, onOffFields()},
        {KindDimmer, dimmerFields()},
        {KindTermostato, thermostatFields()},
        {KindSonido, soundFields()},
        {KindPersiana, blindFields()},
        {KindConfigurador, {label()}},
        {KindPulsador, sceneFields()},
        {KindCamara, {label(), text<ObjetoCamara>(names::kUrlEdit, &ObjetoCamara::URL, "Url")}},
        {KindColorPicker, colourPickerFields()},
        {KindGrafica, chartFields()},
    };
    return bindings;
}

}  // namespace

int panelKindOf(const Objeto& object)
{
    // Most derived classes only; each class stands for exactly one kind.
    if (dynamic_cast<const ObjetoOnOff*>(&object))
        return KindOnOff;
    if (dynamic_cast<const ObjetoDimmer*>(&object))
        return KindDimmer;
    if (dynamic_cast<const ObjetoTermostato*>(&object))
        return KindTermostato;
    if (dynamic_cast<const ObjetoSonido*>(&object))
        return KindSonido;
    if (dynamic_cast<const ObjetoPersiana*>(&object))
        return KindPersiana;
    if (dynamic_cast<const ObjetoConfigurador*>(&object))
        return KindConfigurador;
    if (dynamic_cast<const ObjetoPulsador*>(&object))
        return KindPulsador;
    if (dynamic_cast<const ObjetoCamara*>(&object))
        return KindCamara;
    if (dynamic_cast<const ObjetoColorPicker*>(&object))
        return KindColorPicker;
    if (dynamic_cast<const ObjetoGrafica*>(&object))
        return KindGrafica;
    return KindNone;
}

const std::vector<FieldBinding>& fieldBindings(int kind)
{
    static const std::vector<FieldBinding> kNone;
    const auto& all = allBindings();
    const auto it = all.find(kind);
    return it == all.end() ? kNone : it->second;
}

const FieldBinding* fieldBinding(int kind, const QString& control)
{
    for (const FieldBinding& b : fieldBindings(kind)) {
        if (b.control == control)
            return &b;
    }
    return nullptr;
}

const std::vector<AddressRowLayout>& addressRows(int kind)
{
    static const std::map<int, std::vector<AddressRowLayout>> rows{
        {KindDimmer,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Valor brillo", " (1 byte)", false},
          {4, "Notificación brillo", " (1 byte)", true}}},
        {KindTermostato,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Temperatura consigna", " (dpt9)", false},
          {4, "Notificación temperatura consigna", " (dpt9)", true},
          {5, "Accionamiento temperatura ambiente", " (dpt9)", false},
          {6, "Notificación temperatura ambiente", " (dpt9)", true}}},
        {KindSonido,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Nivel sonido", " (1 byte)", false},
          {4, "Notificación nivel sonido", " (1 byte)", true},
          {5, "Selección canal", " (1 byte)", false},
          {6, "Notificación canal", " (1 byte)", true}}},
        {KindPersiana,
         {{1, "Posición", " (1 byte)", false},
          {2, "Notificación posición", " (1 byte)", true},
          {3, "Posición lama", " (1 byte)", false},
          {4, "Notificación lama", " (1 byte)", true}}},
        {KindPulsador, {{1, "Ejecución escena", "", false}}},
        {KindColorPicker,
         {{1, "Accionamiento Rojo", " (1 byte)", false},
          {2, "Notificación Rojo", " (1 byte)", true},
          {3, "Accionamiento Verde", " (1 byte)", false},
          {4, "Notificación Verde", " (1 byte)", true},
          {5, "Accionamiento Azul", " (1 byte)", false},
          {6, "Notificación Azul", " (1 byte)", true},
          {7, "Accionamiento On/Off", " (1 bit)", false},
          {8, "Notificación On/Off", " (1 bit)", true}}},
        {KindGrafica, {{1, "Dirección de representación", "", false}}},
    };
    static const std::vector<AddressRowLayout> kNone;
    const auto it = rows.find(kind);
    return it == rows.end() ? kNone : it->second;
}
