#include "core/KnxAddress.h"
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
#include "core/Theme.h"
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
    std::function<QString(const Objeto&)> read;
    std::function<void(Objeto&)> change;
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
                 [member](const Objeto& o) { return asText(dynamic_cast<const T&>(o).*member); },
                 [member](Objeto& o) {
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
    using B = ObjetoButton;
    using C = ObjetoColorPicker;
    using D = ObjetoDimmer;
    using L = ObjetoLabel;
    using O = ObjetoOnOff;
    using P = ObjetoPersiana;
    using S = ObjetoSonido;
    using T = ObjetoTermostato;
    static const std::vector<KindFields> kinds{
        {KindNone, typeid(Objeto), {}},
        {KindOnOff, typeid(O),
         {field("DA", &O::DA, 0), field("DAPress", &O::DAPress, 0), field("DARelease", &O::DARelease, 0),
          field("DN", &O::DN, kZero), field("Clase", &O::Clase, 0), field("ValorPress", &O::ValorPress, 1),
          field("ValorRelease", &O::ValorRelease, 0), field("TipoDatoPress", &O::TipoDatoPress, 0),
          field("TipoDatoRelease", &O::TipoDatoRelease, 0), field("TipoObjetos", &O::TipoObjetos, 1),
          field("TiempoDeteccion", &O::TiempoDeteccion, 300)}},
        {KindDimmer, typeid(D),
         {field("DA", &D::DA, 0), field("DN", &D::DN, kZero), field("DANivel", &D::DANivel, 0),
          field("DNNivel", &D::DNNivel, kZero)}},
        {KindTermostato, typeid(T),
         {field("DA", &T::DA, kZero), field("DN", &T::DN, kZero), field("DAConsigna", &T::DAConsigna, kZero),
          field("DNConsigna", &T::DNConsigna, kZero), field("DAAmbiente", &T::DAAmbiente, kZero),
          field("DNAmbiente", &T::DNAmbiente, kZero), field("DRef", &T::DRef, 0), field("DLock", &T::DLock, 0),
          field("ControlRow1", &T::ControlRow1, 0), field("ControlRow2", &T::ControlRow2, 0),
          field("Placebo", &T::Placebo, 0), field("LockEnabled", &T::LockEnabled, 1),
          field("TypeController", &T::TypeController, 2), field("PerController", &T::PerController, 0),
          field("LimitEnabled", &T::LimitEnabled, 0), field("TempDesv", &T::TempDesv, 3.0),
          field("TempMin", &T::TempMin, 15.0), field("TempMax", &T::TempMax, 25.0),
          field("SensorEnabled", &T::SensorEnabled, 0), field("SensorDir", &T::SensorDir, 0),
          field("SensorWeight", &T::SensorWeight, 0), field("ShowSonda", &T::ShowSonda, 0),
          field("Interno", &T::Interno, false), field("Kp", &T::Kp, 20), field("Ki", &T::Ki, 10),
          field("T", &T::T, 1), field("Desv", &T::Desv, 0), field("Preset", &T::Preset, 0),
          field("CalorON", &T::CalorON, 0), field("FrioON", &T::FrioON, 0), field("PWMC", &T::PWMC, 0),
          field("PWMF", &T::PWMF, 0)}},
        {KindSonido, typeid(S),
         {field("DA", &S::DA, 0), field("DN", &S::DN, kZero), field("DAVolumen", &S::DAVolumen, 0),
          field("DNVolumen", &S::DNVolumen, kZero), field("DACanal", &S::DACanal, 0),
          field("DNCanal", &S::DNCanal, kZero)}},
        {KindPersiana, typeid(P),
         {field("TPersiana", &P::TPersiana, 0), field("DA", &P::DA, 0), field("DN", &P::DN, kZero),
          field("DANivel", &P::DANivel, 0), field("DNNivel", &P::DNNivel, kZero), field("DALama", &P::DALama, 0),
          field("DNLama", &P::DNLama, kZero)}},
        {KindConfigurador, typeid(ObjetoConfigurador),
         {field("ImageBG", &ObjetoConfigurador::ImageBG, QString()),
          field("UserConf", &ObjetoConfigurador::UserConf, QString()),
          field("PassConf", &ObjetoConfigurador::PassConf, QString()),
          field("isURL", &ObjetoConfigurador::isURL, false)}},
        {KindPulsador, typeid(ObjetoPulsador),
         {field("SaveScene", &ObjetoPulsador::SaveScene, false), field("DA", &ObjetoPulsador::DA, 0),
          field("DN", &ObjetoPulsador::DN, kZero), field("TipoDato", &ObjetoPulsador::TipoDato, 0),
          field("ValorDato", &ObjetoPulsador::ValorDato, 0), field("TimeScene", &ObjetoPulsador::TimeScene, 300)}},
        {KindCamara, typeid(ObjetoCamara), {field("URL", &ObjetoCamara::URL, QString())}},
        {KindColorPicker, typeid(C),
         {field("DAR", &C::DAR, 0), field("DNR", &C::DNR, kZero), field("DAG", &C::DAG, 0),
          field("DNG", &C::DNG, kZero), field("DAB", &C::DAB, 0), field("DNB", &C::DNB, kZero),
          field("DAO", &C::DAO, 0), field("DNO", &C::DNO, kZero)}},
        {KindGrafica, typeid(ObjetoGrafica),
         {field("DN", &ObjetoGrafica::DN, 0), field("Tipo_grafica", &ObjetoGrafica::Tipo_grafica, 0)}},
        {KindLabel, typeid(L),
         {field("DN", &L::DN, kZero), field("Mult", &L::Mult, 1.0f), field("Desv", &L::Desv, 0.0f)}},
        {KindButton, typeid(B),
         {field("EsPulsador", &B::EsPulsador, false), field("DA", &B::DA, 0), field("DN", &B::DN, kZero),
          field("TipoDato", &B::TipoDato, 0), field("ValorDato", &B::ValorDato, 0)}},
        {KindSlider, typeid(ObjetoSlider),
         {field("DA", &ObjetoSlider::DA, 0), field("DN", &ObjetoSlider::DN, kZero),
          field("TipoSlider", &ObjetoSlider::TipoSlider, 0)}},
        {KindStepper, typeid(ObjetoStepper),
         {field("DA", &ObjetoStepper::DA, 0), field("DN", &ObjetoStepper::DN, kZero)}},
    };
    return kinds;
}

// Base fields and speed-button properties, in the same form as the own fields.
const std::vector<Field>& baseFields()
{
    static const std::vector<Field> fields{
        field("Left", &Objeto::Left, 0), field("Top", &Objeto::Top, 0), field("Width", &Objeto::Width, 40),
        field("Height", &Objeto::Height, 40), field("Hint", &Objeto::Hint, QString()),
        field("planIndex", &Objeto::planIndex, 0), field("iconNumber", &Objeto::iconNumber, 0),
        field("objectLabel", &Objeto::objectLabel, QString()),
        field("iconName", &Objeto::iconName, QStringLiteral("lighton")),
    };
    return fields;
}

// Changes every field of the object, base fields included, away from its default.
void changeEverything(Objeto& object, const KindFields& kind)
{
    for (const Field& f : baseFields())
        f.change(object);
    for (const Field& f : kind.fields)
        f.change(object);
    object.setGlyph(QImage(8, 8, QImage::Format_RGB32));
}

void expectSameFields(const Objeto& copy, const Objeto& original, const KindFields& kind)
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
        const Objeto& created = *object;
        EXPECT_EQ(typeid(created), kind.type);
        EXPECT_EQ(object->objectTypeCode, kind.kind);
        for (const Field& f : baseFields())
            EXPECT_EQ(f.read(*object), f.defaultText) << f.name;
        for (const Field& f : kind.fields)
            EXPECT_EQ(f.read(*object), f.defaultText) << f.name;
    }
    const auto unknown = createObjectOfKind(55);
    const Objeto& plain = *unknown;
    EXPECT_EQ(typeid(plain), typeid(Objeto));
    EXPECT_TRUE(ObjetoConfigurador().Elements.empty());
    // The chart's status address and a thermostat button's addresses are single ints.
    static_assert(std::is_same_v<decltype(ObjetoGrafica::DN), int>);
    static_assert(std::is_same_v<decltype(Componente_Termostato::DN), int>);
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
    ObjetoConfigurador panel;
    panel.ImageBG = "http://127.0.0.1/bg.jpg";
    panel.isURL = true;
    for (int kind : {KindLabel, KindButton, KindSlider, KindStepper}) {
        auto element = createObjectOfKind(kind);
        element->Left = kind;
        panel.Elements.push_back(std::move(element));
    }
    static_cast<ObjetoLabel&>(*panel.Elements[0]).Mult = 0.1f;
    static_cast<ObjetoButton&>(*panel.Elements[1]).DN = {2563, 10};
    static_cast<ObjetoSlider&>(*panel.Elements[2]).TipoSlider = 1;
    static_cast<ObjetoStepper&>(*panel.Elements[3]).DA = 4606;

    auto copy = panel.clone();
    auto& copied = dynamic_cast<ObjetoConfigurador&>(*copy);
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
    EXPECT_EQ(static_cast<ObjetoButton&>(*copied.Elements[1]).DN, (AddressList{2563, 10}));
}

TEST(ObjectModel, ThermostatHasTenButtonsPerRowAndThreeModeButtons)
{
    const ObjetoTermostato thermostat;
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
        const Componente_Termostato& b = thermostat.Buttons_Interno[m.index];
        EXPECT_TRUE(b.Exist) << m.index;
        EXPECT_EQ(b.Label, translate(QString::fromUtf8(m.label)));
        EXPECT_EQ(b.IconName, m.iconName);
        EXPECT_EQ(b.Icon, m.icon);
        EXPECT_EQ(b.DA, 0);
        EXPECT_EQ(b.DN, 0);
        EXPECT_EQ(b.Value, 0);
    }

    const Componente_Termostato empty;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(thermostat.Buttons[i] == empty) << "row button " << i;
        if (i < 6 || i > 8) {
            EXPECT_TRUE(thermostat.Buttons_Interno[i] == empty) << "internal button " << i;
        }
    }
    EXPECT_FALSE(empty.Exist);
    EXPECT_EQ(empty.Icon, Componente_Termostato::kUnsetIcon);
    EXPECT_TRUE(empty.Label.isEmpty());
    EXPECT_TRUE(empty.IconName.isEmpty());
}

TEST(ObjectModel, ThermostatCloneCopiesItsButtons)
{
    ObjetoTermostato thermostat;
    thermostat.Buttons[3] = {true, 12, "Eco", "eco_on", 2563, 2564, 2, QImage(4, 4, QImage::Format_RGB32)};
    thermostat.Buttons_Interno[7].Label = "Calor";
    thermostat.DAConsigna = {100, 200};

    const auto copy = thermostat.clone();
    const auto& copied = dynamic_cast<const ObjetoTermostato&>(*copy);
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
    using C = Componente_Termostato;
    const std::map<std::string, std::function<void(C&)>> change{
        {"Exist", [](C& b) { b.Exist = true; }},         {"Icon", [](C& b) { b.Icon = 81; }},
        {"Label", [](C& b) { b.Label = "Eco"; }},        {"IconName", [](C& b) { b.IconName = "eco_on"; }},
        {"DA", [](C& b) { b.DA = 2563; }},               {"DN", [](C& b) { b.DN = 2564; }},
        {"Value", [](C& b) { b.Value = -3; }},
    };
    const std::span<const ButtonField> table = ObjectFields::buttonFields();
    EXPECT_EQ(table.size(), change.size());
    for (const ButtonField& f : table) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(change.count(f.key));
        C changed;
        change.at(f.key)(changed);
        EXPECT_FALSE(changed == C());
        for (const ButtonField& other : table)
            EXPECT_EQ(tableText(other, changed) == tableText(other, C()), &other != &f) << other.key;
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
    ObjetoOnOff light;
    Objeto plain;
    plain.objectTypeCode = KindOnOff;
    EXPECT_FALSE(sameObject(plain, light));
    EXPECT_TRUE(static_cast<const Objeto&>(plain) == static_cast<const Objeto&>(light));  // the common fields only
    EXPECT_TRUE(ObjetoPersiana() == ObjetoPersiana());
}

TEST(ObjectModel, PanelsAndThermostatsCompareTheirElementsAndButtons)
{
    ObjetoConfigurador panel;
    panel.Elements.push_back(createObjectOfKind(KindLabel));
    panel.Elements.push_back(createObjectOfKind(KindButton));
    ObjetoConfigurador copy = panel;
    EXPECT_NE(copy.Elements[0].get(), panel.Elements[0].get());
    EXPECT_TRUE(copy == panel);
    copy.Elements[1]->setGlyph(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(copy == panel);
    static_cast<ObjetoButton&>(*copy.Elements[1]).ValorDato = 9;
    EXPECT_FALSE(copy == panel);
    copy = panel;
    EXPECT_TRUE(copy == panel);
    std::swap(copy.Elements[0], copy.Elements[1]);
    EXPECT_FALSE(copy == panel);
    copy.Elements.pop_back();
    EXPECT_FALSE(copy == panel);

    ObjetoTermostato thermostat;
    ObjetoTermostato other = thermostat;
    other.Buttons[4].button = QImage(4, 4, QImage::Format_RGB32);
    EXPECT_TRUE(other == thermostat);
    other.Buttons[4].Value = 1;
    EXPECT_FALSE(other == thermostat);
    other = thermostat;
    other.Buttons_Interno[7].Label = "Calor";
    EXPECT_FALSE(other == thermostat);
}
