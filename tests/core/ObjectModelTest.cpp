#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/KnxAddress.h"
#include "core/ObjectFields.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/Theme.h"
#include "core/ThermostatObject.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>

namespace {

// One field of a plan-object class, reached through the base class: its name,
// its value as text, and a writer that stores a value unlike any default.
struct Field {
    std::string name;
    std::function<QString(const PlanObject&)> read;
    std::function<void(PlanObject&)> change;
    QString defaultText;
    bool isAddressList = false;
};

QString asText(int v) { return QString::number(v); }
QString asText(bool v) { return v ? "true" : "false"; }
QString asText(float v) { return QString::number(v, 'g', 9); }
QString asText(double v) { return QString::number(v, 'g', 17); }
QString asText(const QString& v) { return '"' + v + '"'; }
QString asText(const AddressList& v) { return '[' + formatAddressList(v) + ']'; }

int changedValue(int v) { return v + 1234; }
bool changedValue(bool v) { return !v; }
float changedValue(float v) { return v + 2.5f; }
double changedValue(double v) { return v + 7.25; }
QString changedValue(const QString& v) { return v + "-changed"; }
AddressList changedValue(const AddressList&) { return {2563, 0, 65535}; }

template <class T, class V>
Field field(const char* name, V T::*member, V defaultValue)
{
    return Field{name,
                 [member](const PlanObject& o) { return asText(dynamic_cast<const T&>(o).*member); },
                 [member](PlanObject& o) {
                     V& value = dynamic_cast<T&>(o).*member;
                     value = changedValue(value);
                 },
                 asText(defaultValue), std::is_same_v<V, AddressList>};
}

struct KindFields {
    int kind;
    const std::type_info& type;
    std::vector<Field> fields;
};

const AddressList kZero{0};

// Every kind with every own field and its default.
const std::vector<KindFields>& allKinds()
{
    static const std::vector<KindFields> kinds{
        {KindNone, typeid(PlanObject), {}},
        {KindOnOff, typeid(OnOffObject),
         {field("DA", &OnOffObject::DA, 0), field("DAPress", &OnOffObject::DAPress, 0), field("DARelease", &OnOffObject::DARelease, 0),
          field("DN", &OnOffObject::DN, kZero), field("Clase", &OnOffObject::Clase, 0), field("ValorPress", &OnOffObject::ValorPress, 1),
          field("ValorRelease", &OnOffObject::ValorRelease, 0), field("TipoDatoPress", &OnOffObject::TipoDatoPress, 0),
          field("TipoDatoRelease", &OnOffObject::TipoDatoRelease, 0), field("TipoObjetos", &OnOffObject::TipoObjetos, 1),
          field("TiempoDeteccion", &OnOffObject::TiempoDeteccion, 300)}},
        {KindDimmer, typeid(DimmerObject),
         {field("DA", &DimmerObject::DA, 0), field("DN", &DimmerObject::DN, kZero), field("DANivel", &DimmerObject::DANivel, 0),
          field("DNNivel", &DimmerObject::DNNivel, kZero)}},
        {KindThermostat, typeid(ThermostatObject),
         {field("DA", &ThermostatObject::DA, kZero), field("DN", &ThermostatObject::DN, kZero), field("DAConsigna", &ThermostatObject::DAConsigna, kZero),
          field("DNConsigna", &ThermostatObject::DNConsigna, kZero), field("DAAmbiente", &ThermostatObject::DAAmbiente, kZero),
          field("DNAmbiente", &ThermostatObject::DNAmbiente, kZero), field("DRef", &ThermostatObject::DRef, 0), field("DLock", &ThermostatObject::DLock, 0),
          field("ControlRow1", &ThermostatObject::ControlRow1, 0), field("ControlRow2", &ThermostatObject::ControlRow2, 0),
          field("Placebo", &ThermostatObject::Placebo, 0), field("LockEnabled", &ThermostatObject::LockEnabled, 1),
          field("TypeController", &ThermostatObject::TypeController, 2), field("PerController", &ThermostatObject::PerController, 0),
          field("LimitEnabled", &ThermostatObject::LimitEnabled, 0), field("TempDesv", &ThermostatObject::TempDesv, 3.0),
          field("TempMin", &ThermostatObject::TempMin, 15.0), field("TempMax", &ThermostatObject::TempMax, 25.0),
          field("SensorEnabled", &ThermostatObject::SensorEnabled, 0), field("SensorDir", &ThermostatObject::SensorDir, 0),
          field("SensorWeight", &ThermostatObject::SensorWeight, 0), field("ShowSonda", &ThermostatObject::ShowSonda, 0),
          field("Interno", &ThermostatObject::Interno, false), field("Kp", &ThermostatObject::Kp, 20), field("Ki", &ThermostatObject::Ki, 10),
          field("T", &ThermostatObject::T, 1), field("Desv", &ThermostatObject::Desv, 0), field("Preset", &ThermostatObject::Preset, 0),
          field("CalorON", &ThermostatObject::CalorON, 0), field("FrioON", &ThermostatObject::FrioON, 0), field("PWMC", &ThermostatObject::PWMC, 0),
          field("PWMF", &ThermostatObject::PWMF, 0)}},
        {KindSound, typeid(SoundObject),
         {field("DA", &SoundObject::DA, 0), field("DN", &SoundObject::DN, kZero), field("DAVolumen", &SoundObject::DAVolumen, 0),
          field("DNVolumen", &SoundObject::DNVolumen, kZero), field("DACanal", &SoundObject::DACanal, 0),
          field("DNCanal", &SoundObject::DNCanal, kZero)}},
        {KindBlind, typeid(BlindObject),
         {field("TPersiana", &BlindObject::TPersiana, 0), field("DA", &BlindObject::DA, 0), field("DN", &BlindObject::DN, kZero),
          field("DANivel", &BlindObject::DANivel, 0), field("DNNivel", &BlindObject::DNNivel, kZero), field("DALama", &BlindObject::DALama, 0),
          field("DNLama", &BlindObject::DNLama, kZero)}},
        {KindCustomPanel, typeid(CustomPanelObject),
         {field("ImageBG", &CustomPanelObject::ImageBG, QString()),
          field("UserConf", &CustomPanelObject::UserConf, QString()),
          field("PassConf", &CustomPanelObject::PassConf, QString()),
          field("isURL", &CustomPanelObject::isURL, false)}},
        {KindScene, typeid(SceneObject),
         {field("SaveScene", &SceneObject::SaveScene, false), field("DA", &SceneObject::DA, 0),
          field("DN", &SceneObject::DN, kZero), field("TipoDato", &SceneObject::TipoDato, 0),
          field("ValorDato", &SceneObject::ValorDato, 0), field("TimeScene", &SceneObject::TimeScene, 300)}},
        {KindCamera, typeid(CameraObject), {field("URL", &CameraObject::URL, QString())}},
        {KindColorPicker, typeid(ColourPickerObject),
         {field("DAR", &ColourPickerObject::DAR, 0), field("DNR", &ColourPickerObject::DNR, kZero), field("DAG", &ColourPickerObject::DAG, 0),
          field("DNG", &ColourPickerObject::DNG, kZero), field("DAB", &ColourPickerObject::DAB, 0), field("DNB", &ColourPickerObject::DNB, kZero),
          field("DAO", &ColourPickerObject::DAO, 0), field("DNO", &ColourPickerObject::DNO, kZero)}},
        {KindChart, typeid(ChartObject),
         {field("DN", &ChartObject::DN, 0), field("Tipo_grafica", &ChartObject::Tipo_grafica, 0)}},
        {KindLabel, typeid(PanelLabel),
         {field("DN", &PanelLabel::DN, kZero), field("Mult", &PanelLabel::Mult, 1.0f), field("Desv", &PanelLabel::Desv, 0.0f)}},
        {KindButton, typeid(PanelButton),
         {field("EsPulsador", &PanelButton::EsPulsador, false), field("DA", &PanelButton::DA, 0), field("DN", &PanelButton::DN, kZero),
          field("TipoDato", &PanelButton::TipoDato, 0), field("ValorDato", &PanelButton::ValorDato, 0)}},
        {KindSlider, typeid(PanelSlider),
         {field("DA", &PanelSlider::DA, 0), field("DN", &PanelSlider::DN, kZero),
          field("TipoSlider", &PanelSlider::TipoSlider, 0)}},
        {KindStepper, typeid(PanelStepper),
         {field("DA", &PanelStepper::DA, 0), field("DN", &PanelStepper::DN, kZero)}},
    };
    return kinds;
}

// Base fields and speed-button properties, in the same form as the own fields.
const std::vector<Field>& baseFields()
{
    static const std::vector<Field> fields{
        field("Left", &PlanObject::Left, 0), field("Top", &PlanObject::Top, 0), field("Width", &PlanObject::Width, 40),
        field("Height", &PlanObject::Height, 40), field("Hint", &PlanObject::Hint, QString()),
        field("planIndex", &PlanObject::planIndex, 0), field("iconNumber", &PlanObject::iconNumber, 0),
        field("objectLabel", &PlanObject::objectLabel, QString()),
        field("iconName", &PlanObject::iconName, QStringLiteral("lighton")),
    };
    return fields;
}

// Changes every field of the object, base fields included, away from its default.
void changeEverything(PlanObject& object, const KindFields& kind)
{
    for (const Field& f : baseFields())
        f.change(object);
    for (const Field& f : kind.fields)
        f.change(object);
    object.setGlyph(QImage(8, 8, QImage::Format_RGB32));
}

void expectSameFields(const PlanObject& copy, const PlanObject& original, const KindFields& kind)
{
    EXPECT_EQ(typeid(copy), kind.type);
    EXPECT_EQ(copy.objectTypeCode, original.objectTypeCode);
    for (const Field& f : baseFields())
        EXPECT_EQ(f.read(copy), f.read(original)) << f.name;
    for (const Field& f : kind.fields)
        EXPECT_EQ(f.read(copy), f.read(original)) << f.name;
}

// A field of the core's table read as text, in the form of the fields above.
template <class Record>
QString tableText(const RecordField<Record>& f, const Record& record)
{
    switch (f.value) {
    case FieldValue::Address:
    case FieldValue::Number:
    case FieldValue::DataType: return asText(f.template get<int>(record));
    case FieldValue::Addresses: return asText(f.template get<AddressList>(record));
    case FieldValue::Flag: return asText(f.template get<bool>(record));
    case FieldValue::Text: return asText(f.template get<QString>(record));
    case FieldValue::Real: return asText(f.template get<double>(record));
    case FieldValue::Single: return asText(f.template get<float>(record));
    case FieldValue::ButtonRecords:
    case FieldValue::ElementRecords: break;
    }
    return {};
}

// The fields of a kind's table that hold one value (not the button lists or
// the elements) under their own key (not the thermostat's TempRef).
std::vector<const ObjectField*> singleValueFields(std::span<const ObjectField> fields)
{
    std::vector<const ObjectField*> out;
    for (const ObjectField& f : fields)
        if (!f.repeatedKey && f.value != FieldValue::ButtonRecords && f.value != FieldValue::ElementRecords)
            out.push_back(&f);
    return out;
}

const Field* fieldNamed(const std::vector<Field>& fields, const std::string& name)
{
    for (const Field& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Checks that each field of `table` reaches the member the test's own field
// of the same name changes, and no other member of the table.
void expectTableReachesTheFields(const std::vector<const ObjectField*>& table, const std::vector<Field>& own,
                                 int kind, const std::function<std::string(const char*)>& ownName)
{
    for (const ObjectField* f : table) {
        SCOPED_TRACE(f->key);
        const Field* field = fieldNamed(own, ownName(f->key));
        ASSERT_NE(field, nullptr);
        const auto fresh = createObjectOfKind(kind);
        auto changed = createObjectOfKind(kind);
        field->change(*changed);
        EXPECT_EQ(tableText(*f, *changed), field->read(*changed));
        EXPECT_NE(tableText(*f, *changed), tableText(*f, *fresh));
        for (const ObjectField* other : table) {
            if (other != f) {
                EXPECT_EQ(tableText(*other, *changed), tableText(*other, *fresh)) << "also moved: " << other->key;
            }
        }
    }
}

}  // namespace

TEST(ObjectModel, EveryKindStartsWithItsDefaults)
{
    for (const KindFields& kind : allKinds()) {
        SCOPED_TRACE(kind.kind);
        const auto object = createObjectOfKind(kind.kind);
        const PlanObject& created = *object;
        EXPECT_EQ(typeid(created), kind.type);
        EXPECT_EQ(object->objectTypeCode, kind.kind);
        for (const Field& f : baseFields())
            EXPECT_EQ(f.read(*object), f.defaultText) << f.name;
        for (const Field& f : kind.fields)
            EXPECT_EQ(f.read(*object), f.defaultText) << f.name;
    }
    const auto unknown = createObjectOfKind(55);
    const PlanObject& plain = *unknown;
    EXPECT_EQ(typeid(plain), typeid(PlanObject));
    EXPECT_TRUE(CustomPanelObject().Elements.empty());
    // The chart's status address and a thermostat button's addresses are single ints.
    static_assert(std::is_same_v<decltype(ChartObject::DN), int>);
    static_assert(std::is_same_v<decltype(ThermostatButton::DN), int>);
}

TEST(ObjectModel, EveryAddressListOfANewObjectHoldsExactlyZero)
{
    int lists = 0;
    for (const KindFields& kind : allKinds()) {
        const auto object = createObjectOfKind(kind.kind);
        for (const Field& f : kind.fields) {
            if (!f.isAddressList)
                continue;
            ++lists;
            EXPECT_EQ(f.read(*object), "[0]") << kind.kind << ' ' << f.name;
        }
    }
    EXPECT_EQ(lists, 24);  // guards the table above against losing a list
}

TEST(ObjectModel, CloneCopiesEveryFieldOfEveryKindIndependently)
{
    for (const KindFields& kind : allKinds()) {
        SCOPED_TRACE(kind.kind);
        auto original = createObjectOfKind(kind.kind);
        changeEverything(*original, kind);
        const auto copy = original->clone();
        expectSameFields(*copy, *original, kind);
        EXPECT_EQ(copy->glyph(), original->glyph());

        // The copy does not follow later changes of the original.
        const auto snapshot = original->clone();
        changeEverything(*original, kind);
        expectSameFields(*copy, *snapshot, kind);
    }
}

TEST(ObjectModel, CustomPanelCloneCopiesItsElements)
{
    CustomPanelObject panel;
    panel.ImageBG = "http://127.0.0.1/bg.jpg";
    panel.isURL = true;
    for (int kind : {KindLabel, KindButton, KindSlider, KindStepper}) {
        auto element = createObjectOfKind(kind);
        element->Left = kind;
        panel.Elements.push_back(std::move(element));
    }
    static_cast<PanelLabel&>(*panel.Elements[0]).Mult = 0.1f;
    static_cast<PanelButton&>(*panel.Elements[1]).DN = {2563, 10};
    static_cast<PanelSlider&>(*panel.Elements[2]).TipoSlider = 1;
    static_cast<PanelStepper&>(*panel.Elements[3]).DA = 4606;

    auto copy = panel.clone();
    auto& copied = dynamic_cast<CustomPanelObject&>(*copy);
    ASSERT_EQ(copied.Elements.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const KindFields* kind = nullptr;
        for (const KindFields& k : allKinds())
            if (k.kind == panel.Elements[i]->objectTypeCode)
                kind = &k;
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(copied.Elements[i].get(), panel.Elements[i].get()) << "elements must not be shared";
        expectSameFields(*copied.Elements[i], *panel.Elements[i], *kind);
    }
    EXPECT_EQ(copied.ImageBG, panel.ImageBG);
    EXPECT_TRUE(copied.isURL);

    panel.Elements.clear();  // the copy's elements outlive the original's
    EXPECT_EQ(static_cast<PanelButton&>(*copied.Elements[1]).DN, (AddressList{2563, 10}));
}

TEST(ObjectModel, ThermostatHasTenButtonsPerRowAndThreeModeButtons)
{
    const ThermostatObject thermostat;
    ASSERT_EQ(thermostat.Buttons.size(), 10u);
    ASSERT_EQ(thermostat.Buttons_Interno.size(), 10u);

    const struct {
        int index;
        const char* label;
        const char* iconName;
        int icon;
    } modes[] = {
        {6, "Modo frío", "button_1_3_off", 77},
        {7, "Modo calor", "button_1_4_off", 78},
        {8, "Modo mixto", "button_1_5_off", 79},
    };
    for (const auto& m : modes) {
        const ThermostatButton& b = thermostat.Buttons_Interno[m.index];
        EXPECT_TRUE(b.Exist) << m.index;
        EXPECT_EQ(b.Label, translate(QString::fromUtf8(m.label)));
        EXPECT_EQ(b.IconName, m.iconName);
        EXPECT_EQ(b.Icon, m.icon);
        EXPECT_EQ(b.DA, 0);
        EXPECT_EQ(b.DN, 0);
        EXPECT_EQ(b.Value, 0);
    }

    const ThermostatButton empty;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(thermostat.Buttons[i] == empty) << "row button " << i;
        if (i < 6 || i > 8) {
            EXPECT_TRUE(thermostat.Buttons_Interno[i] == empty) << "internal button " << i;
        }
    }
    EXPECT_FALSE(empty.Exist);
    EXPECT_EQ(empty.Icon, ThermostatButton::kUnsetIcon);
    EXPECT_TRUE(empty.Label.isEmpty());
    EXPECT_TRUE(empty.IconName.isEmpty());
}

TEST(ObjectModel, ThermostatCloneCopiesItsButtons)
{
    ThermostatObject thermostat;
    thermostat.Buttons[3] = {true, 12, "Eco", "eco_on", 2563, 2564, 2, QImage(4, 4, QImage::Format_RGB32)};
    thermostat.Buttons_Interno[7].Label = "Calor";
    thermostat.DAConsigna = {100, 200};

    const auto copy = thermostat.clone();
    const auto& copied = dynamic_cast<const ThermostatObject&>(*copy);
    ASSERT_EQ(copied.Buttons.size(), 10u);
    ASSERT_EQ(copied.Buttons_Interno.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(copied.Buttons[i] == thermostat.Buttons[i]) << i;
        EXPECT_TRUE(copied.Buttons_Interno[i] == thermostat.Buttons_Interno[i]) << i;
    }
    EXPECT_EQ(static_cast<const QImage&>(copied.Buttons[3].button),
              static_cast<const QImage&>(thermostat.Buttons[3].button));
    EXPECT_EQ(copied.DAConsigna, (AddressList{100, 200}));

    thermostat.Buttons[3].Label = "later";
    EXPECT_EQ(copied.Buttons[3].Label, "Eco");
}

TEST(ObjectModel, NewThemeHasPlainDefaults)
{
    const Theme theme;
    EXPECT_EQ(theme.skin_iconos, "Iconos_White.png");
    EXPECT_TRUE(theme.background.isEmpty());
    EXPECT_EQ(theme.colors, std::vector<int>(32, 0));
    EXPECT_EQ(theme.alpha, std::vector<int>(32, 255));
    EXPECT_EQ(theme.radius, std::vector<int>(8, 0));
}

// The core's table of fields lists every stored field of every kind under its
// file key, each reaching its own member: the reader, the writer and the panel
// files take the fields from it.
TEST(ObjectModel, TheFieldTableDescribesEveryFieldOfEveryKind)
{
    for (const KindFields& kind : allKinds()) {
        SCOPED_TRACE(kind.kind);
        const ObjectKindFields* described = ObjectFields::kindOfCode(kind.kind);
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(*described->type, kind.type);
        EXPECT_EQ(ObjectFields::kindOf(*createObjectOfKind(kind.kind)), described);
        const std::vector<const ObjectField*> table = singleValueFields(described->fields);
        std::set<std::string> tableKeys;
        std::set<std::string> ownNames;
        for (const ObjectField* f : table)
            tableKeys.insert(f->key);
        for (const Field& f : kind.fields)
            ownNames.insert(f.name);
        EXPECT_EQ(tableKeys, ownNames);
        expectTableReachesTheFields(table, kind.fields, kind.kind, [](const char* key) { return std::string(key); });
    }
    EXPECT_EQ(ObjectFields::kinds().size(), allKinds().size());
    EXPECT_EQ(ObjectFields::kindOfCode(55), nullptr);

    // The common children: file keys and the members they stand for.
    const std::map<std::string, std::string> commonMembers{
        {"Label", "objectLabel"}, {"Map", "planIndex"}, {"PosX", "Left"},  {"PosY", "Top"},
        {"IconName", "iconName"}, {"IconPath", "Hint"}, {"Icon", "iconNumber"},
    };
    std::vector<const ObjectField*> common;
    for (const ObjectField& f : ObjectFields::commonFields())
        common.push_back(&f);
    EXPECT_EQ(common.size(), commonMembers.size());
    expectTableReachesTheFields(common, baseFields(), KindOnOff,
                                [&](const char* key) { return commonMembers.at(key); });

    // A second key of a field reads the member of a key named before it.
    for (const ObjectKindFields& kind : ObjectFields::kinds()) {
        for (std::size_t i = 0; i < kind.fields.size(); ++i) {
            if (!kind.fields[i].repeatedKey)
                continue;
            const auto earlier = std::find_if(kind.fields.begin(), kind.fields.begin() + i, [&](const ObjectField& f) {
                return f.member == kind.fields[i].member;
            });
            EXPECT_NE(earlier, kind.fields.begin() + i) << kind.fields[i].key;
        }
    }
}

TEST(ObjectModel, TheButtonTableDescribesEveryFieldOfAThermostatButton)
{
    const std::map<std::string, std::function<void(ThermostatButton&)>> change{
        {"Exist", [](ThermostatButton& b) { b.Exist = true; }},         {"Icon", [](ThermostatButton& b) { b.Icon = 81; }},
        {"Label", [](ThermostatButton& b) { b.Label = "Eco"; }},        {"IconName", [](ThermostatButton& b) { b.IconName = "eco_on"; }},
        {"DA", [](ThermostatButton& b) { b.DA = 2563; }},               {"DN", [](ThermostatButton& b) { b.DN = 2564; }},
        {"Value", [](ThermostatButton& b) { b.Value = -3; }},
    };
    const std::span<const ButtonField> table = ObjectFields::buttonFields();
    EXPECT_EQ(table.size(), change.size());
    for (const ButtonField& f : table) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(change.count(f.key));
        ThermostatButton changed;
        change.at(f.key)(changed);
        EXPECT_FALSE(changed == ThermostatButton());
        for (const ButtonField& other : table)
            EXPECT_EQ(tableText(other, changed) == tableText(other, ThermostatButton()), &other != &f) << other.key;
    }
}

// Two objects are equal when they are of one kind and every stored field is:
// each field of every kind, base fields included, makes a difference; the
// glyph, a picture loaded from the icon path, does not.
TEST(ObjectModel, ObjectsAreEqualWhenEveryStoredFieldIs)
{
    for (const KindFields& kind : allKinds()) {
        SCOPED_TRACE(kind.kind);
        const auto original = createObjectOfKind(kind.kind);
        const auto copy = original->clone();
        EXPECT_TRUE(sameObject(*original, *copy));
        copy->setGlyph(QImage(8, 8, QImage::Format_RGB32));
        EXPECT_TRUE(sameObject(*original, *copy));
        for (const std::vector<Field>* fields : {&baseFields(), &kind.fields}) {
            for (const Field& f : *fields) {
                const auto changed = original->clone();
                f.change(*changed);
                EXPECT_FALSE(sameObject(*original, *changed)) << f.name;
                EXPECT_FALSE(sameObject(*changed, *original)) << f.name;
            }
        }
    }
    // The same common fields on objects of two kinds.
    OnOffObject light;
    PlanObject plain;
    plain.objectTypeCode = KindOnOff;
    EXPECT_FALSE(sameObject(plain, light));
    EXPECT_TRUE(static_cast<const PlanObject&>(plain) == static_cast<const PlanObject&>(light));  // the common fields only
    EXPECT_TRUE(BlindObject() == BlindObject());
}

TEST(ObjectModel, PanelsAndThermostatsCompareTheirElementsAndButtons)
{
    CustomPanelObject panel;
    panel.Elements.push_back(createObjectOfKind(KindLabel));
    panel.Elements.push_back(createObjectOfKind(KindButton));
    CustomPanelObject copy = panel;
    EXPECT_NE(copy.Elements[0].get(), panel.Elements[0].get());
    EXPECT_TRUE(copy == panel);
    copy.Elements[1]->setGlyph(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(copy == panel);
    static_cast<PanelButton&>(*copy.Elements[1]).ValorDato = 9;
    EXPECT_FALSE(copy == panel);
    copy = panel;
    EXPECT_TRUE(copy == panel);
    std::swap(copy.Elements[0], copy.Elements[1]);
    EXPECT_FALSE(copy == panel);
    copy.Elements.pop_back();
    EXPECT_FALSE(copy == panel);

    ThermostatObject thermostat;
    ThermostatObject other = thermostat;
    other.Buttons[4].button = QImage(4, 4, QImage::Format_RGB32);
    EXPECT_TRUE(other == thermostat);
    other.Buttons[4].Value = 1;
    EXPECT_FALSE(other == thermostat);
    other = thermostat;
    other.Buttons_Interno[7].Label = "Calor";
    EXPECT_FALSE(other == thermostat);
}
