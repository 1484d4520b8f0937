#include "core/KnxAddress.h"

#include "core/NumberText.h"
#include "core/TextSplitting.h"

#include <QStringList>
#include <array>
#include <optional>

namespace {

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

}  // namespace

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
