#include "core/ObjectFields.h"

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

namespace {

using enum FieldValue;
using enum ExtraList;

// A blind has slats, and so slat fields in its files, only when it is venetian.
bool venetianBlind(const Objeto& object)
{
    return static_cast<const ObjetoPersiana&>(object).TPersiana == 1;
}

// ---- the fields every object has ----
// Named one by one: a custom-panel element lists them in another order.
constexpr ObjectField kLabel{"Label", Text, &Objeto::objectLabel};
constexpr ObjectField kPlan{"Map", Number, &Objeto::planIndex};
constexpr ObjectField kLeft{"PosX", Number, &Objeto::Left};
constexpr ObjectField kTop{"PosY", Number, &Objeto::Top};
constexpr ObjectField kIconName{"IconName", Text, &Objeto::iconName};
constexpr ObjectField kIconPath{"IconPath", Text, &Objeto::Hint};
constexpr ObjectField kIcon{"Icon", Number, &Objeto::iconNumber};

constexpr ObjectField kCommon[] = {kLabel, kPlan, kLeft, kTop, kIconName, kIconPath, kIcon};
// An element's children around its own: the label first, then its icon and position.
constexpr ObjectField kElementHead[] = {kLabel};
constexpr ObjectField kElementPosition[] = {kIconName, kIcon, kPlan, kLeft, kTop};

// ---- the kinds ----
// Columns: key, value, member, record slot, property-panel row, extra list,
// present only when. Rows in the project file's order.

using OnOff = ObjetoOnOff;
constexpr ObjectField kOnOff[] = {
    {"Clase", Number, &OnOff::Clase, 4},
    {"DA", Address, &OnOff::DA, 0},
    {"DAPress", Address, &OnOff::DAPress, 1},
    {"DARelease", Address, &OnOff::DARelease, 2},
    {"DN", Addresses, &OnOff::DN, 3, 0, Always},
    {"TipoObjetos", Number, &OnOff::TipoObjetos, 9},
    {"TipoDatoPress", DataType, &OnOff::TipoDatoPress, 5},
    {"TipoDatoRelease", DataType, &OnOff::TipoDatoRelease, 6},
    {"ValorPress", Number, &OnOff::ValorPress, 7},
    {"ValorRelease", Number, &OnOff::ValorRelease, 8},
    {"TiempoDeteccion", Number, &OnOff::TiempoDeteccion, 10},
};

using Dimmer = ObjetoDimmer;
constexpr ObjectField kDimmer[] = {
    {"DA", Address, &Dimmer::DA, 0, 1},
    {"DN", Addresses, &Dimmer::DN, 1, 2, Always},
    {"DANivel", Address, &Dimmer::DANivel, 2, 3},
    {"DNNivel", Addresses, &Dimmer::DNNivel, 3, 4, Always},
};

// The thermostat's records carry program-wide values and, for a Lumiq
// panel's internal thermostat, the panel thermostat's: they are written by
// hand (ObjectRecordWriter), so no field has a slot here.
using Thermostat = ObjetoTermostato;
constexpr ObjectField kThermostat[] = {
    {"DA", Addresses, &Thermostat::DA, -1, 1, WhenInternal},
    {"DN", Addresses, &Thermostat::DN, -1, 2, WhenExternal},
    {"DAConsigna", Addresses, &Thermostat::DAConsigna, -1, 3, WhenInternal},
    {"DNConsigna", Addresses, &Thermostat::DNConsigna, -1, 4, WhenExternal},
    {"DAAmbiente", Addresses, &Thermostat::DAAmbiente, -1, 5, WhenInternal},
    {"DNAmbiente", Addresses, &Thermostat::DNAmbiente, -1, 6, WhenExternal},
    {"Interno", Flag, &Thermostat::Interno},
    {"ControlRow1", Number, &Thermostat::ControlRow1},
    {"ControlRow2", Number, &Thermostat::ControlRow2},
    {"DRef", Address, &Thermostat::DRef},
    {"DLock", Address, &Thermostat::DLock},
    {"LockEnabled", Number, &Thermostat::LockEnabled},
    {"TypeController", Number, &Thermostat::TypeController},
    {"PerController", Number, &Thermostat::PerController},
    {"LimitEnabled", Number, &Thermostat::LimitEnabled},
    // The reference-change address once more; read after DRef, so it wins.
    ObjectField{"TempRef", Address, &Thermostat::DRef}.repeated(),
    {"TempDesv", Real, &Thermostat::TempDesv},
    {"TempMin", Real, &Thermostat::TempMin},
    {"TempMax", Real, &Thermostat::TempMax},
    {"Placebo", Number, &Thermostat::Placebo},
    {"CalorON", Address, &Thermostat::CalorON},
    {"FrioON", Address, &Thermostat::FrioON},
    {"PWMC", Address, &Thermostat::PWMC},
    {"PWMF", Address, &Thermostat::PWMF},
    {"Kp", Number, &Thermostat::Kp},
    {"Ki", Number, &Thermostat::Ki},
    {"Desv", Address, &Thermostat::Desv},
    {"T", Number, &Thermostat::T},
    {"Preset", Number, &Thermostat::Preset},
    {"SensorEnabled", Number, &Thermostat::SensorEnabled},
    {"SensorDir", Address, &Thermostat::SensorDir},
    {"SensorWeight", Number, &Thermostat::SensorWeight},
    {"ShowSonda", Number, &Thermostat::ShowSonda},
    {"Buttons", ButtonRecords, &Thermostat::Buttons},
    {"Buttons_Interno", ButtonRecords, &Thermostat::Buttons_Interno},
};

using Sound = ObjetoSonido;
constexpr ObjectField kSound[] = {
    {"DA", Address, &Sound::DA, 0, 1},
    {"DN", Addresses, &Sound::DN, 1, 2, Always},
    {"DAVolumen", Address, &Sound::DAVolumen, 2, 3},
    {"DNVolumen", Addresses, &Sound::DNVolumen, 3, 4, Always},
    {"DACanal", Address, &Sound::DACanal, 4, 5},
    {"DNCanal", Addresses, &Sound::DNCanal, 5, 6, Always},
};

// DA and DN go to the panel but the property panel does not edit them, and
// DN is no extra list.
using Blind = ObjetoPersiana;
constexpr ObjectField kBlind[] = {
    {"TPersiana", Number, &Blind::TPersiana},
    {"DA", Address, &Blind::DA, 0},
    {"DN", Addresses, &Blind::DN, 1},
    {"DANivel", Address, &Blind::DANivel, 2, 1},
    {"DNNivel", Addresses, &Blind::DNNivel, 3, 2, Always},
    {"DALama", Address, &Blind::DALama, 4, 3, No, venetianBlind},
    {"DNLama", Addresses, &Blind::DNLama, 5, 4, Always, venetianBlind},
};

// The panel's records (background reference, element count) are written by hand.
using Panel = ObjetoConfigurador;
constexpr ObjectField kPanel[] = {
    {"ImageBG", Text, &Panel::ImageBG},
    {"isURL", Flag, &Panel::isURL},
    {"UserConf", Text, &Panel::UserConf},
    {"PassConf", Text, &Panel::PassConf},
    {"Elements", ElementRecords, &Panel::Elements},
};

using Scene = ObjetoPulsador;
constexpr ObjectField kScene[] = {
    {"DA", Address, &Scene::DA, 0, 1},
    {"DN", Addresses, &Scene::DN, 1, 0, Always},
    {"TipoDato", DataType, &Scene::TipoDato, 2},
    {"ValorDato", Number, &Scene::ValorDato, 3},
    {"SaveScene", Flag, &Scene::SaveScene, 4},
    {"TimeScene", Number, &Scene::TimeScene, 5},
};

// The camera's address travels in a record's label line: written by hand.
constexpr ObjectField kCamera[] = {
    {"URL", Text, &ObjetoCamara::URL},
};

using Colour = ObjetoColorPicker;
constexpr ObjectField kColourPicker[] = {
    {"DAR", Address, &Colour::DAR, 0, 1},
    {"DNR", Addresses, &Colour::DNR, 1, 2, Always},
    {"DAG", Address, &Colour::DAG, 2, 3},
    {"DNG", Addresses, &Colour::DNG, 3, 4, Always},
    {"DAB", Address, &Colour::DAB, 4, 5},
    {"DNB", Addresses, &Colour::DNB, 5, 6, Always},
    {"DAO", Address, &Colour::DAO, 6, 7},
    {"DNO", Addresses, &Colour::DNO, 7, 8, Always},
};

// A chart's DN is one address, not a list.
constexpr ObjectField kChart[] = {
    {"DN", Address, &ObjetoGrafica::DN, 0, 1},
    {"Tipo_grafica", Number, &ObjetoGrafica::Tipo_grafica, 1},
};

// ---- custom-panel elements ----
constexpr ObjectField kValueLabel[] = {
    {"DN", Addresses, &ObjetoLabel::DN, 1},
    {"Mult", Single, &ObjetoLabel::Mult, 2},
    {"Desv", Single, &ObjetoLabel::Desv, 3},
};

// Which records a button gives depends on EsPulsador: written by hand.
using Button = ObjetoButton;
constexpr ObjectField kButton[] = {
    {"DA", Address, &Button::DA},
    {"DN", Addresses, &Button::DN},
    ObjectField{"EsPulsador", Flag, &Button::EsPulsador}.afterCommonChildren(),
    ObjectField{"TipoDato", DataType, &Button::TipoDato}.afterCommonChildren(),
    ObjectField{"ValorDato", Number, &Button::ValorDato}.afterCommonChildren(),
};

constexpr ObjectField kSlider[] = {
    {"DA", Address, &ObjetoSlider::DA, 0},
    {"DN", Addresses, &ObjetoSlider::DN, 1},
    ObjectField{"TipoSlider", Number, &ObjetoSlider::TipoSlider, 2}.afterCommonChildren(),
};

constexpr ObjectField kStepper[] = {
    {"DA", Address, &ObjetoStepper::DA, 0},
    {"DN", Addresses, &ObjetoStepper::DN, 1},
};

// ---- thermostat buttons ----
using ThermostatButton = Componente_Termostato;
constexpr ButtonField kButtonRecord[] = {
    {"Exist", Flag, &ThermostatButton::Exist},
    {"Label", Text, &ThermostatButton::Label},
    {"DA", Address, &ThermostatButton::DA},
    {"DN", Address, &ThermostatButton::DN},
    {"IconName", Text, &ThermostatButton::IconName},
    {"Icon", Number, &ThermostatButton::Icon},
    {"Value", Number, &ThermostatButton::Value},
};

// ---- consistency of the tables ----
// The value form and the member's type agree.
template <class Record>
constexpr bool typeFits(const RecordField<Record>& f)
{
    switch (f.value) {
    case Address:
    case Number:
    case DataType: return std::holds_alternative<int Record::*>(f.member);
    case Addresses: return std::holds_alternative<AddressList Record::*>(f.member);
    case Flag: return std::holds_alternative<bool Record::*>(f.member);
    case Text: return std::holds_alternative<QString Record::*>(f.member);
    case Real: return std::holds_alternative<double Record::*>(f.member);
    case Single: return std::holds_alternative<float Record::*>(f.member);
    case ButtonRecords: return std::holds_alternative<std::vector<Componente_Termostato> Record::*>(f.member);
    case ElementRecords: return std::holds_alternative<ElementList Record::*>(f.member);
    }
    return false;
}

// Only address lists are extra lists; the slots a table gives are distinct.
template <class Record, std::size_t N>
constexpr bool consistent(const RecordField<Record> (&fields)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!typeFits(fields[i]))
            return false;
        if (fields[i].extraList != No && fields[i].value != Addresses)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (fields[i].slot >= 0 && fields[i].slot == fields[j].slot)
                return false;
    }
    return true;
}

static_assert(consistent(kCommon) && consistent(kOnOff) && consistent(kDimmer) && consistent(kThermostat) &&
              consistent(kSound) && consistent(kBlind) && consistent(kPanel) && consistent(kScene) &&
              consistent(kCamera) && consistent(kColourPicker) && consistent(kChart) && consistent(kValueLabel) &&
              consistent(kButton) && consistent(kSlider) && consistent(kStepper) && consistent(kButtonRecord));

template <class Kind>
std::unique_ptr<Objeto> create()
{
    return std::make_unique<Kind>();
}

template <class Kind>
bool same(const Objeto& a, const Objeto& b)
{
    return static_cast<const Kind&>(a) == static_cast<const Kind&>(b);
}

template <class Kind>
ObjectKindFields describe(int kind, std::span<const ObjectField> fields)
{
    return ObjectKindFields{kind, &typeid(Kind), fields, &create<Kind>, &same<Kind>};
}

const std::vector<ObjectKindFields>& allKinds()
{
    static const std::vector<ObjectKindFields> kinds{
        describe<Objeto>(KindNone, {}),
        describe<ObjetoOnOff>(KindOnOff, kOnOff),
        describe<ObjetoDimmer>(KindDimmer, kDimmer),
        describe<ObjetoTermostato>(KindTermostato, kThermostat),
        describe<ObjetoSonido>(KindSonido, kSound),
        describe<ObjetoPersiana>(KindPersiana, kBlind),
        describe<ObjetoConfigurador>(KindConfigurador, kPanel),
        describe<ObjetoPulsador>(KindPulsador, kScene),
        describe<ObjetoCamara>(KindCamara, kCamera),
        describe<ObjetoColorPicker>(KindColorPicker, kColourPicker),
        describe<ObjetoGrafica>(KindGrafica, kChart),
        describe<ObjetoLabel>(KindLabel, kValueLabel),
        describe<ObjetoButton>(KindButton, kButton),
        describe<ObjetoSlider>(KindSlider, kSlider),
        describe<ObjetoStepper>(KindStepper, kStepper),
    };
    return kinds;
}

}  // namespace

namespace ObjectFields {

std::span<const ObjectField> commonFields()
{
    return kCommon;
}

const char* commonKey(int Objeto::*member)
{
    for (const ObjectField& f : kCommon)
        if (const auto* m = std::get_if<int Objeto::*>(&f.member); m && *m == member)
            return f.key;
    return "";
}

std::vector<const ObjectField*> elementRecord(const ObjectKindFields& kind)
{
    std::vector<const ObjectField*> record;
    for (const ObjectField& f : kElementHead)
        record.push_back(&f);
    for (const ObjectField& f : kind.fields)
        if (!f.afterPosition)
            record.push_back(&f);
    for (const ObjectField& f : kElementPosition)
        record.push_back(&f);
    for (const ObjectField& f : kind.fields)
        if (f.afterPosition)
            record.push_back(&f);
    return record;
}

std::span<const ButtonField> buttonFields()
{
    return kButtonRecord;
}

std::span<const ObjectKindFields> kinds()
{
    return allKinds();
}

const ObjectKindFields* kindOf(const Objeto& object)
{
    for (const ObjectKindFields& k : allKinds())
        if (*k.type == typeid(object))
            return &k;
    return nullptr;
}

const ObjectKindFields* kindOfCode(int kindCode)
{
    for (const ObjectKindFields& k : allKinds())
        if (k.kind == kindCode)
            return &k;
    return nullptr;
}

bool isExtraList(const ObjectField& field, const Objeto& object)
{
    switch (field.extraList) {
    case No: return false;
    case Always: return true;
    case WhenInternal: return static_cast<const ObjetoTermostato&>(object).Interno;
    case WhenExternal: return !static_cast<const ObjetoTermostato&>(object).Interno;
    }
    return false;
}

}  // namespace ObjectFields
