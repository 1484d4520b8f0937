/*
 * Converts project values to and from locale-independent XML text and wraps the pugixml lookups
 * that the reader steps use. Writing goes through a format function into appendText, which stores
 * the string as UTF-8 character data. Reading goes through text or childText, then a parse
 * function, then a read function that stores only when the value converts. Both the strict
 * parseDouble and the lenient parseCoordinate rely on leadingDouble. serialize and parse move
 * whole documents between pugixml and QByteArray, and parse leaves an empty document when the
 * input does not load.
 */
#include "projectfile/ProjectXml.h"

#include "core/NumberText.h"
#include "i18n/Translation.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace {

// Collects pugixml's output in a byte array.
class ByteArrayWriter : public pugi::xml_writer {
public:
    // Holds a reference, so the byte array must outlive the writer; serialize keeps both on its
    // own stack.
    explicit ByteArrayWriter(QByteArray& out) : out_(out) {}
    void write(const void* data, size_t size) override
    {
        out_.append(static_cast<const char*>(data), qsizetype(size));
    }

private:
    QByteArray& out_;
};

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Leading decimal number of `bytes` in the C locale, with an optional sign; the
// number of characters used comes back in `used` (0 when none).
double leadingDouble(const QByteArray& bytes, qsizetype& used)
{
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // The sign is taken here because from_chars accepts a leading minus but never a plus; handling
    // both here makes "+2" and "-2" read alike.
    const char* p = begin;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // from_chars takes no sign of its own after ours ("--1" is no number).
    if (p != end && (*p == '+' || *p == '-')) {
        used = 0;
        return 0.0;
    }
    double value = 0.0;
    // The general format accepts both fixed and exponent forms, and from_chars also takes inf and
    // nan in any case, so the INF and -INF that formatDouble writes read back. For example,
    // "1.5e3x" gives 1500 and stops at "x".
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        used = 0;
        return 0.0;
    }
    used = result.ptr - begin;
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond a double's range: let the C library round it to infinity or zero,
        // in the C locale so that "." stays the separator.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        // On overflow or underflow from_chars leaves value unchanged, so the matched characters
        // are parsed again: "1e999" becomes infinity and "1e-999" becomes zero.
        value = strtod_l(std::string(p, result.ptr).c_str(), nullptr, cLocale);
    }
    return negative ? -value : value;
}

}  // namespace

QString ProjectXml::formatInt(long long value)
{
    return QString::number(value);  // QString::number is always the C locale
}

QString ProjectXml::formatBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ProjectXml::formatDouble(double value)
{
    // NaN and the infinities get fixed spellings; from_chars reads these back regardless of case.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[64];
    // Fifteen significant digits in general form: 0.1 gives "0.1", 1e20 gives "1e+20" and 1/3
    // gives "0.333333333333333"; 64 bytes hold any such output.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

pugi::xml_node ProjectXml::appendText(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node element = parent.append_child(name);
    // An empty text yields an element with no character-data child, and text() reads that element
    // back as the empty string.
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(utf8(text).constData());
    return element;
}

pugi::xml_node ProjectXml::appendInt(pugi::xml_node parent, const char* name, long long value)
{
    return appendText(parent, name, formatInt(value));
}

pugi::xml_node ProjectXml::appendBool(pugi::xml_node parent, const char* name, bool value)
{
    return appendText(parent, name, formatBool(value));
}

pugi::xml_node ProjectXml::appendDouble(pugi::xml_node parent, const char* name, double value)
{
    return appendText(parent, name, formatDouble(value));
}

void ProjectXml::setAttribute(pugi::xml_node element, const char* name, const QString& text)
{
    // The UTF-8 bytes are temporary; set_value copies them into the document before the array goes
    // away.
    element.append_attribute(name).set_value(utf8(text).constData());
}

std::optional<int> ProjectXml::parseInt(const QString& text)
{
    return strictToInt(text);
}

std::optional<bool> ProjectXml::parseBool(const QString& text)
{
    // Surrounding whitespace and case are both ignored, so " TRUE " is true, while "yes" gives
    // nothing.
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<double> ProjectXml::parseDouble(const QString& text)
{
    // toLatin1 turns non-Latin-1 characters into "?", which leadingDouble cannot consume, so such
    // text is rejected.
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return std::nullopt;
    qsizetype used = 0;
    const double value = leadingDouble(bytes, used);
    // The whole trimmed text must be the number: "2.5" is accepted, but "2.5cm" is not, even
    // though leadingDouble reads 2.5 from it.
    if (used != bytes.size())
        return std::nullopt;
    return value;
}

double ProjectXml::parseCoordinate(const QString& text)
{
    // Only leading whitespace is skipped and anything after the number is ignored: "  41.38 N"
    // gives 41.38, while "N 41.38" gives 0.
    QString trimmed = text;
    qsizetype first = 0;
    while (first < trimmed.size() && trimmed.at(first).isSpace())
        ++first;
    qsizetype used = 0;
    // Non-Latin-1 characters become "?", which ends the number as any other letter would.
    return leadingDouble(trimmed.mid(first).toLatin1(), used);
}

std::optional<QString> ProjectXml::text(pugi::xml_node element)
{
    if (!element)
        return std::nullopt;
    QByteArray content;
    // Plain text and CDATA are joined in document order, so "a<![CDATA[b]]>c" reads as "abc".
    for (pugi::xml_node child : element.children()) {
        switch (child.type()) {
        // Any child element makes the whole value absent, even when text surrounds it.
        case pugi::node_element: return std::nullopt;
        case pugi::node_pcdata:
        case pugi::node_cdata: content.append(child.value()); break;
        default: break;  // comments and processing instructions carry no value
        }
    }
    return QString::fromUtf8(content);
}

std::optional<QString> ProjectXml::childText(pugi::xml_node parent, const char* name)
{
    if (!parent)
        return std::nullopt;
    // child() returns the first element with this name; a missing one is a null node, which text()
    // turns into nothing.
    return text(parent.child(name));
}

std::optional<QString> ProjectXml::attribute(pugi::xml_node element, const char* name)
{
    if (!element)
        return std::nullopt;
    const pugi::xml_attribute found = element.attribute(name);
    if (!found)
        return std::nullopt;
    return QString::fromUtf8(found.value());
}

bool ProjectXml::readText(pugi::xml_node parent, const char* name, QString& out)
{
    const std::optional<QString> value = childText(parent, name);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool ProjectXml::readInt(pugi::xml_node parent, const char* name, int& out)
{
    const std::optional<QString> value = childText(parent, name);
    if (!value)
        return false;
    const std::optional<int> number = parseInt(*value);
    if (!number)
        return false;
    out = *number;
    return true;
}

bool ProjectXml::readBool(pugi::xml_node parent, const char* name, bool& out)
{
    const std::optional<QString> value = childText(parent, name);
    if (!value)
        return false;
    const std::optional<bool> flag = parseBool(*value);
    if (!flag)
        return false;
    out = *flag;
    return true;
}

bool ProjectXml::readDouble(pugi::xml_node parent, const char* name, double& out)
{
    const std::optional<QString> value = childText(parent, name);
    if (!value)
        return false;
    const std::optional<double> number = parseDouble(*value);
    if (!number)
        return false;
    out = *number;
    return true;
}

bool ProjectXml::readFloat(pugi::xml_node parent, const char* name, float& out)
{
    double wide = 0.0;
    if (!readDouble(parent, name, wide))
        return false;
    out = float(wide);
    return true;
}

std::vector<std::pair<int, pugi::xml_node>> ProjectXml::indexedChildren(pugi::xml_node parent,
                                                                         const char* prefix, int limit)
{
    std::vector<std::pair<int, pugi::xml_node>> found;
    if (!parent)
        return found;
    // Names are compared byte by byte. With prefix "Gate", "Gate3" gives index 3, while "Gate",
    // "Gate03" and "Gatex" are skipped.
    const size_t prefixLength = std::strlen(prefix);
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        if (std::strncmp(name, prefix, prefixLength) != 0)
            continue;
        const char* digits = name + prefixLength;
        const size_t digitCount = std::strlen(digits);
        // At most nine digits, so the index always fits in an int; a lone "0" is allowed, but a
        // longer run starting with 0 is not.
        if (digitCount == 0 || digitCount > 9 || (digitCount > 1 && digits[0] == '0'))
            continue;
        int index = 0;
        const auto result = std::from_chars(digits, digits + digitCount, index);
        // ptr must reach the end of the name, so a trailing non-digit, as in "Gate3a", skips the
        // child.
        if (result.ec != std::errc() || result.ptr != digits + digitCount || index >= limit)
            continue;
        found.emplace_back(index, child);
    }
    // Stable: among equal indexes the first in document order stays first.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // unique keeps the first element of each run of equal indexes, which after the stable sort is
    // the one earliest in the document.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                found.end());
    return found;
}

std::vector<pugi::xml_node> ProjectXml::elementChildren(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> children;
    if (!parent)
        return children;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element)
            children.push_back(child);
    return children;
}

QByteArray ProjectXml::serialize(const pugi::xml_document& document)
{
    QByteArray out;
    ByteArrayWriter writer(out);
    // Each level is indented by two spaces, and the output is UTF-8 whatever encoding the document
    // was read from.
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // A raw carriage return in a text would come back as a line feed (XML
    // normalises line ends); written as a character reference it survives.
    // pugixml writes raw CRs only inside texts: its own line ends are LFs.
    out.replace("\r", "&#13;");
    return out;
}

bool ProjectXml::parse(const QByteArray& data, pugi::xml_document& document, QString* errorMessage,
                       pugi::xml_parse_status* status)
{
    // Whitespace-only texts are kept where they are an element's whole text, so a
    // label of blanks survives; indentation between elements is still dropped.
    const unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result =
        document.load_buffer(data.constData(), size_t(data.size()), flags, pugi::encoding_auto);
    if (status)
        *status = result.status;
    if (result)
        return true;
    // The translated message carries pugixml's description and the byte offset at which parsing
    // stopped.
    if (errorMessage)
        *errorMessage =
            translate(QStringLiteral("%1 (en el byte %2)"))
                .arg(QString::fromUtf8(result.description()), QString::number(qlonglong(result.offset)));
    // The reset means a caller never sees a partly loaded tree after a failure.
    document.reset();
    return false;
}

void ProjectXml::addDeclaration(pugi::xml_document& document)
{
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
}
