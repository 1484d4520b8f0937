#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct ProjectState;

// The binary files the panel runs its macros, timings, logic gates and extra
// address lists from. Every integer little-endian unless a field says high
// and low byte; no header, no checksum.
class BinaryTableFiles {
public:
    static constexpr int kPackedTimingRecordSize = 3076;
    static constexpr int kTimingEvents = 256;
    static constexpr int kAssociationValues = 8;

    // "scenes_hidden.data": the macro table as held, 11,296 bytes.
    static QByteArray scenesHidden(const ProjectState& state);
    // "Gates.dat": the logic-gate table as held, 18,600 bytes. None, with a
    // message naming the gate and input, when an input of type "cte" holds a
    // text that is no number: the panel could not read it.
    static std::optional<QByteArray> gates(const ProjectState& state, QString* errorMessage);
    // "tempos_hidden.data": each timing record packed to 3,076 bytes (macro
    // index, enabled byte, 0, then per event: kind, year, month, day, time of
    // day in whole seconds as milliseconds).
    static QByteArray timingsHidden(const ProjectState& state);
    // "multiple_associations": one record of eight int32 per extra address list
    // of two or more addresses, then a record of zeros. None, with a message
    // naming the object, when a list holds more than the eight the panel reads.
    static std::optional<QByteArray> multipleAssociations(const ProjectState& state, QString* errorMessage);

    // One timing event's date fields as the panel reads them. Values that are
    // not a number or lie outside the years 1 to 9999 give zeros.
    struct PackedDate {
        int year = 0;
        int month = 0;
        int day = 0;
        quint32 timeOfDayMs = 0;
    };
    static PackedDate packDate(double days);
};
