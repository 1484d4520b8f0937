#include "device/panelfiles/BinaryTableFiles.h"

#include "core/DateTimeValue.h"
#include "core/ObjectFields.h"
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "core/tables/TimingTable.h"
#include "device/panelfiles/ObjectDescription.h"
#include "i18n/Translation.h"

#include <QtEndian>

#include <cmath>

namespace {

// Field offsets of the packed record the panel reads.
constexpr int kPackedFirstEvent = 4;
constexpr int kPackedEventSize = 12;

template <typename T>
void put(QByteArray& bytes, int offset, T value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void appendInt32(QByteArray& bytes, qint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// The extra address lists an object sends to, in the panel's order (its
// table's). A list the files leave out for now (a plain blind's slats) is
// sent all the same.
std::vector<const AddressList*> associationLists(const PlanObject& object)
{
    std::vector<const AddressList*> lists;
    if (const ObjectKindFields* kind = ObjectFields::kindOf(object))
        for (const ObjectField& f : kind->fields)
            if (ObjectFields::isExtraList(f, object))
                lists.push_back(&f.get<AddressList>(object));
    return lists;
}

}  // namespace

QByteArray BinaryTableFiles::scenesHidden(const ProjectState& state)
{
    return QByteArray(reinterpret_cast<const char*>(state.macroTable.data()), qsizetype(state.macroTable.size()));
}

std::optional<QByteArray> BinaryTableFiles::gates(const ProjectState& state, QString* errorMessage)
{
    if (const std::optional<BadGateConstant> bad = firstBadGateConstant(state.logicGateTable)) {
        if (errorMessage)
            *errorMessage = translate(QStringLiteral("puerta lógica %1, entrada %2: la constante \"%3\" no es un número"))
                                .arg(bad->gate)
                                .arg(bad->input + 1)
                                .arg(bad->text);
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(state.logicGateTable.data()),
                      qsizetype(state.logicGateTable.size()));
}

BinaryTableFiles::PackedDate BinaryTableFiles::packDate(double days)
{
    PackedDate packed;
    const DateTimeValue value = DateTimeValue::fromDays(days);
    if (!value.isValid())
        return packed;  // not a number, or beyond the years 1 to 9999
    packed.year = value.date().year();
    packed.month = value.date().month();
    packed.day = value.date().day();
    packed.timeOfDayMs = quint32(value.time().msecsSinceStartOfDay() / 1000 * 1000);  // whole seconds
    return packed;
}

QByteArray BinaryTableFiles::timingsHidden(const ProjectState& state)
{
    QByteArray out(ProjectState::kTimingRecords * kPackedTimingRecordSize, '\0');
    for (int r = 0; r < ProjectState::kTimingRecords; ++r) {
        const ConstTiming timing = timingRecord(state.timingTable, r);
        const int base = r * kPackedTimingRecordSize;
        put<qint16>(out, base, timing.macro());
        out[base + 2] = char(timing.enabledByte());
        for (int e = 0; e < kTimingEvents; ++e) {
            const ConstTimingEvent event = timing.event(e);
            const int at = base + kPackedFirstEvent + e * kPackedEventSize;
            put<qint32>(out, at, event.kind());
            if (event.kind() == -1)
                continue;  // an empty event keeps its date fields at zero
            const PackedDate date = packDate(event.when());
            put<quint16>(out, at + 4, quint16(date.year));
            out[at + 6] = char(date.month);
            out[at + 7] = char(date.day);
            put<quint32>(out, at + 8, date.timeOfDayMs);
        }
    }
    return out;
}

std::optional<QByteArray> BinaryTableFiles::multipleAssociations(const ProjectState& state, QString* errorMessage)
{
    QByteArray out;
    for (const std::unique_ptr<PlanObject>& object : state.objects) {
        for (const AddressList* list : associationLists(*object)) {
            if (list->size() < 2)
                continue;
            if (list->size() > std::size_t(kAssociationValues)) {
                if (errorMessage)
                    *errorMessage = ObjectDescription::describe(*object) + QStringLiteral(": ") +
                                    translate(QStringLiteral("una lista tiene más de ocho direcciones"));
                return std::nullopt;
            }
            for (int i = 0; i < kAssociationValues; ++i)
                appendInt32(out, i < int(list->size()) ? (*list)[std::size_t(i)] : 0);
        }
    }
    for (int i = 0; i < kAssociationValues; ++i)
        appendInt32(out, 0);
    return out;
}
