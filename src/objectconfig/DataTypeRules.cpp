#include "objectconfig/DataTypeRules.h"

#include "core/Dpt9.h"
#include "core/NumberText.h"
#include "core/TypedNumber.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::array<DataTypeRange, DataTypeRules::kCodeCount> kRanges{{
    {0, 1},             // DPT 1
    {0, 255},           // DPT 5
    {-127, 127},        // DPT 6 (the panel does not send -128)
    {0, 65535},         // DPT 7
    {-32767, 32767},    // DPT 8 (the panel does not send -32768)
    {-670760, 670760},  // DPT 9
}};

// The lowest 2-byte float, about -671088.6 (mantissa -2048, exponent 15), which
// the encoder never makes: it keeps to about -670760.9 as the lowest value.
constexpr int kDpt9LowestRaw = 0xF800;

bool isValueKey(QChar ch)
{
    // "." is accepted beside ",", so a decimal can be typed with either separator.
    return isNumericKey(ch) || ch == u'.';
}

bool knownCode(int code)
{
    return code >= 0 && code < DataTypeRules::kCodeCount;
}

// Brings `value` into the range of `code`: DPT 1 takes anything but 0 as 1;
// the others test the upper bound first, then the lower one.
std::optional<QString> boundText(double value, int code)
{
    if (!knownCode(code))
        return std::nullopt;
    const DataTypeRange r = DataTypeRules::range(code);
    if (code == 0)
        return value != 0 ? std::optional<QString>(QStringLiteral("1")) : std::nullopt;
    if (value > r.maximum)
        return QString::number(r.maximum);
    if (value < r.minimum)
        return QString::number(r.minimum);
    return std::nullopt;
}

}  // namespace

DataTypeRange DataTypeRules::range(int code)
{
    if (!knownCode(code))
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return kRanges[static_cast<std::size_t>(code)];
}

QString DataTypeRules::checkValueText(const QString& text, int code)
{
    QString result = text;
    while (!result.isEmpty() && !isValueKey(result.back()))
        result.chop(1);
    if (result.isEmpty())
        return result;

    if (code == kDpt9) {
        // A value the field shows for a stored one stays as it is, even beyond the range.
        if (storedValue(result, code))
            return result;
        // The leading number of the text, with either separator; "-" alone reads as 0.
        if (const auto bound = boundText(lenientToDouble(result), code))
            return *bound;
        return result;
    }
    const std::optional<int> whole = strictToInt(result);
    if (!whole)
        return result;  // "-", "1,5": not a whole number yet
    if (const auto bound = boundText(*whole, code))
        return *bound;
    return result;
}

QString DataTypeRules::valueTextForType(const QString& text, int code)
{
    const std::optional<int> whole = strictToInt(text);
    if (!whole)
        return text;
    if (const auto bound = boundText(*whole, code))
        return *bound;
    return text;
}

std::optional<int> DataTypeRules::storedValue(const QString& text, int code)
{
    const DataTypeRange r = range(code);
    if (code != kDpt9)
        return TypedNumber::wholeNumber(text, r.minimum, r.maximum);
    const std::optional<double> value = TypedNumber::decimalNumber(text, TypedNumber::DecimalForm::Plain);
    if (!value)
        return std::nullopt;
    if (*value >= r.minimum && *value <= r.maximum)
        return encodeDpt9(static_cast<float>(*value));
    // Beyond the range typed values keep to lie only the extremes of the 2-byte
    // float ("670760,94", "-670760,94" and the lowest); the field shows them for
    // a stored value and takes them back as shown, and nothing else out there.
    for (const int raw : {encodeDpt9(static_cast<float>(*value)), kDpt9LowestRaw}) {
        if (TypedNumber::decimalNumber(valueText(raw, kDpt9, u'.'), TypedNumber::DecimalForm::Plain) == value)
            return raw;
    }
    return std::nullopt;
}

QString DataTypeRules::valueText(int stored, int code, QChar decimalSeparator)
{
    if (code != kDpt9)
        return QString::number(stored);
    // QString::asprintf ignores the locale: the separator is always "." here.
    QString text = QString::asprintf("%.2f", static_cast<double>(decodeDpt9(stored)));
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text[dot] = decimalSeparator;
    return text;
}

QString DataTypeRules::checkSceneNumberText(const QString& text)
{
    QString result = text;
    while (!result.isEmpty() && !isAsciiDigit(result.back()))
        result.chop(1);
    const std::optional<int> n = strictToInt(result);
    if (!n)
        return result;
    if (*n > kLastScene)
        return QString::number(kLastScene);
    if (*n < kFirstScene)
        return QString::number(kFirstScene);
    return result;
}

QString DataTypeRules::checkAdminCodeText(const QString& text)
{
    QString result = text;
    for (;;) {
        if (!result.isEmpty() && !isAsciiDigit(result.back()))
            result.chop(1);
        else if (result.size() > 4)
            result.chop(1);
        else
            return result;
    }
}
