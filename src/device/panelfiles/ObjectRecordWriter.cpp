#include "device/panelfiles/ObjectRecordWriter.h"

#include "core/CameraObject.h"
#include "core/CustomPanelObject.h"
#include "core/DataTypeCodes.h"
#include "core/ObjectFields.h"
#include "core/PanelButton.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "core/Windows1252.h"
#include "device/panelfiles/DevicePaths.h"
#include "device/panelfiles/ObjectDescription.h"
#include "device/panelfiles/PanelFieldCheck.h"
#include "device/panelfiles/PanelTextFile.h"
#include "device/panelfiles/PlanPositions.h"
#include "i18n/Translation.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Kind code of a custom-panel button that works as a push button.
constexpr int kPushButtonKind = 104;

// The first status address of a list; every list the object model makes has
// one, but a list read from elsewhere might be empty.
int first(const AddressList& list)
{
    return list.empty() ? 0 : list.front();
}

// A temperature in the panel's steps of 0.2 degrees, truncated toward zero;
// 0 for a value that is not a number.
qint64 temperatureSteps(double degrees)
{
    const double steps = std::trunc(degrees * 5.0);
    if (!std::isfinite(steps))
        return 0;
    constexpr double lowest = double(std::numeric_limits<int>::min());
    constexpr double highest = double(std::numeric_limits<int>::max());
    return qint64(std::clamp(steps, lowest, highest));
}

// A user name or password as the address carries it: as typed, except the
// characters that would end it early or move the host or the path ("@", "/",
// "?", "#", blanks and the like, and ":" in the user name), which are
// percent-encoded.
QString escapedCredential(const QString& text, bool userName)
{
    static const QString breaking = QStringLiteral(" \"#%/<>?@[\\]^`{|}");
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || breaking.contains(c) || (userName && u == ':'))
            out += QLatin1Char('%') + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

}  // namespace

ObjectRecordWriter::ObjectRecordWriter(const ProjectState& state, PlanPositions& positions)
    : state_(state), positions_(positions)
{
}

QByteArray ObjectRecordWriter::labelLine(const QString& label)
{
    if (label == QLatin1String("0"))
        return {};
    return PanelTextFile::singleLine(label).toUtf8();
}

QByteArray ObjectRecordWriter::ansiLine(const QString& text)
{
    if (text == QLatin1String("0"))
        return {};
    return Windows1252::encode(PanelTextFile::singleLine(text));
}

QByteArray ObjectRecordWriter::backgroundReference(const CustomPanelObject& panel)
{
    if (!panel.isURL)
        return ansiLine(DevicePaths::panelPictureName(panel.ImageBG));
    QString address = panel.ImageBG;
    // Only a "://" that ends a leading scheme counts, not one further on in the address.
    static const QRegularExpression schemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QRegularExpressionMatch match = schemePrefix.match(address);
    const qsizetype scheme = match.hasMatch() ? match.capturedEnd() - 3 : -1;
    // The panel always finds "user:password@" right after the scheme, empty
    // parts included; an address without a scheme gets it in front, and only
    // when there is something to put there.
    if (scheme >= 0 || !panel.UserConf.isEmpty() || !panel.PassConf.isEmpty()) {
        const QString credentials = escapedCredential(panel.UserConf, true) + QLatin1Char(':') +
                                    escapedCredential(panel.PassConf, false) + QLatin1Char('@');
        address.insert(scheme < 0 ? 0 : scheme + 3, credentials);
    }
    return ansiLine(address);
}

void ObjectRecordWriter::record(PanelTextFile& file, const Head& head, const QByteArray& value, int slot, int kind)
{
    file.number(head.plan);
    file.line(head.label);
    file.number(head.x);
    file.number(head.y);
    file.line(value);
    file.number(slot);
    file.number(kind);
    file.number(head.icon);
}

void ObjectRecordWriter::record(PanelTextFile& file, const Head& head, qint64 value, int slot, int kind)
{
    record(file, head, PanelTextFile::decimal(value), slot, kind);
}

int ObjectRecordWriter::dataType(int code) const
{
    return mapDataTypeOnExport(code, state_.currentFormatProject);
}

bool ObjectRecordWriter::writeObjectRecords(PanelTextFile& file, int index, QString* errorMessage)
{
    const PlanObject& object = *state_.objects.at(std::size_t(index));
    const int kind = object.objectTypeCode;
    if (kind < KindOnOff || kind > KindChart)
        return true;  // no kind chosen yet: the panel has nothing to show
    // A crafted file can hold what no window makes; the panel must not get it.
    if (const QString problem = PanelFieldCheck::problem(object); !problem.isEmpty()) {
        if (errorMessage)
            *errorMessage = problem;
        return false;
    }
    const std::optional<QPoint> position = positions_.position(object, errorMessage);
    if (!position)
        return false;
    const Head head{object.planIndex, labelLine(object.objectLabel), position->x(), position->y(), object.iconNumber};

    // The kind code and the class agree for every object the program makes; a
    // mismatch is reported rather than reading the wrong fields or leaving it out.
    const ObjectKindFields* fields = ObjectFields::kindOf(object);
    const bool written = fields && fields->kind == kind;
    if (written) {
        switch (kind) {
        case KindThermostat:
            writeThermostatRecords(file, static_cast<const ThermostatObject&>(object), head);
            break;
        case KindCustomPanel:
            writeCustomPanelRecords(file, static_cast<const CustomPanelObject&>(object), head);
            ++panelCounter_;
            break;
        case KindCamera: writeCameraRecords(file, static_cast<const CameraObject&>(object), head); break;
        default: writeSlotRecords(file, object, *fields, head); break;
        }
    }
    if (!written && errorMessage)
        *errorMessage = ObjectDescription::describe(object) + QStringLiteral(": ") +
                        translate(QStringLiteral("tipo de objeto no válido"));
    return written;
}

QByteArray ObjectRecordWriter::recordValue(const ObjectField& f, const PlanObject& object) const
{
    switch (f.value) {
    case FieldValue::Address:
    case FieldValue::Number: return PanelTextFile::decimal(f.get<int>(object));
    case FieldValue::Addresses: return PanelTextFile::decimal(first(f.get<AddressList>(object)));
    case FieldValue::DataType: return PanelTextFile::decimal(dataType(f.get<int>(object)));
    case FieldValue::Flag: return PanelTextFile::decimal(f.get<bool>(object) ? 1 : 0);
    case FieldValue::Real: return PanelTextFile::fixedSix(f.get<double>(object));
    case FieldValue::Single: return PanelTextFile::fixedSix(double(f.get<float>(object)));
    case FieldValue::Text: return ansiLine(f.get<QString>(object));
    case FieldValue::ButtonRecords:
    case FieldValue::ElementRecords: break;  // no table gives a list of records a slot
    }
    return {};
}

void ObjectRecordWriter::writeSlotRecords(PanelTextFile& file, const PlanObject& object, const ObjectKindFields& kind,
                                          const Head& head) const
{
    std::vector<const ObjectField*> fields;
    for (const ObjectField& f : kind.fields)
        if (f.slot >= 0 && f.isPresent(object))
            fields.push_back(&f);
    std::ranges::sort(fields, {}, &ObjectField::slot);
    for (const ObjectField* f : fields)
        record(file, head, recordValue(*f, object), f->slot, kind.kind);
}

void ObjectRecordWriter::writeCameraRecords(PanelTextFile& file, const CameraObject& o, const Head& head) const
{
    record(file, head, 0, 0, KindCamera);
    Head addressHead = head;
    addressHead.label = ansiLine(o.URL);
    record(file, addressHead, 0, 1, KindCamera);
}

void ObjectRecordWriter::writeCustomPanelRecords(PanelTextFile& file, const CustomPanelObject& o,
                                                  const Head& head) const
{
    Head backgroundHead = head;
    backgroundHead.label = backgroundReference(o);
    record(file, backgroundHead, 0, 0, KindCustomPanel);
    record(file, head, 0, 1, KindCustomPanel);
    record(file, head, qint64(o.Elements.size()), 2, KindCustomPanel);
    record(file, head, o.isURL ? 1 : 0, 3, KindCustomPanel);

    for (const std::unique_ptr<PlanObject>& element : o.Elements) {
        const ObjectKindFields* kind = ObjectFields::kindOf(*element);
        if (!kind || kind->kind != element->objectTypeCode || kind->kind < KindLabel)
            continue;  // counted in slot 2 all the same
        if (kind->kind == KindButton)
            writeButtonRecords(file, static_cast<const PanelButton&>(*element));
        else
            writeSlotRecords(file, *element, *kind, elementHead(*element));
    }
}

ObjectRecordWriter::Head ObjectRecordWriter::elementHead(const PlanObject& element) const
{
    return Head{panelCounter_, labelLine(element.objectLabel), element.Left, element.Top, element.iconNumber};
}

void ObjectRecordWriter::writeButtonRecords(PanelTextFile& file, const PanelButton& e) const
{
    const Head head = elementHead(e);
    if (e.EsPulsador) {
        record(file, head, e.DA, 0, kPushButtonKind);
        record(file, head, dataType(e.TipoDato), 2, kPushButtonKind);
        record(file, head, e.ValorDato, 3, kPushButtonKind);
    } else {
        record(file, head, e.DA, 0, KindButton);
        record(file, head, first(e.DN), 1, KindButton);
    }
}

const ThermostatObject& ObjectRecordWriter::thermostatSource(const ThermostatObject& own) const
{
    // In a Lumiq project an internal thermostat shows the panel's own one,
    // which stands first in the list, but only if that entry really is a thermostat.
    if (own.Interno && state_.lumiqProject == 1 && !state_.objects.empty() &&
        state_.objects.front()->objectTypeCode == KindThermostat) {
        if (auto* panelThermostat = dynamic_cast<const ThermostatObject*>(state_.objects.front().get()))
            return *panelThermostat;
    }
    return own;
}

void ObjectRecordWriter::writeThermostatRecords(PanelTextFile& file, const ThermostatObject& own,
                                                const Head& head) const
{
    const ThermostatObject& s = thermostatSource(own);
    struct Fixed {
        int slot;
        qint64 value;
    };
    const Fixed fixed[] = {
        {0, first(s.DA)},
        {1, first(s.DN)},
        {2, first(s.DAConsigna)},
        {3, first(s.DNConsigna)},
        {6, first(s.DAAmbiente)},
        {4, first(s.DNAmbiente)},
        {7, state_.statusBarMode},
        {8, state_.enableChronos},
        {5, own.Interno ? 1 : 0},
        {113, own.Interno ? 0 : own.ControlRow1},
        {114, own.Interno ? 0 : own.ControlRow2},
        {116, s.PerController},
        {115, s.TypeController},
        {108, s.LimitEnabled},
        {109, temperatureSteps(s.TempDesv)},
        {112, s.DRef},
        {110, temperatureSteps(s.TempMin)},
        {111, temperatureSteps(s.TempMax)},
        {117, s.LockEnabled},
        {118, s.DLock},
        {119, s.Placebo},
        {100, s.CalorON},
        {101, s.FrioON},
        {102, s.PWMC},
        {103, s.PWMF},
        {104, s.Kp},
        {105, s.Ki},
        {106, s.Desv},
        {107, s.T},
        {200, s.SensorEnabled},
        {201, s.SensorDir},
        {202, s.SensorWeight},
        {203, s.ShowSonda},
    };
    for (const Fixed& f : fixed)
        record(file, head, f.value, f.slot, KindThermostat);

    // The button rows carry each button's own icon.
    Head buttonHead = head;
    if (!own.Interno) {
        for (std::size_t m = 0; m < own.Buttons.size(); ++m) {
            const ThermostatButton& button = own.Buttons[m];
            if (!button.Exist)
                continue;
            buttonHead.icon = button.Icon;
            record(file, buttonHead, button.DA, 10 + int(m), KindThermostat);
            record(file, buttonHead, button.DN, 20 + int(m), KindThermostat);
            record(file, buttonHead, button.Value, 30 + int(m), KindThermostat);
        }
        return;
    }
    for (std::size_t m = 0; m < own.Buttons_Interno.size(); ++m) {
        const ThermostatButton& button = own.Buttons_Interno[m];
        if (!button.Exist)
            continue;
        const bool sourceHasIt = m < s.Buttons_Interno.size();
        buttonHead.icon = button.Icon;
        record(file, buttonHead, sourceHasIt ? s.Buttons_Interno[m].DA : 0, 10 + int(m), KindThermostat);
        record(file, buttonHead, sourceHasIt ? s.Buttons_Interno[m].DN : 0, 20 + int(m), KindThermostat);
    }
}
