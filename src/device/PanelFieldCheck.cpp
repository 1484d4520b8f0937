#include "device/PanelFieldCheck.h"

#include "core/ObjetoButton.h"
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
#include "device/ObjectDescription.h"
#include "i18n/Translation.h"

#include <QRect>

namespace {

// The address field keeps -2 for a text such as "1//3".
constexpr int kNotANumberAddress = -2;

// A plan object's corner lies on a plan no larger than the largest picture
// the program loads (a Lumiq key's column and row, and the -1 of the Lumiq
// status-bar thermostat, lie within it too); an element lies on the designer's
// 480 × 270 background.
constexpr QRect kPlanArea(-1, -1, PictureLoader::kMaxSide + 2, PictureLoader::kMaxSide + 2);
constexpr QRect kElementArea(0, 0, 481, 271);

// Collects the object's group addresses by field name and stops at the first
// one that does not fit.
class AddressWalk {
public:
    void field(const QString& name, qint64 value)
    {
        if (m_problem.isEmpty() && !PanelFieldCheck::isGroupAddress(value))
            m_problem = translate(QStringLiteral("el campo %1 tiene la dirección de grupo %2, que no cabe en el panel "
                                                 "(de 0 a 65535)"))
                            .arg(name, QString::number(value));
    }
    void field(const char* name, qint64 value) { field(QLatin1String(name), value); }
    void list(const char* name, const AddressList& values)
    {
        for (const int value : values)
            field(name, value);
    }
    const QString& problem() const { return m_problem; }

private:
    QString m_problem;
};

void thermostatButtons(AddressWalk& walk, const char* list, const std::vector<Componente_Termostato>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].Exist)
            continue;
        const QString prefix = QStringLiteral("%1[%2].").arg(QLatin1String(list)).arg(i);
        walk.field(prefix + QStringLiteral("DA"), buttons[i].DA);
        walk.field(prefix + QStringLiteral("DN"), buttons[i].DN);
    }
}

void thermostatAddresses(AddressWalk& walk, const ObjetoTermostato& o)
{
    walk.list("DA", o.DA);
    walk.list("DN", o.DN);
    walk.list("DAConsigna", o.DAConsigna);
    walk.list("DNConsigna", o.DNConsigna);
    walk.list("DAAmbiente", o.DAAmbiente);
    walk.list("DNAmbiente", o.DNAmbiente);
    walk.field("DRef", o.DRef);
    walk.field("DLock", o.DLock);
    walk.field("CalorON", o.CalorON);
    walk.field("FrioON", o.FrioON);
    walk.field("PWMC", o.PWMC);
    walk.field("PWMF", o.PWMF);
    walk.field("Desv", o.Desv);
    walk.field("SensorDir", o.SensorDir);
    thermostatButtons(walk, "Buttons", o.Buttons);
    thermostatButtons(walk, "Buttons_Interno", o.Buttons_Interno);
}

// The group addresses of every kind the panel receives, by their file keys.
void addresses(AddressWalk& walk, const Objeto& object)
{
    if (auto* o = dynamic_cast<const ObjetoOnOff*>(&object)) {
        walk.field("DA", o->DA);
        walk.field("DAPress", o->DAPress);
        walk.field("DARelease", o->DARelease);
        walk.list("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoDimmer*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
        walk.field("DANivel", o->DANivel);
        walk.list("DNNivel", o->DNNivel);
    } else if (auto* o = dynamic_cast<const ObjetoTermostato*>(&object)) {
        thermostatAddresses(walk, *o);
    } else if (auto* o = dynamic_cast<const ObjetoSonido*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
        walk.field("DAVolumen", o->DAVolumen);
        walk.list("DNVolumen", o->DNVolumen);
        walk.field("DACanal", o->DACanal);
        walk.list("DNCanal", o->DNCanal);
    } else if (auto* o = dynamic_cast<const ObjetoPersiana*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
        walk.field("DANivel", o->DANivel);
        walk.list("DNNivel", o->DNNivel);
        walk.field("DALama", o->DALama);
        walk.list("DNLama", o->DNLama);
    } else if (auto* o = dynamic_cast<const ObjetoPulsador*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoColorPicker*>(&object)) {
        walk.field("DAR", o->DAR);
        walk.list("DNR", o->DNR);
        walk.field("DAG", o->DAG);
        walk.list("DNG", o->DNG);
        walk.field("DAB", o->DAB);
        walk.list("DNB", o->DNB);
        walk.field("DAO", o->DAO);
        walk.list("DNO", o->DNO);
    } else if (auto* o = dynamic_cast<const ObjetoGrafica*>(&object)) {
        walk.field("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoLabel*>(&object)) {
        walk.list("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoButton*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoSlider*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
    } else if (auto* o = dynamic_cast<const ObjetoStepper*>(&object)) {
        walk.field("DA", o->DA);
        walk.list("DN", o->DN);
    }
}

QString positionProblem(const Objeto& object, const QRect& area)
{
    const auto outside = [&](const char* field, int value, int low, int high) {
        return translate(QStringLiteral("el campo %1 tiene la posición %2, fuera del plano (de %3 a %4)"))
            .arg(QLatin1String(field), QString::number(value), QString::number(low), QString::number(high));
    };
    if (object.Left < area.left() || object.Left > area.right())
        return outside("PosX", object.Left, area.left(), area.right());
    if (object.Top < area.top() || object.Top > area.bottom())
        return outside("PosY", object.Top, area.top(), area.bottom());
    return {};
}

QString ownProblem(const Objeto& object, const QRect& area)
{
    const QString position = positionProblem(object, area);
    if (!position.isEmpty())
        return position;
    AddressWalk walk;
    addresses(walk, object);
    return walk.problem();
}

}  // namespace

bool PanelFieldCheck::isGroupAddress(qint64 value)
{
    return (value >= 0 && value <= 0xFFFF) || value == kNotANumberAddress;
}

QString PanelFieldCheck::problem(const Objeto& object)
{
    const QString own = ownProblem(object, kPlanArea);
    if (!own.isEmpty())
        return ObjectDescription::describe(object) + QStringLiteral(": ") + own;
    const auto* panel = dynamic_cast<const ObjetoConfigurador*>(&object);
    if (!panel)
        return {};
    for (std::size_t i = 0; i < panel->Elements.size(); ++i) {
        const QString element = ownProblem(*panel->Elements[i], kElementArea);
        if (!element.isEmpty())
            return ObjectDescription::describe(object) + QStringLiteral(", ") +
                   translate(QStringLiteral("elemento %1")).arg(i + 1) + QStringLiteral(" (\"") +
                   panel->Elements[i]->objectLabel + QStringLiteral("\"): ") + element;
    }
    return {};
}
