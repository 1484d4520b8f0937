#include "core/NumberText.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>

bool isCBlank(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isAsciiDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

bool isNumericKey(QChar ch)
{
    return isAsciiDigit(ch) || ch == u',' || ch == u'-';
}

namespace {

// Where a number in `text` begins: past leading blanks and one optional sign.
// `negative` tells whether that sign was '-'.
qsizetype skipBlanksAndSign(const QString& text, bool* negative)
{
    qsizetype i = 0;
    while (i < text.size() && isCBlank(text[i]))
        ++i;
    *negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        *negative = text[i] == u'-';
        ++i;
    }
    return i;
}

// A C locale of our own, so decimal conversion ignores the user's setlocale().
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::optional<int> strictToInt(const QString& text)
{
    bool negative = false;
    qsizetype i = skipBlanksAndSign(text, &negative);
    if (i == text.size())
        return std::nullopt;  // no digits at all

    // Accumulate as a negative number so that INT_MIN is reachable.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > kLimit)
            return std::nullopt;
    }
    if (!negative && value == kLimit)
        return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

int lenientToInt(const QString& text)
{
    bool negative = false;
    qsizetype i = skipBlanksAndSign(text, &negative);
    std::uint32_t value = 0;  // unsigned, so overflow keeps the low 32 bits
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i].unicode() - u'0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

double lenientToDouble(const QString& text)
{
    // Take the longest number at the start by hand, so that only plain decimal
    // forms are read (no "inf", "nan" or hexadecimal), then convert it in the C locale.
    bool negative = false;
    qsizetype i = skipBlanksAndSign(text, &negative);
    QByteArray number;
    if (negative)
        number += '-';

    bool digits = false;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i, digits = true)
        number += static_cast<char>(text[i].unicode());
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        number += '.';
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i, digits = true)
            number += static_cast<char>(text[i].unicode());
    }
    if (!digits)
        return 0.0;

    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && isAsciiDigit(text[j])) {
            for (qsizetype k = i; k < j; ++k)
                number += static_cast<char>(text[k].unicode());
            for (; j < text.size() && isAsciiDigit(text[j]); ++j)
                number += static_cast<char>(text[j].unicode());
        }
    }
    return strtod_l(number.constData(), nullptr, cLocale());
}
