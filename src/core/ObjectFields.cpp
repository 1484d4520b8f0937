/*
 * Holds the field tables of each plan-object kind, each custom-panel element and the thermostat
 * buttons as constexpr arrays, and checks them at compile time. One lazily built list ties each
 * table to its class. Callers find a kind by class (kindOf) or by code (kindOfCode) and then walk
 * its span of fields; each entry also carries a factory and an equality test for that class.
 * elementRecord merges a kind's fields with the shared element fields into the order an element's
 * record uses. isExtraList resolves a field's ExtraList setting against the object's current
 * state.
 */
#include "core/ObjectFields.h"

#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"

namespace {

using enum FieldValue;
using enum ExtraList;

// A blind has slats, and so slat fields in its files, only when it is venetian.
bool venetianBlind(const PlanObject& object)
{
    // The cast assumes a BlindObject; the test is attached only to kBlind's slat fields. TPersiana
    // comes first in that table, so it has been read before the test runs. Any value other than 1
    // leaves DALama and DNLama out of the files.
    return static_cast<const BlindObject&>(object).TPersiana == 1;
}

// ---- the fields every object has ----
// Named one by one: a custom-panel element lists them in another order.
constexpr ObjectField kLabel{"Label", Text, &PlanObject::objectLabel};
constexpr ObjectField kPlan{"Map", Number, &PlanObject::planIndex};
constexpr ObjectField kLeft{"PosX", Number, &PlanObject::Left};
constexpr ObjectField kTop{"PosY", Number, &PlanObject::Top};
constexpr ObjectField kIconName{"IconName", Text, &PlanObject::iconName};
// The file's key and the member's name differ here: the IconPath entry is stored in Hint.
constexpr ObjectField kIconPath{"IconPath", Text, &PlanObject::Hint};
constexpr ObjectField kIcon{"Icon", Number, &PlanObject::iconNumber};

// The seven common fields in a plan object's order.
constexpr ObjectField kCommon[] = {kLabel, kPlan, kLeft, kTop, kIconName, kIconPath, kIcon};
// An element's children around its own: the label first, then its icon and position.
constexpr ObjectField kElementHead[] = {kLabel};
// Together with kElementHead these are the six common fields an element carries; IconPath is not
// among them.
constexpr ObjectField kElementPosition[] = {kIconName, kIcon, kPlan, kLeft, kTop};

// ---- the kinds ----
// Columns: key, value, member, record slot, property-panel row, extra list,
// present only when. Rows in the project file's order.

constexpr ObjectField kOnOff[] = {
    {"Clase", Number, &OnOffObject::Clase, 4},
    {"DA", Address, &OnOffObject::DA, 0},
    {"DAPress", Address, &OnOffObject::DAPress, 1},
    {"DARelease", Address, &OnOffObject::DARelease, 2},
    {"DN", Addresses, &OnOffObject::DN, 3, 0, Always},
    {"TipoObjetos", Number, &OnOffObject::TipoObjetos, 9},
    {"TipoDatoPress", DataType, &OnOffObject::TipoDatoPress, 5},
    {"TipoDatoRelease", DataType, &OnOffObject::TipoDatoRelease, 6},
    {"ValorPress", Number, &OnOffObject::ValorPress, 7},
    {"ValorRelease", Number, &OnOffObject::ValorRelease, 8},
    {"TiempoDeteccion", Number, &OnOffObject::TiempoDeteccion, 10},
};

// Each address is followed by its list, and both lists are extra lists on every dimmer. The four
// fields take records 0 to 3 and address rows 1 to 4.
constexpr ObjectField kDimmer[] = {
    {"DA", Address, &DimmerObject::DA, 0, 1},
    {"DN", Addresses, &DimmerObject::DN, 1, 2, Always},
    {"DANivel", Address, &DimmerObject::DANivel, 2, 3},
    {"DNNivel", Addresses, &DimmerObject::DNNivel, 3, 4, Always},
};

// The thermostat's records carry program-wide values and, for a Lumiq
// panel's internal thermostat, the panel thermostat's: they are written by
// hand (ObjectRecordWriter), so no field has a slot here.
constexpr ObjectField kThermostat[] = {
    {"DA", Addresses, &ThermostatObject::DA, -1, 1, WhenInternal},
    {"DN", Addresses, &ThermostatObject::DN, -1, 2, WhenExternal},
    {"DAConsigna", Addresses, &ThermostatObject::DAConsigna, -1, 3, WhenInternal},
    {"DNConsigna", Addresses, &ThermostatObject::DNConsigna, -1, 4, WhenExternal},
    {"DAAmbiente", Addresses, &ThermostatObject::DAAmbiente, -1, 5, WhenInternal},
    {"DNAmbiente", Addresses, &ThermostatObject::DNAmbiente, -1, 6, WhenExternal},
    {"Interno", Flag, &ThermostatObject::Interno},
    {"ControlRow1", Number, &ThermostatObject::ControlRow1},
    {"ControlRow2", Number, &ThermostatObject::ControlRow2},
    {"DRef", Address, &ThermostatObject::DRef},
    {"DLock", Address, &ThermostatObject::DLock},
    {"LockEnabled", Number, &ThermostatObject::LockEnabled},
    {"TypeController", Number, &ThermostatObject::TypeController},
    {"PerController", Number, &ThermostatObject::PerController},
    {"LimitEnabled", Number, &ThermostatObject::LimitEnabled},
    // The reference-change address once more; read after DRef, so it wins.
    ObjectField{"TempRef", Address, &ThermostatObject::DRef}.repeated(),
    {"TempDesv", Real, &ThermostatObject::TempDesv},
    {"TempMin", Real, &ThermostatObject::TempMin},
    {"TempMax", Real, &ThermostatObject::TempMax},
    {"Placebo", Number, &ThermostatObject::Placebo},
    {"CalorON", Address, &ThermostatObject::CalorON},
    {"FrioON", Address, &ThermostatObject::FrioON},
    {"PWMC", Address, &ThermostatObject::PWMC},
    {"PWMF", Address, &ThermostatObject::PWMF},
    {"Kp", Number, &ThermostatObject::Kp},
    {"Ki", Number, &ThermostatObject::Ki},
    {"Desv", Address, &ThermostatObject::Desv},
    {"T", Number, &ThermostatObject::T},
    {"Preset", Number, &ThermostatObject::Preset},
    {"SensorEnabled", Number, &ThermostatObject::SensorEnabled},
    {"SensorDir", Address, &ThermostatObject::SensorDir},
    {"SensorWeight", Number, &ThermostatObject::SensorWeight},
    {"ShowSonda", Number, &ThermostatObject::ShowSonda},
    {"Buttons", ButtonRecords, &ThermostatObject::Buttons},
    {"Buttons_Interno", ButtonRecords, &ThermostatObject::Buttons_Interno},
};

// The same pattern for three pairs: records 0 to 5, rows 1 to 6, and every list an extra list.
constexpr ObjectField kSound[] = {
    {"DA", Address, &SoundObject::DA, 0, 1},
    {"DN", Addresses, &SoundObject::DN, 1, 2, Always},
    {"DAVolumen", Address, &SoundObject::DAVolumen, 2, 3},
    {"DNVolumen", Addresses, &SoundObject::DNVolumen, 3, 4, Always},
    {"DACanal", Address, &SoundObject::DACanal, 4, 5},
    {"DNCanal", Addresses, &SoundObject::DNCanal, 5, 6, Always},
};

// DA and DN go to the panel but the property panel does not edit them, and
// DN is no extra list.
constexpr ObjectField kBlind[] = {
    {"TPersiana", Number, &BlindObject::TPersiana},
    {"DA", Address, &BlindObject::DA, 0},
    {"DN", Addresses, &BlindObject::DN, 1},
    {"DANivel", Address, &BlindObject::DANivel, 2, 1},
    {"DNNivel", Addresses, &BlindObject::DNNivel, 3, 2, Always},
    {"DALama", Address, &BlindObject::DALama, 4, 3, No, venetianBlind},
    {"DNLama", Addresses, &BlindObject::DNLama, 5, 4, Always, venetianBlind},
};

// The panel's records (background reference, element count) are written by hand.
constexpr ObjectField kPanel[] = {
    {"ImageBG", Text, &CustomPanelObject::ImageBG},
    {"isURL", Flag, &CustomPanelObject::isURL},
    {"UserConf", Text, &CustomPanelObject::UserConf},
    {"PassConf", Text, &CustomPanelObject::PassConf},
    {"Elements", ElementRecords, &CustomPanelObject::Elements},
};

// DN's panel row is 0, so the property panel shows no row for it although it is an extra list. The
// data type, value, save and time settings take records 2 to 5 without a row.
constexpr ObjectField kScene[] = {
    {"DA", Address, &SceneObject::DA, 0, 1},
    {"DN", Addresses, &SceneObject::DN, 1, 0, Always},
    {"TipoDato", DataType, &SceneObject::TipoDato, 2},
    {"ValorDato", Number, &SceneObject::ValorDato, 3},
    {"SaveScene", Flag, &SceneObject::SaveScene, 4},
    {"TimeScene", Number, &SceneObject::TimeScene, 5},
};

// The camera's address travels in a record's label line: written by hand.
constexpr ObjectField kCamera[] = {
    {"URL", Text, &CameraObject::URL},
};

// Four address and list pairs, records 0 to 7 and rows 1 to 8, with each DN list an extra list.
constexpr ObjectField kColourPicker[] = {
    {"DAR", Address, &ColourPickerObject::DAR, 0, 1},
    {"DNR", Addresses, &ColourPickerObject::DNR, 1, 2, Always},
    {"DAG", Address, &ColourPickerObject::DAG, 2, 3},
    {"DNG", Addresses, &ColourPickerObject::DNG, 3, 4, Always},
    {"DAB", Address, &ColourPickerObject::DAB, 4, 5},
    {"DNB", Addresses, &ColourPickerObject::DNB, 5, 6, Always},
    {"DAO", Address, &ColourPickerObject::DAO, 6, 7},
    {"DNO", Addresses, &ColourPickerObject::DNO, 7, 8, Always},
};

// A chart's DN is one address, not a list.
constexpr ObjectField kChart[] = {
    {"DN", Address, &ChartObject::DN, 0, 1},
    {"Tipo_grafica", Number, &ChartObject::Tipo_grafica, 1},
};

// ---- custom-panel elements ----
constexpr ObjectField kValueLabel[] = {
    {"DN", Addresses, &PanelLabel::DN, 1},
    {"Mult", Single, &PanelLabel::Mult, 2},
    {"Desv", Single, &PanelLabel::Desv, 3},
};

// Which records a button gives depends on EsPulsador: written by hand.
constexpr ObjectField kButton[] = {
    {"DA", Address, &PanelButton::DA},
    {"DN", Addresses, &PanelButton::DN},
    ObjectField{"EsPulsador", Flag, &PanelButton::EsPulsador}.afterCommonChildren(),
    ObjectField{"TipoDato", DataType, &PanelButton::TipoDato}.afterCommonChildren(),
    ObjectField{"ValorDato", Number, &PanelButton::ValorDato}.afterCommonChildren(),
};

// TipoSlider takes record 2 but is written after the element's common children, while DA and DN
// stay before them.
constexpr ObjectField kSlider[] = {
    {"DA", Address, &PanelSlider::DA, 0},
    {"DN", Addresses, &PanelSlider::DN, 1},
    ObjectField{"TipoSlider", Number, &PanelSlider::TipoSlider, 2}.afterCommonChildren(),
};

// A stepper has only its two addresses, records 0 and 1, with no panel row and no extra list.
constexpr ObjectField kStepper[] = {
    {"DA", Address, &PanelStepper::DA, 0},
    {"DN", Addresses, &PanelStepper::DN, 1},
};

// ---- thermostat buttons ----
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
    // Address, Number and DataType all need an int member. The constructor stores the member under
    // its own type, so a Real field pointing at a float member fails here and stops the build
    // through the static_assert.
    switch (f.value) {
    case Address:
    case Number:
    case DataType: return std::holds_alternative<int Record::*>(f.member);
    case Addresses: return std::holds_alternative<AddressList Record::*>(f.member);
    case Flag: return std::holds_alternative<bool Record::*>(f.member);
    case Text: return std::holds_alternative<QString Record::*>(f.member);
    case Real: return std::holds_alternative<double Record::*>(f.member);
    case Single: return std::holds_alternative<float Record::*>(f.member);
    case ButtonRecords: return std::holds_alternative<std::vector<ThermostatButton> Record::*>(f.member);
    case ElementRecords: return std::holds_alternative<ElementList Record::*>(f.member);
    }
    // Reached only for a value outside the enumerators, which counts as a mismatch.
    return false;
}

// Only address lists are extra lists; the slots a table gives are distinct.
template <class Record, std::size_t N>
constexpr bool consistent(const RecordField<Record> (&fields)[N])
{
    // Each field is compared with every earlier one, so the check is quadratic in the table's
    // length; it runs only at compile time.
    for (std::size_t i = 0; i < N; ++i) {
        if (!typeFits(fields[i]))
            return false;
        // For example, kChart's single-address DN must keep No; marking it Always makes the table
        // inconsistent.
        if (fields[i].extraList != No && fields[i].value != Addresses)
            return false;
        // A slot of -1 means no record, so any number of fields may share it; a slot of 0 or above
        // may appear only once in a table.
        for (std::size_t j = 0; j < i; ++j)
            if (fields[i].slot >= 0 && fields[i].slot == fields[j].slot)
                return false;
    }
    return true;
}

// Evaluated at compile time, so a table that breaks one of these rules stops the build.
static_assert(consistent(kCommon) && consistent(kOnOff) && consistent(kDimmer) && consistent(kThermostat) &&
              consistent(kSound) && consistent(kBlind) && consistent(kPanel) && consistent(kScene) &&
              consistent(kCamera) && consistent(kColourPicker) && consistent(kChart) && consistent(kValueLabel) &&
              consistent(kButton) && consistent(kSlider) && consistent(kStepper) && consistent(kButtonRecord));

// Gives each kind's factory a plain function pointer, with one instance per class.
template <class Kind>
std::unique_ptr<PlanObject> create()
{
    return std::make_unique<Kind>();
}

template <class Kind>
bool same(const PlanObject& a, const PlanObject& b)
{
    // Both casts assume objects of Kind; nothing here checks that, so callers must first make sure
    // both are of this class.
    return static_cast<const Kind&>(a) == static_cast<const Kind&>(b);
}

template <class Kind>
ObjectKindFields describe(int kind, std::span<const ObjectField> fields)
{
    // The span refers to a static table, so it stays valid for the whole run.
    return ObjectKindFields{kind, &typeid(Kind), fields, &create<Kind>, &same<Kind>};
}

const std::vector<ObjectKindFields>& allKinds()
{
    // Built once on first use; initialisation of a function-local static is thread-safe. The first
    // entry, PlanObject with no fields, stands for KindNone.
    static const std::vector<ObjectKindFields> kinds{
        describe<PlanObject>(KindNone, {}),
        describe<OnOffObject>(KindOnOff, kOnOff),
        describe<DimmerObject>(KindDimmer, kDimmer),
        describe<ThermostatObject>(KindThermostat, kThermostat),
        describe<SoundObject>(KindSound, kSound),
        describe<BlindObject>(KindBlind, kBlind),
        describe<CustomPanelObject>(KindCustomPanel, kPanel),
        describe<SceneObject>(KindScene, kScene),
        describe<CameraObject>(KindCamera, kCamera),
        describe<ColourPickerObject>(KindColorPicker, kColourPicker),
        describe<ChartObject>(KindChart, kChart),
        describe<PanelLabel>(KindLabel, kValueLabel),
        describe<PanelButton>(KindButton, kButton),
        describe<PanelSlider>(KindSlider, kSlider),
        describe<PanelStepper>(KindStepper, kStepper),
    };
    return kinds;
}

}  // namespace

namespace ObjectFields {

// A view of the static kCommon array, valid for the whole run.
std::span<const ObjectField> commonFields()
{
    return kCommon;
}

// Only int members are searched, so only Map, PosX, PosY and Icon can be found. Any other member
// gives an empty text, not null.
const char* commonKey(int PlanObject::*member)
{
    for (const ObjectField& f : kCommon)
        if (const auto* m = std::get_if<int PlanObject::*>(&f.member); m && *m == member)
            return f.key;
    return "";
}

// For a slider this gives Label, DA, DN, IconName, Icon, Map, PosX, PosY, TipoSlider. The pointers
// refer to static tables and to kind.fields, so they stay valid as long as that span does.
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
    // The second pass keeps the table's own order among the afterPosition fields.
    for (const ObjectField& f : kind.fields)
        if (f.afterPosition)
            record.push_back(&f);
    return record;
}

std::span<const ButtonField> buttonFields()
{
    return kButtonRecord;
}

// A view of the static vector, which this call builds if it does not exist yet.
std::span<const ObjectKindFields> kinds()
{
    return allKinds();
}

// Matches type_info by equality, not by inheritance, so a class derived from a listed one gives
// null.
const ObjectKindFields* kindOf(const PlanObject& object)
{
    for (const ObjectKindFields& k : allKinds())
        if (*k.type == typeid(object))
            return &k;
    return nullptr;
}

// A linear search over the fifteen entries, where the first entry with this code wins.
const ObjectKindFields* kindOfCode(int kindCode)
{
    for (const ObjectKindFields& k : allKinds())
        if (k.kind == kindCode)
            return &k;
    return nullptr;
}

bool isExtraList(const ObjectField& field, const PlanObject& object)
{
    switch (field.extraList) {
    case No: return false;
    case Always: return true;
    // Both thermostat cases cast to ThermostatObject, so they may appear only in a thermostat's
    // table. The answer follows Interno as it stands now and changes when Interno changes.
    case WhenInternal: return static_cast<const ThermostatObject&>(object).Interno;
    case WhenExternal: return !static_cast<const ThermostatObject&>(object).Interno;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

}  // namespace ObjectFields
