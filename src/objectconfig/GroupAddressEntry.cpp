#include "objectconfig/GroupAddressEntry.h"

#include "core/Global.h"

namespace {

bool isAsciiDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

}  // namespace

AddressKeystroke GroupAddressEntry::check(const QString& text)
{
    // Each repair is itself a change of the text and is checked again, so the
    // loop runs until the text is left alone.
    AddressKeystroke result{text, std::nullopt, false};
    while (!result.text.isEmpty()) {
        const QChar last = result.text.back();
        if (last == u' ') {
            result.text.chop(1);
            result.text += u'/';
            result.repaired = true;
            continue;
        }
        if (!isAsciiDigit(last)) {
            if (last == u'/')
                return result;  // a part is being started: keep the previous address
            result.text.chop(1);
            result.repaired = true;
            continue;
        }
        const int value = parseGroupAddress(result.text);
        if (value == -1) {
            result.text.chop(1);  // a part too large, or a fourth part
            result.repaired = true;
            continue;
        }
        result.tag = value;  // -2 when a character typed earlier made a part non-numeric
        return result;
    }
    return result;
}

std::optional<int> GroupAddressEntry::storedAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // All three parts are needed: "1" or "1/2" would stand for another address than meant.
    const int value = isThreeLevelAddress(t) ? parseGroupAddress(t) : -1;
    if (value < 0)
        return std::nullopt;
    return value;
}

QString GroupAddressEntry::itemText(const NamedAddress& entry)
{
    return QStringLiteral("(") + formatGroupAddress(entry.address) + QStringLiteral(") ") + entry.name;
}

std::optional<QString> GroupAddressEntry::nameFor(const QString& text, const std::vector<NamedAddress>& entries)
{
    std::optional<QString> name;
    for (const NamedAddress& entry : entries) {
        if (formatGroupAddress(entry.address) == text)
            name = entry.name;  // the last match wins
    }
    return name;
}
