#include "device/panelfiles/PanelFieldCheck.h"

#include "core/CustomPanelObject.h"
#include "core/ObjectFields.h"
#include "core/PictureLoader.h"
#include "device/panelfiles/ObjectDescription.h"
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
        if (problem_.isEmpty() && !PanelFieldCheck::isGroupAddress(value))
            problem_ = translate(QStringLiteral("el campo %1 tiene la dirección de grupo %2, que no cabe en el panel "
                                                 "(de 0 a 65535)"))
                            .arg(name, QString::number(value));
    }
    void list(const QString& name, const AddressList& values)
    {
        for (const int value : values)
            field(name, value);
    }
    const QString& problem() const { return problem_; }

private:
    QString problem_;
};

void thermostatButtons(AddressWalk& walk, const char* list, const std::vector<ThermostatButton>& buttons);

// The group addresses of one record in its table's order, each named by
// `prefix` and its key. Every address field counts, also one that the files
// leave out for now (a plain blind's slats): the object may carry it again.
template <class Record>
void recordAddresses(AddressWalk& walk, std::span<const RecordField<Record>> fields, const Record& record,
                     const QString& prefix = {})
{
    for (const RecordField<Record>& f : fields) {
        if (f.repeatedKey)
            continue;  // the same member under a second key
        if (f.value == FieldValue::Address)
            walk.field(prefix + QLatin1String(f.key), f.template get<int>(record));
        else if (f.value == FieldValue::Addresses)
            walk.list(prefix + QLatin1String(f.key), f.template get<AddressList>(record));
        else if (f.value == FieldValue::ButtonRecords)
            thermostatButtons(walk, f.key, f.template get<std::vector<ThermostatButton>>(record));
    }
}

// The buttons of a thermostat's button list that exist, named "<list>[<i>].<key>".
void thermostatButtons(AddressWalk& walk, const char* list, const std::vector<ThermostatButton>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].Exist)
            continue;
        const QString prefix = QStringLiteral("%1[%2].").arg(QLatin1String(list)).arg(i);
        recordAddresses(walk, ObjectFields::buttonFields(), buttons[i], prefix);
    }
}

// The group addresses of every kind the panel receives, by their file keys.
void addresses(AddressWalk& walk, const PlanObject& object)
{
    if (const ObjectKindFields* kind = ObjectFields::kindOf(object))
        recordAddresses(walk, kind->fields, object);
}

QString positionProblem(const PlanObject& object, const QRect& area)
{
    const auto outside = [&](const char* field, int value, int low, int high) {
        return translate(QStringLiteral("el campo %1 tiene la posición %2, fuera del plano (de %3 a %4)"))
            .arg(QLatin1String(field), QString::number(value), QString::number(low), QString::number(high));
    };
    if (object.Left < area.left() || object.Left > area.right())
        return outside(ObjectFields::commonKey(&PlanObject::Left), object.Left, area.left(), area.right());
    if (object.Top < area.top() || object.Top > area.bottom())
        return outside(ObjectFields::commonKey(&PlanObject::Top), object.Top, area.top(), area.bottom());
    return {};
}

QString ownProblem(const PlanObject& object, const QRect& area)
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

QString PanelFieldCheck::problem(const PlanObject& object)
{
    const QString own = ownProblem(object, kPlanArea);
    if (!own.isEmpty())
        return ObjectDescription::describe(object) + QStringLiteral(": ") + own;
    const auto* panel = dynamic_cast<const CustomPanelObject*>(&object);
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
