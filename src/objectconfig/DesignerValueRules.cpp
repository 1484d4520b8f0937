/*
 * Checks and converts the designer's typed values: whole values are clamped to the range of their
 * data type code while typed and when the type changes, then parsed within that range for storing;
 * factors and offsets are 4-byte floats written and read with either decimal separator.
 */
#include "objectconfig/DesignerValueRules.h"

#include "core/TypedNumber.h"
#include "objectconfig/DataTypeRules.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr std::array<DesignerValueRules::Range, 6> kRanges{{
    {0, 1},
    {0, 255},
    {-127, 127},
    {0, 65535},
    {-32768, 32767},
    {-670760, 670760},
}};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

DesignerValueRules::Range DesignerValueRules::range(int code)
{
    if (code < 0 || code >= int(kRanges.size()))
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return kRanges[size_t(code)];
}

bool DesignerValueRules::isSigned(int code)
{
    return range(code).minimum < 0;
}

QString DesignerValueRules::checkValueText(const QString& text, int code)
{
    QString result = text;
    // A lone "-" under a signed type is kept so a negative number can be started; under an
    // unsigned type such as DPT 5 it is chopped to an empty text.
    const bool leadingMinus = result == QStringLiteral("-") && isSigned(code);
    if (!result.isEmpty() && !isDigit(result.back()) && !leadingMinus)
        result.chop(1);
    return clamped(result, code);
}

QString DesignerValueRules::valueTextForType(const QString& text, int code)
{
    return clamped(text, code);
}

QString DesignerValueRules::clamped(const QString& text, int code)
{
    // A whole number of any size: the bounds of the widest type are far inside long long.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Text that is not a whole number, such as "-" or "1,5", comes back unchanged.
    if (!ok)
        return text;
    // For DPT 1 any nonzero number, "-3" included, becomes "1", while "0" stays as typed.
    if (code == 0)
        return value != 0 ? QStringLiteral("1") : text;
    const Range r = range(code);
    if (value > r.maximum)
        return QString::number(r.maximum);
    if (value < r.minimum)
        return QString::number(r.minimum);
    return text;
}

std::optional<int> DesignerValueRules::storedValue(const QString& text, int code)
{
    const Range r = range(code);
    return TypedNumber::wholeNumber(text, r.minimum, r.maximum);
}

QString DesignerValueRules::floatText(float value, QChar separator)
{
    // Fixed notation, shortest digits that give the same float back.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // If to_chars fails, QString::number's default form is used instead, which can give exponent
    // notation.
    QString text = error == std::errc() ? QString::fromLatin1(buffer, int(end - buffer)) : QString::number(value);
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text[dot] = separator;
    return text;
}

std::optional<float> DesignerValueRules::readFloat(const QString& text)
{
    const std::optional<double> value = TypedNumber::decimalNumber(text, TypedNumber::DecimalForm::Plain);
    // Values beyond the float range are refused before the cast, since converting such a double to
    // float is undefined.
    if (!value || *value > std::numeric_limits<float>::max() || *value < -std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}
