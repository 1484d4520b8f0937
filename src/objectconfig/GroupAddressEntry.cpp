#include "objectconfig/GroupAddressEntry.h"

#include "core/KnxAddress.h"
#include "core/NumberText.h"
#include "i18n/Translation.h"

namespace {

// Characters after which the previous address is kept: a part or a constant is
// being started.
bool isSeparator(QChar ch, AddressFilter filter)
{
    if (ch == u'/')
        return true;
    return filter == AddressFilter::GateOperand && (ch == u'.' || ch == u'-');
}

}  // namespace

AddressKeystroke GroupAddressEntry::check(const QString& text, AddressFilter filter)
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
            if (isSeparator(last, filter))
                return result;  // a part is being started: keep the previous address
            result.text.chop(1);
            result.repaired = true;
            continue;
        }
        const int value = parseGroupAddress(result.text);
        if (value == -1 && filter == AddressFilter::Address) {
            result.text.chop(1);  // a part too large, or a fourth part
            result.repaired = true;
            continue;
        }
        // -2 when a character typed earlier made a part non-numeric; an operand
        // (a constant such as "2.5") holds whatever its text parses to.
        result.tag = value;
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

AddressReading GroupAddressEntry::read(const QString& text, const QString& fieldCaption)
{
    if (const std::optional<int> address = storedAddress(text))
        return AddressReading{address, QString()};
    return AddressReading{std::nullopt, refusalMessage(fieldCaption)};
}

QString GroupAddressEntry::refusalMessage(const QString& fieldCaption)
{
    return translate("Dirección de grupo no válida") + QStringLiteral(": ") + fieldCaption + QStringLiteral("\n") +
           translate("Escriba principal/intermedia/subgrupo (0-31/0-7/0-255) o deje el campo vacío.");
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
