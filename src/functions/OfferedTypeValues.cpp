/*
 * Maps the seven type-list indexes to device type codes, command codes and byte widths through one
 * table, and leans on DataTypeRules for the ranges, text checks and stored values of the six
 * datapoint types, while handling the pause here. checkValueText first filters the last typed key
 * and only then clamps. stepValue reads a text and masks it to the type's width. stepText goes the
 * other way, turning a stored step into a list line; it is keyed by device type code, not by list
 * index.
 */
#include "functions/OfferedTypeValues.h"

#include "core/KnxAddress.h"
#include "core/NumberText.h"
#include "core/TypedNumber.h"
#include "i18n/Translation.h"
#include "objectconfig/DataTypeRules.h"

#include <array>

namespace {

// By list index: the device type code, the command code, and whether the value
// is held in one byte.
struct OfferedType {
    int deviceType;
    int commandCode;
    bool oneByte;
};

// Rows are in list order, so rows 2 and 3 carry device codes 3 and 2; a lookup by device code must
// search, as indexOfDeviceType does.
constexpr std::array<OfferedType, OfferedTypeValues::kCount> kTypes{{
    {0, 33, true},    // DPT 1
    {1, 34, true},    // DPT 5
    {3, 34, true},    // DPT 6
    {2, 35, false},   // DPT 7
    {4, 35, false},   // DPT 8
    {5, 35, false},   // DPT 9
    {6, 200, false},  // pause
}};

bool validIndex(int index)
{
    return index >= 0 && index < OfferedTypeValues::kCount;
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Whether `ch`, typed as the last character of `text`, is a key the type takes.
bool keyAllowed(const QString& text, int index, OfferedTypeValues::Keys keys)
{
    // The text is never empty here, because checkValueText returns early on an empty text before
    // calling this.
    const QChar ch = text.back();
    // DPT 9 accepts "." in both key modes.
    if (index == OfferedTypeValues::kDpt9 && ch == u'.')
        return true;
    // In Numeric mode, and for indexes from kDpt9 up in ByType mode, any numeric key passes.
    if (keys == OfferedTypeValues::Keys::Numeric || index >= OfferedTypeValues::kDpt9)
        return isNumericKey(ch);
    if (isDigit(ch))
        return true;
    // List indexes 2 and 4 are DPT 6 and DPT 8. A "-" passes only as the first character: "-" is
    // kept, but "1-" is cut back to "1".
    const bool signedType = index == 2 || index == 4;
    return signedType && ch == u'-' && text.size() == 1;
}

}  // namespace

int OfferedTypeValues::deviceType(int index)
{
    return validIndex(index) ? kTypes[std::size_t(index)].deviceType : -1;
}

int OfferedTypeValues::indexOfDeviceType(int type)
{
    for (int index = 0; index < kCount; ++index)
        if (kTypes[std::size_t(index)].deviceType == type)
            return index;
    return -1;
}

int OfferedTypeValues::commandCode(int index)
{
    return validIndex(index) ? kTypes[std::size_t(index)].commandCode : 0;
}

int OfferedTypeValues::minimum(int index)
{
    // The pause runs 0..65535; other indexes go to DataTypeRules as list indexes.
    return index == kPause ? 0 : DataTypeRules::range(index).minimum;
}

int OfferedTypeValues::maximum(int index)
{
    return index == kPause ? kPauseMaximum : DataTypeRules::range(index).maximum;
}

QString OfferedTypeValues::checkValueText(const QString& text, int index, Keys keys)
{
    if (text.isEmpty())
        return text;
    // Only the offending key is dropped, and the rest of the text is not clamped on this pass.
    if (!keyAllowed(text, index, keys))
        return text.chopped(1);
    if (index != kPause)
        return DataTypeRules::checkValueText(text, index);
    // For a pause, 70000 becomes "65535" and -3 becomes "0"; a text that gives no whole number is
    // returned unchanged.
    const std::optional<int> whole = strictToInt(text);
    if (whole && *whole > kPauseMaximum)
        return QString::number(kPauseMaximum);
    if (whole && *whole < 0)
        return QStringLiteral("0");
    return text;
}

std::optional<std::uint16_t> OfferedTypeValues::stepValue(const QString& text, int index)
{
    if (!validIndex(index))
        return std::nullopt;
    const std::optional<int> value = index == kPause ? TypedNumber::wholeNumber(text, 0, kPauseMaximum)
                                                     : DataTypeRules::storedValue(text, index);
    if (!value)
        return std::nullopt;
    // Masking keeps the value's two's-complement bits: -1 is 0x00FF for a one-byte type and 0xFFFF
    // for a two-byte one.
    if (kTypes[std::size_t(index)].oneByte)
        return static_cast<std::uint16_t>(*value & 0xFF);
    return static_cast<std::uint16_t>(*value & 0xFFFF);
}

QString OfferedTypeValues::deviceTypeName(int type)
{
    switch (type) {
    case 0: return QStringLiteral("DPT 1.*");
    case 1: return QStringLiteral("DPT 5.*");
    case 2: return QStringLiteral("DPT 7.*");
    case 3: return QStringLiteral("DPT 6.*");
    case 4: return QStringLiteral("DPT 8.*");
    case 5: return QStringLiteral("DPT 9.*");
    case 6: return QStringLiteral("sleep");
    default: return QString();
    }
}

QString OfferedTypeValues::stepText(const ConstMacroStep& step)
{
    const int type = step.type();
    const std::uint16_t raw = step.value();
    QString value;
    // The switch reads the raw bytes by device code. Codes 0, 1 and 4 are read as signed 16-bit,
    // code 2 as unsigned, and code 3 from its low byte as signed, so 0x00FB shows as -5 and 0xFED4
    // under code 4 as -300.
    switch (type) {
    case 0:
    case 1:
    case 4:
        value = QString::number(static_cast<std::int16_t>(raw));
        break;
    case 2:
        value = QString::number(raw);
        break;
    case 3:
        value = QString::number(static_cast<std::int8_t>(raw & 0xFF));
        break;
    case 5:
        value = DataTypeRules::valueText(raw, DataTypeRules::kDpt9, u'.');
        break;
    case 6:
        // A pause is unsigned: 40000 ms stays 40000.
        return QStringLiteral("sleep(%1) ms.").arg(raw);
    default:
        return QString();
    }
    return formatGroupAddress(step.address()) + QStringLiteral(" -> ") + deviceTypeName(type) +
           QStringLiteral(" (") + value + QLatin1Char(')');
}

QString OfferedTypeValues::typeNeeded()
{
    return translate("Elija un tipo de dato.");
}

QString OfferedTypeValues::itemText(int index)
{
    // Descriptions are indexed by list index 0..5; the pause is answered before any lookup.
    static const char* const kDescriptions[] = {"1-bit", "8-bit valor sin signo", "8-bit valor con signo",
                                                "2-byte valor sin signo", "2-byte valor con signo",
                                                "2-byte coma flotante"};
    if (index == kPause)
        return QStringLiteral("sleep (ms.)");
    if (!validIndex(index))
        return QString();
    // "DPT 6.*" stands at index 2 of the list although its device type code is 3.
    static const char* const kNames[] = {"DPT 1.*  ", "DPT 5.*  ", "DPT 6.*  ", "DPT 7.*  ", "DPT 8.*  ", "DPT 9.*  "};
    return QString::fromLatin1(kNames[index]) + translate(QString::fromUtf8(kDescriptions[index]));
}
