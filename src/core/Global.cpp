#include "core/Global.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// One level of a three-part address: its upper bound and where it goes in the 16 bits.
struct AddressLevel {
    int maximum;
    int shift;
};

using AddressLayout = std::array<AddressLevel, 3>;

constexpr AddressLayout kGroupLayout{{{31, 11}, {7, 8}, {255, 0}}};
constexpr AddressLayout kPhysicalLayout{{{15, 12}, {15, 8}, {255, 0}}};

// Shared by both address parsers: -1 for an invalid text (empty, too many parts,
// a part out of range or negative), -2 when any part is not a whole decimal number.
int parseAddress(const QString& text, const QString& separator, const AddressLayout& layout)
{
    if (text.isEmpty())
        return -1;
    const QStringList parts = splitText(text, separator);
    if (parts.size() > 3)
        return -1;

    std::array<int, 3> values{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = strictToInt(parts[i]);
        if (!value)
            return -2;  // a bad part wins over every range fault of the others
        values[i] = *value;
    }

    int result = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A negative part would pass the upper bound and yield a meaningless
        // address after masking, so it is refused like any other out-of-range part.
        if (values[i] < 0 || values[i] > layout[i].maximum)
            return -1;
        result |= values[i] << layout[i].shift;
    }
    return result;
}

QString formatAddress(int value, QChar separator, const AddressLayout& layout)
{
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += separator;
        text += QString::number((value >> layout[i].shift) & layout[i].maximum);
    }
    return text;
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// Reverse table of the alphabet, built once; every other code is kNotBase64.
const std::array<int, 128>& base64ReverseTable()
{
    static const std::array<int, 128> table = [] {
        std::array<int, 128> t{};
        t.fill(kNotBase64);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
        t['='] = 0;  // padding reads as zero bits
        return t;
    }();
    return table;
}

// A C locale of our own, so decimal conversion ignores the user's setlocale().
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

QStringList splitText(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text};  // nothing to split at: the whole text is the one part
    return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int parseGroupAddress(const QString& text)
{
    return parseAddress(text, QStringLiteral("/"), kGroupLayout);
}

QString formatGroupAddress(int value)
{
    return formatAddress(value, u'/', kGroupLayout);
}

int parsePhysicalAddress(const QString& text)
{
    return parseAddress(text, QStringLiteral("."), kPhysicalLayout);
}

QString formatPhysicalAddress(int value)
{
    return formatAddress(value, u'.', kPhysicalLayout);
}

bool isThreeLevelAddress(const QString& text)
{
    return splitText(text, QStringLiteral("/")).size() == 3;
}

int encodeDpt9(float value)
{
    constexpr int kLargest = 0x7FFF;   // 670760.96
    constexpr int kSmallest = 0xF801;  // -670760.96
    if (std::isnan(value))
        return 0;

    // Single precision throughout, so the rounding matches what the panel expects.
    float magnitude = std::fabs(value) * 100.0f;
    int exponent = 0;
    while (magnitude > 2047.0f) {
        magnitude /= 2.0f;
        ++exponent;
        if (exponent > 15)  // beyond the 4-bit exponent: the nearest encodable value
            return value < 0 ? kSmallest : kLargest;
    }
    const int mantissa = static_cast<int>(magnitude + 0.5f);  // half away from zero
    if (value < 0 && mantissa > 0)
        return 0x8000 | exponent << 11 | (2048 - mantissa);
    return exponent << 11 | mantissa;
}

float decodeDpt9(int raw)
{
    const int exponent = (raw & 0x7800) >> 11;
    const int low = raw & 0x7FF;
    const int mantissa = (raw & 0x8000) ? low - 2048 : low;
    return static_cast<float>(mantissa) / 100.0f * static_cast<float>(1 << exponent);
}

QString formatAddressList(const AddressList& list)
{
    QString text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(list[i]);
    }
    return text;
}

AddressList parseAddressList(const QString& text)
{
    AddressList list;
    for (const QString& part : splitText(text, QStringLiteral(",")))
        list.push_back(lenientToInt(part));
    return list;
}

QString base64Encode(const void* block, std::size_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    QString text;
    text.reserve(static_cast<qsizetype>((length + 2) / 3 * 4));
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t left = length - i;
        const std::uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) |
                                    (left > 2 ? bytes[i + 2] : 0);
        text += QLatin1Char(kBase64Alphabet[(group >> 18) & 63]);
        text += QLatin1Char(kBase64Alphabet[(group >> 12) & 63]);
        text += left > 1 ? QLatin1Char(kBase64Alphabet[(group >> 6) & 63]) : QLatin1Char('=');
        text += left > 2 ? QLatin1Char(kBase64Alphabet[group & 63]) : QLatin1Char('=');
    }
    return text;
}

std::optional<QByteArray> base64Decode(const QString& text)
{
    const qsizetype length = text.size();
    if (length % 4 != 0)
        return std::nullopt;
    if (length == 0)
        return QByteArray();

    qsizetype blockLength = length / 4 * 3;
    blockLength -= (text[length - 1] == u'=') + (text[length - 2] == u'=');

    const auto& reverse = base64ReverseTable();
    QByteArray block(blockLength, '\0');
    qsizetype written = 0;
    for (qsizetype i = 0; i < length; i += 4) {
        std::uint32_t group = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            const char16_t c = text[i + j].unicode();
            const int sextet = c < 128 ? reverse[c] : kNotBase64;
            if (sextet == kNotBase64)
                return std::nullopt;  // refuse rather than decode garbage
            group = group << 6 | static_cast<std::uint32_t>(sextet);
        }
        for (int shift = 16; shift >= 0 && written < blockLength; shift -= 8)
            block[written++] = static_cast<char>((group >> shift) & 0xFF);
    }
    return block;
}

int mapDataTypeOnLoad(int code, int currentFormatProject)
{
    if (currentFormatProject == 0 && code == 2)
        return 3;
    return code;
}

int mapDataTypeOnExport(int code, int currentFormatProject)
{
    // The panel numbers DPT 7 before DPT 6; the property panel the other way round.
    if (currentFormatProject != 0) {
        if (code == 2)
            return 3;
        if (code == 3)
            return 2;
    }
    return code;
}

bool isNumericKey(QChar ch)
{
    return isAsciiDigit(ch) || ch == u',' || ch == u'-';
}

QString fileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return QString();
    return name.mid(dot + 1);
}

void copyThermostatButtons(std::vector<Componente_Termostato>& destination,
                           const std::vector<Componente_Termostato>& source)
{
    // A shorter destination keeps its length: extra source entries are not copied.
    const std::size_t count = std::min(destination.size(), source.size());
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = source[i];
}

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
