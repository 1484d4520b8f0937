/*
 * Builds one configured object per kind and flattens any object into one text so a test can
 * compare objects before and after the panel touches them. `configuredObject` picks a concrete
 * class by kind code, fills the shared placement fields through `setCommon` and then sets the
 * class's own fields. `describe` walks the object through a series of `dynamic_cast` checks and
 * joins every field it finds with '|', using `list` for address lists and `buttons` for thermostat
 * buttons. `panelKinds` gives the kind codes to loop over.
 */
#pragma once

// Plan objects of every kind with settings unlike their defaults, and a text
// that lists every field of an object, so tests can tell whether anything changed.

#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/KnxAddress.h"
#include "core/OnOffObject.h"
#include "core/PanelLabel.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"

#include <QStringList>
#include <memory>
#include <typeinfo>

namespace panel_test {

// Brackets mark where the list starts and ends, so an empty list still shows as "[]" rather than
// nothing.
inline QString list(const AddressList& l)
{
    return QStringLiteral("[") + formatAddressList(l) + QStringLiteral("]");
}

// Each button becomes seven '/'-separated fields, and the buttons are joined with ';'. The
// two-string `arg` call fills %3 and %4 together, so the placeholders stay in the order Exist,
// Icon, Label, IconName, DA, DN, Value.
inline QString buttons(const std::vector<ThermostatButton>& b)
{
    QStringList parts;
    for (const ThermostatButton& c : b)
        parts << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                     .arg(c.Exist)
                     .arg(c.Icon)
                     .arg(c.Label, c.IconName)
                     .arg(c.DA)
                     .arg(c.DN)
                     .arg(c.Value);
    return parts.join(u';');
}

// Every field of the object, its class included.
inline QString describe(const PlanObject& o)
{
    QStringList f;
    // The class name from `typeid` comes first, so two objects of different classes with equal
    // shared fields still describe differently.
    f << QString::fromLatin1(typeid(o).name()) << QString::number(o.objectTypeCode) << QString::number(o.Left)
      << QString::number(o.Top) << QString::number(o.Width) << QString::number(o.Height) << o.Hint
      << QString::number(o.planIndex) << QString::number(o.iconNumber) << o.objectLabel << o.iconName;
    // These are separate `if`s, not an else-chain. An object that is an instance of more than one
    // of these classes adds one block for each.
    if (auto* x = dynamic_cast<const OnOffObject*>(&o))
        f << QString::number(x->DA) << QString::number(x->DAPress) << QString::number(x->DARelease) << list(x->DN)
          << QString::number(x->Clase) << QString::number(x->ValorPress) << QString::number(x->ValorRelease)
          << QString::number(x->TipoDatoPress) << QString::number(x->TipoDatoRelease)
          << QString::number(x->TipoObjetos) << QString::number(x->TiempoDeteccion);
    if (auto* x = dynamic_cast<const DimmerObject*>(&o))
        f << QString::number(x->DA) << list(x->DN) << QString::number(x->DANivel) << list(x->DNNivel);
    if (auto* x = dynamic_cast<const ThermostatObject*>(&o)) {
        f << buttons(x->Buttons) << buttons(x->Buttons_Interno) << list(x->DA) << list(x->DN) << list(x->DAConsigna)
          << list(x->DNConsigna) << list(x->DAAmbiente) << list(x->DNAmbiente);
        // The braced list is deduced as `std::initializer_list<int>`. That is why the bool
        // `Interno` is cast to int. A field of another type added to this list would not compile.
        for (int v : {x->DRef, x->DLock, x->ControlRow1, x->ControlRow2, x->Placebo, x->LockEnabled,
                      x->TypeController, x->PerController, x->LimitEnabled, x->SensorEnabled, x->SensorDir,
                      x->SensorWeight, x->ShowSonda, int(x->Interno), x->Kp, x->Ki, x->T, x->Desv, x->Preset,
                      x->CalorON, x->FrioON, x->PWMC, x->PWMF})
            f << QString::number(v);
        // The three temperatures are printed on their own with `QString::number`'s default
        // formatting. For example, 27.5 shows as "27.5".
        f << QString::number(x->TempDesv) << QString::number(x->TempMin) << QString::number(x->TempMax);
    }
    if (auto* x = dynamic_cast<const SoundObject*>(&o))
        f << QString::number(x->DA) << list(x->DN) << QString::number(x->DAVolumen) << list(x->DNVolumen)
          << QString::number(x->DACanal) << list(x->DNCanal);
    if (auto* x = dynamic_cast<const BlindObject*>(&o))
        f << QString::number(x->TPersiana) << QString::number(x->DA) << list(x->DN) << QString::number(x->DANivel)
          << list(x->DNNivel) << QString::number(x->DALama) << list(x->DNLama);
    if (auto* x = dynamic_cast<const CustomPanelObject*>(&o)) {
        f << x->ImageBG << x->UserConf << x->PassConf << QString::number(x->isURL);
        // Each element's full description is written inline and recursively, so a change to a
        // nested element such as a `PanelLabel` also changes the parent's text.
        for (const auto& e : x->Elements)
            f << describe(*e);
    }
    if (auto* x = dynamic_cast<const SceneObject*>(&o))
        f << QString::number(x->SaveScene) << QString::number(x->DA) << list(x->DN) << QString::number(x->TipoDato)
          << QString::number(x->ValorDato) << QString::number(x->TimeScene);
    if (auto* x = dynamic_cast<const CameraObject*>(&o))
        f << x->URL;
    if (auto* x = dynamic_cast<const ColourPickerObject*>(&o))
        f << QString::number(x->DAR) << list(x->DNR) << QString::number(x->DAG) << list(x->DNG)
          << QString::number(x->DAB) << list(x->DNB) << QString::number(x->DAO) << list(x->DNO);
    if (auto* x = dynamic_cast<const ChartObject*>(&o))
        f << QString::number(x->DN) << QString::number(x->Tipo_grafica);
    // '|' separates fields, while `list` and `buttons` use other separators inside a field.
    return f.join(u'|');
}

// Only these placement fields are set. Width, Height and Hint keep whatever the class gives them.
inline void setCommon(PlanObject& o, const char* label)
{
    o.Left = 120;
    o.Top = 80;
    o.planIndex = 3;
    o.iconNumber = 7;
    o.iconName = QStringLiteral("dimmer");
    o.objectLabel = QString::fromUtf8(label);
}

// A configured object of `kind` whose settings differ from every default and
// include values a careless display or commit would alter: extra status
// addresses, a DPT 9 value with a non-normal encoding, a scene number 0, slat
// addresses of a blind that is not venetian, thermostat buttons and settings.
inline std::unique_ptr<PlanObject> configuredObject(int kind)
{
    // A kind code with no case here falls through to `default`.
    switch (kind) {
    case KindOnOff: {
        auto o = std::make_unique<OnOffObject>();
        setCommon(*o, "Luz salón");
        o->DA = 2563;
        o->DAPress = 2564;
        o->DARelease = 2565;
        // Three status addresses instead of one: the extra-list lookup returns this vector for the
        // on/off kind.
        o->DN = {2566, 2567, 2568};
        o->Clase = 1;
        o->TipoObjetos = 2;
        o->TipoDatoPress = 5;
        o->ValorPress = 0x0C33;  // 21.5 in DPT 9
        o->TipoDatoRelease = 5;
        // The raw value is 0x1032, that is 0x1000 | 50. A display-and-commit round trip that
        // re-encodes 2.0 would store a different raw value, and `describe` would show the change.
        o->ValorRelease = 0x1000 | 50;  // 2.0 written with exponent 2: not the encoder's own form
        o->TiempoDeteccion = 450;
        return o;
    }
    case KindDimmer: {
        auto o = std::make_unique<DimmerObject>();
        setCommon(*o, "Regulable");
        o->DA = 100;
        o->DN = {101, 102};
        o->DANivel = 103;
        o->DNNivel = {104};
        return o;
    }
    case KindThermostat: {
        auto o = std::make_unique<ThermostatObject>();
        setCommon(*o, "Clima");
        o->DA = {200, 201};
        o->DN = {202};
        o->DAConsigna = {203};
        o->DNConsigna = {204, 205, 206};
        o->DAAmbiente = {207};
        o->DNAmbiente = {208};
        // Indexing element 2 requires that a new `ThermostatObject` already holds at least three
        // buttons.
        o->Buttons[2].Exist = true;
        o->Buttons[2].Label = QStringLiteral("Eco");
        o->Buttons[2].DA = 300;
        o->Preset = 3;
        o->Kp = 33;
        // `TempMax` is printed by `describe` through `QString::number`, so 27.5 appears as "27.5"
        // in the description.
        o->TempMax = 27.5;
        o->DRef = 301;
        return o;
    }
    case KindSound: {
        auto o = std::make_unique<SoundObject>();
        setCommon(*o, "Música");
        o->DA = 400;
        o->DN = {401};
        o->DAVolumen = 402;
        o->DNVolumen = {403, 404};
        o->DACanal = 405;
        o->DNCanal = {406};
        return o;
    }
    case KindBlind: {
        auto o = std::make_unique<BlindObject>();
        setCommon(*o, "Persiana");
        o->TPersiana = 0;
        o->DA = 500;  // not edited in the panel, kept all the same
        o->DN = {501};
        o->DANivel = 502;
        o->DNNivel = {503, 504};
        // Together with `DNLama`, these slat addresses are what the tests expect to survive
        // untouched.
        o->DALama = 505;  // kept while the blind is not venetian
        o->DNLama = {506};
        return o;
    }
    case KindCustomPanel: {
        auto o = std::make_unique<CustomPanelObject>();
        setCommon(*o, "Panel");
        o->ImageBG = QStringLiteral("fondo.jpg");
        o->UserConf = QStringLiteral("u");
        o->PassConf = QStringLiteral("p");
        // A child element is owned by `Elements` through `unique_ptr`. `describe` recurses into
        // it, and its label "etiqueta" appears in the parent's text.
        auto element = std::make_unique<PanelLabel>();
        element->objectLabel = QStringLiteral("etiqueta");
        o->Elements.push_back(std::move(element));
        return o;
    }
    case KindScene: {
        auto o = std::make_unique<SceneObject>();
        setCommon(*o, "Escena");
        o->SaveScene = true;
        o->DA = 600;
        o->DN = {601, 602};
        o->TipoDato = 3;
        o->ValorDato = 0;  // out of 1..64: showing it must not repair it behind the user's back
        o->TimeScene = 750;
        return o;
    }
    case KindCamera: {
        auto o = std::make_unique<CameraObject>();
        setCommon(*o, "Cámara");
        o->URL = QStringLiteral("http://10.0.0.5/video");
        return o;
    }
    case KindColorPicker: {
        auto o = std::make_unique<ColourPickerObject>();
        setCommon(*o, "Color");
        o->DAR = 700;
        o->DNR = {701};
        o->DAG = 702;
        o->DNG = {703, 704};
        o->DAB = 705;
        o->DNB = {706};
        o->DAO = 707;
        o->DNO = {708, 709};
        return o;
    }
    case KindChart: {
        auto o = std::make_unique<ChartObject>();
        setCommon(*o, "Consumo");
        // Here `DN` is a single number, not an address list, so `describe` prints it with
        // `QString::number`.
        o->DN = 800;
        o->Tipo_grafica = 2;
        return o;
    }
    default: {
        // Only the common fields are set, with an empty label.
        auto o = std::make_unique<PlanObject>();
        setCommon(*o, "");
        return o;
    }
    }
}

inline const std::vector<int>& panelKinds()
{
    // The vector is built on the first call and returned by reference afterwards. It holds the
    // same ten kinds the switch in `configuredObject` handles by name, so looping over it never
    // reaches the `default` case.
    static const std::vector<int> kinds{KindOnOff,  KindDimmer,  KindThermostat,  KindSound,  KindBlind,
                                        KindCustomPanel, KindScene, KindCamera, KindColorPicker, KindChart};
    return kinds;
}

}  // namespace panel_test
