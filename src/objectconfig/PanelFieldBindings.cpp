/*
 * Builds the table that ties each control of the property panel to one field of one kind of plan
 * object. Each binding holds the control's objectName, how its text or state converts, and lambdas
 * that read and write the field. Small factories make a binding from a member pointer or from an
 * entry of the ObjectFields table, and per-kind builders join them in the order the commit checks
 * them. The bindings and the address-row layouts live in function-local statics built on first
 * use, so the references and pointers that fieldBindings(), fieldBinding() and addressRows()
 * return stay valid for the rest of the run. panelKindOf() picks the table from the object's
 * class.
 */
#include "objectconfig/PanelFieldBindings.h"

#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ObjectFields.h"
#include "core/OnOffObject.h"
#include "core/SceneObject.h"
#include "objectconfig/PropertyPanelNames.h"

#include <map>

namespace names = PropertyPanelNames;

namespace {

// Bindings are only used on objects of their own class, which the panel checks
// with panelKindOf() first.
template <class T>
const T& as(const PlanObject& object)
{
    // If the class does not match, this reference dynamic_cast throws std::bad_cast instead of
    // returning null.
    return dynamic_cast<const T&>(object);
}

template <class T>
T& as(PlanObject& object)
{
    return dynamic_cast<T&>(object);
}

FieldBinding label()
{
    // Works on objectLabel, a member of every PlanObject, so it needs no cast and serves every
    // kind, custom panels included.
    FieldBinding b;
    b.control = QLatin1String(names::kNameEdit);
    b.conversion = FieldConversion::Text;
    b.captionKey = QStringLiteral("Nombre");
    b.read = [](const PlanObject& o) { return QVariant(o.objectLabel); };
    b.write = [](PlanObject& o, const QVariant& v) { o.objectLabel = v.toString(); };
    return b;
}

// A list field's first entry; `list` gives an object's list, const or not.
template <class List>
FieldBinding firstAddressOf(const char* control, List list)
{
    FieldBinding b;
    b.control = QString::fromLatin1(control);
    b.conversion = FieldConversion::FirstAddress;
    // An empty list reads as 0, and writing to an empty list appends one entry. Because the commit
    // skips any value equal to what read returns, typing an address that stores as 0 into an empty
    // list adds nothing.
    b.read = [list](const PlanObject& o) {
        const AddressList& entries = list(o);
        return QVariant(entries.empty() ? 0 : entries.front());
    };
    b.write = [list](PlanObject& o, const QVariant& v) {
        AddressList& entries = list(o);
        if (entries.empty())
            entries.push_back(v.toInt());
        else
            entries.front() = v.toInt();
    };
    // Reports how many entries the list holds, so a caller can tell an empty list from one whose
    // first entry is 0.
    b.listSize = [list](const PlanObject& o) { return static_cast<int>(list(o).size()); };
    return b;
}

template <class T>
FieldBinding firstAddress(const char* control, AddressList T::*field)
{
    // The generic lambda returns const AddressList& when read calls it and AddressList& when write
    // calls it, so one accessor serves both directions.
    return firstAddressOf(control, [field](auto& o) -> auto& { return as<T>(o).*field; });
}

// A whole-number field as a list position; `number` gives an object's field, const or not.
template <class Number>
FieldBinding indexOf(const char* control, Number number)
{
    FieldBinding b;
    b.control = QString::fromLatin1(control);
    b.conversion = FieldConversion::Index;
    // The field reads as a plain int in a QVariant, and the write stores v.toInt(). Index callers
    // put a list position here, and the variants below put an address or a number.
    b.read = [number](const PlanObject& o) { return QVariant(number(o)); };
    b.write = [number](PlanObject& o, const QVariant& v) { number(o) = v.toInt(); };
    return b;
}

template <class T>
FieldBinding index(const char* control, int T::*field)
{
    return indexOf(control, [field](auto& o) -> auto& { return as<T>(o).*field; });
}

template <class T>
FieldBinding address(const char* control, int T::*field)
{
    // address, whole and value reuse the int accessor of index and change only the conversion and
    // its extra settings.
    FieldBinding b = index<T>(control, field);
    b.conversion = FieldConversion::Address;
    return b;
}

template <class T>
FieldBinding whole(const char* control, int T::*field, const char* captionKey, int minimum)
{
    // whole leaves maximum at the int maximum, which refusalMessage shows as an open range such as
    // "0 ..".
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
    // The cast picks the QString member of T, for example the camera's URL, and the text is stored
    // as typed without conversion.
    b.read = [field](const PlanObject& o) { return QVariant(as<T>(o).*field); };
    b.write = [field](PlanObject& o, const QVariant& v) { as<T>(o).*field = v.toString(); };
    return b;
}

FieldBinding whileChecked(FieldBinding b, const char* checkBox)
{
    b.onlyWhenChecked = QString::fromLatin1(checkBox);
    return b;
}

// An address row's field as its table gives it: an address edits as itself, a
// list as its first entry.
FieldBinding rowBinding(const ObjectField& f)
{
    // The lambdas capture f by reference, so the ObjectFields entry must live as long as the
    // binding, which sits in a static table for the whole run.
    const char* control = names::rowAddress(f.panelRow);
    if (f.value == FieldValue::Addresses)
        return firstAddressOf(control, [&f](auto& o) -> auto& { return f.get<AddressList>(o); });
    // A field that is not an address list is an int edited as a single group address.
    FieldBinding b = indexOf(control, [&f](auto& o) -> auto& { return f.get<int>(o); });
    b.conversion = FieldConversion::Address;
    return b;
}

// The fields of `kind` on the numbered address rows, in row order. A field the
// files carry only sometimes (a blind's slats) is read only while `switchedBy`
// is checked.
std::vector<FieldBinding> rowFields(int kind, const char* switchedBy = nullptr)
{
    std::vector<FieldBinding> rows;
    // The kind must have an entry in the ObjectFields table, because the result of kindOfCode is
    // dereferenced without a check.
    for (const ObjectField& f : ObjectFields::kindOfCode(kind)->fields) {
        // Fields with panelRow 0 do not sit on a numbered address row, so they get no binding
        // here.
        if (f.panelRow == 0)
            continue;
        FieldBinding b = rowBinding(f);
        // A presentWhen field is gated by the check box only when switchedBy is given. Only
        // blindFields passes one, so other kinds always read such fields.
        rows.push_back(f.presentWhen && switchedBy ? whileChecked(b, switchedBy) : b);
    }
    return rows;
}

// `head`, then `rows`, then `tail`.
std::vector<FieldBinding> joined(std::vector<FieldBinding> head, const std::vector<FieldBinding>& rows,
                                 const std::vector<FieldBinding>& tail = {})
{
    head.insert(head.end(), rows.begin(), rows.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::vector<FieldBinding> onOffFields()
{
    return {label(),
            address<OnOffObject>(names::kActuationEdit, &OnOffObject::DA),
            address<OnOffObject>(names::kPressObjectEdit, &OnOffObject::DAPress),
            address<OnOffObject>(names::kReleaseObjectEdit, &OnOffObject::DARelease),
            firstAddress<OnOffObject>(names::kNotificationEdit, &OnOffObject::DN),
            index<OnOffObject>(names::kButtonFunctionList, &OnOffObject::Clase),
            index<OnOffObject>(names::kObjectsSentList, &OnOffObject::TipoObjetos),
            index<OnOffObject>(names::kPressDataTypeList, &OnOffObject::TipoDatoPress),
            index<OnOffObject>(names::kReleaseDataTypeList, &OnOffObject::TipoDatoRelease),
            value<OnOffObject>(names::kPressValueEdit, &OnOffObject::ValorPress, names::kPressDataTypeList, "Valor al pulsar"),
            value<OnOffObject>(names::kReleaseValueEdit, &OnOffObject::ValorRelease, names::kReleaseDataTypeList, "Valor al soltar"),
            whole<OnOffObject>(names::kDetectionTimeEdit, &OnOffObject::TiempoDeteccion, "Tiempo de detección (ms.)", 0)};
}

std::vector<FieldBinding> blindFields()
{
    FieldBinding venetian;
    venetian.control = QLatin1String(names::kVenetianCheck);
    venetian.conversion = FieldConversion::Check;
    // The box is checked exactly when TPersiana is 1. A write stores 1 or 0, so any other stored
    // value reads as unchecked and stays in place until the box itself is changed.
    venetian.read = [](const PlanObject& o) { return QVariant(as<BlindObject>(o).TPersiana == 1); };
    venetian.write = [](PlanObject& o, const QVariant& v) { as<BlindObject>(o).TPersiana = v.toBool() ? 1 : 0; };
    return joined({label(), venetian}, rowFields(KindBlind, names::kVenetianCheck));
}

std::vector<FieldBinding> sceneFields()
{
    FieldBinding save;
    save.control = QLatin1String(names::kSaveSceneCheck);
    save.conversion = FieldConversion::Check;
    save.read = [](const PlanObject& o) { return QVariant(as<SceneObject>(o).SaveScene); };
    save.write = [](PlanObject& o, const QVariant& v) { as<SceneObject>(o).SaveScene = v.toBool(); };
    // The number starts as a whole number with a minimum of 1. It then becomes SceneNumber with a
    // maximum of 64, which gives the 1..64 range that parsing enforces and the refusal message
    // prints.
    FieldBinding number = whole<SceneObject>(names::kSceneNumberEdit, &SceneObject::ValorDato, "Número de escena (1-64)", 1);
    number.conversion = FieldConversion::SceneNumber;
    number.maximum = 64;
    // Order: name, data-type list, the scene's address rows, then scene number, save flag and
    // time.
    return joined({label(), index<SceneObject>(names::kSceneDataTypeList, &SceneObject::TipoDato)}, rowFields(KindScene),
                  {number, save, whole<SceneObject>(names::kSceneTimeEdit, &SceneObject::TimeScene, "T (ms.)", 0)});
}

std::vector<FieldBinding> chartFields()
{
    return joined({label(), index<ChartObject>(names::kChartDataTypeList, &ChartObject::Tipo_grafica)}, rowFields(KindChart));
}

const std::map<int, std::vector<FieldBinding>>& allBindings()
{
    // Built on the first call. A kind with no entry here, such as KindNone, gets the empty list
    // from fieldBindings(). A custom panel edits only its label.
    static const std::map<int, std::vector<FieldBinding>> bindings{
        {KindOnOff, onOffFields()},
        {KindDimmer, joined({label()}, rowFields(KindDimmer))},
        {KindThermostat, joined({label()}, rowFields(KindThermostat))},
        {KindSound, joined({label()}, rowFields(KindSound))},
        {KindBlind, blindFields()},
        {KindCustomPanel, {label()}},
        {KindScene, sceneFields()},
        {KindCamera, {label(), text<CameraObject>(names::kUrlEdit, &CameraObject::URL, "Url")}},
        {KindColorPicker, joined({label()}, rowFields(KindColorPicker))},
        {KindChart, chartFields()},
    };
    return bindings;
}

}  // namespace

int panelKindOf(const PlanObject& object)
{
    // Each class stands for exactly one kind.
    const ObjectKindFields* kind = ObjectFields::kindOf(object);
    // An object with no kind entry, or with a kind numbered above KindChart, counts as KindNone,
    // which has no bindings and no address rows.
    return kind && kind->kind <= KindChart ? kind->kind : KindNone;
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
    // Linear search that returns the first binding with that objectName. The pointer points into
    // the static table, so it never dangles.
    for (const FieldBinding& b : fieldBindings(kind)) {
        if (b.control == control)
            return &b;
    }
    return nullptr;
}

const std::vector<AddressRowLayout>& addressRows(int kind)
{
    // Rows are numbered from 1 within each kind. listButton is true only on the even rows, which
    // are the same rows to which listNumberOf() in the controller gives a list number.
    static const std::map<int, std::vector<AddressRowLayout>> rows{
        {KindDimmer,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Valor brillo", " (1 byte)", false},
          {4, "Notificación brillo", " (1 byte)", true}}},
        {KindThermostat,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Temperatura consigna", " (dpt9)", false},
          {4, "Notificación temperatura consigna", " (dpt9)", true},
          {5, "Accionamiento temperatura ambiente", " (dpt9)", false},
          {6, "Notificación temperatura ambiente", " (dpt9)", true}}},
        {KindSound,
         {{1, "Accionamiento On/Off", " (1 bit)", false},
          {2, "Notificación On/Off", " (1 bit)", true},
          {3, "Nivel sonido", " (1 byte)", false},
          {4, "Notificación nivel sonido", " (1 byte)", true},
          {5, "Selección canal", " (1 byte)", false},
          {6, "Notificación canal", " (1 byte)", true}}},
        {KindBlind,
         {{1, "Posición", " (1 byte)", false},
          {2, "Notificación posición", " (1 byte)", true},
          {3, "Posición lama", " (1 byte)", false},
          {4, "Notificación lama", " (1 byte)", true}}},
        {KindScene, {{1, "Ejecución escena", "", false}}},
        {KindColorPicker,
         {{1, "Accionamiento Rojo", " (1 byte)", false},
          {2, "Notificación Rojo", " (1 byte)", true},
          {3, "Accionamiento Verde", " (1 byte)", false},
          {4, "Notificación Verde", " (1 byte)", true},
          {5, "Accionamiento Azul", " (1 byte)", false},
          {6, "Notificación Azul", " (1 byte)", true},
          {7, "Accionamiento On/Off", " (1 bit)", false},
          {8, "Notificación On/Off", " (1 bit)", true}}},
        {KindChart, {{1, "Dirección de representación", "", false}}},
    };
    static const std::vector<AddressRowLayout> kNone;
    const auto it = rows.find(kind);
    // A kind with no entry, for example an on/off object or a custom panel, gets no plain address
    // rows.
    return it == rows.end() ? kNone : it->second;
}
