#include "core/TypedNumber.h"

#include "core/NumberText.h"

#include <QLocale>
#include <cmath>

namespace TypedNumber {

namespace {

// An optional sign, then digits with at most one "," or "."; at least one digit.
bool isPlainDecimal(const QString& t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool digits = false;
    bool separator = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i]))
            digits = true;
        else if ((t[i] == u',' || t[i] == u'.') && !separator)
            separator = true;
        else
            return false;
    }
    return digits;
}

// The C locale's reading, with "," taken as the separator too; refused when
// it does not read or lies beyond what a double holds.
std::optional<double> cLocaleDecimal(QString t)
{
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> wholeNumber(const QString& text, Blanks blanks)
{
    if (blanks == Blanks::Unicode)
        return strictToInt(text.trimmed());
    // strictToInt takes the blanks in front itself.
    qsizetype end = text.size();
    while (end > 0 && isCBlank(text[end - 1]))
        --end;
    return strictToInt(text.first(end));
}

std::optional<int> wholeNumber(const QString& text, int minimum, int maximum)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(const QString& text, DecimalForm form)
{
    const QString t = text.trimmed();
    if (form == DecimalForm::Scientific)
        return cLocaleDecimal(t);
    if (!isPlainDecimal(t))
        return std::nullopt;
    if (form == DecimalForm::PlainInRange)
        return cLocaleDecimal(t);
    return lenientToDouble(t);
}

}  // namespace TypedNumber
