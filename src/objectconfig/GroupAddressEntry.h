#pragma once

#include "core/KnxAddress.h"
#include "core/ProjectState.h"

#include <QString>
#include <optional>
#include <vector>

// The result of the keystroke check on an address edit's text.
struct AddressKeystroke {
    QString text;             // the text left in the edit
    std::optional<int> tag;   // the address the text now stands for; empty: keep the previous one
    bool repaired = false;    // the text was changed: the caret goes to the end
};

// Which characters the keystroke check lets through at the end of the text.
enum class AddressFilter {
    Address,      // digits and "/" (a blank becomes "/"); a digit that breaks the address vanishes
    GateOperand,  // digits, "/", "." and "-": an address or a constant number; no digit vanishes
};

// An address field's text read for storing: the address, or why it is refused.
struct AddressReading {
    std::optional<int> address;  // the address to store, 0 for none; empty when refused
    QString refusal;             // the message that names the field; empty when accepted
    bool ok() const { return address.has_value(); }
};

// Rules of a group-address entry field: how typing builds "main/middle/sub"
// part by part, how the text is read when it is stored, and how imported names
// are matched. Shared by the property panel and every window with such a field.
class GroupAddressEntry {
public:
    // The keystroke check, run on every change of the text. With the address
    // filter a blank typed at the end becomes "/", a letter or sign typed at the
    // end vanishes, a digit that would make a part too large (or a fourth part)
    // vanishes. While the text is empty or ends with "/" the previous address is
    // kept. The gate-operand filter also keeps "." and "-" (constants are typed
    // in the same edit) and takes every digit, holding whatever the text parses
    // to, error values included.
    static AddressKeystroke check(const QString& text, AddressFilter filter = AddressFilter::Address);

    // The address a text stands for when it is stored: an empty (or blank) text
    // means no address (0); a complete valid address (three parts) its value;
    // anything else ("1/2", an unfinished "1/2/", a non-number part, a part out
    // of range, a fourth part) none.
    static std::optional<int> storedAddress(const QString& text);

    // storedAddress() with the refusal spelt out: a text that is neither empty,
    // "0/0/0" nor a complete address is refused with a message naming
    // `fieldCaption` (the field's caption as the user sees it).
    static AddressReading read(const QString& text, const QString& fieldCaption);

    // The message that refuses the text of the address field `fieldCaption`.
    static QString refusalMessage(const QString& fieldCaption);

    // The text of an address in an edit: "0/0/0" for 0.
    static QString text(int address) { return formatGroupAddress(address); }

    // "(a/b/c) name": the item of one imported entry in the name list.
    static QString itemText(const NamedAddress& entry);

    // The name of the last imported entry whose address text equals `text`
    // exactly, or none.
    static std::optional<QString> nameFor(const QString& text, const std::vector<NamedAddress>& entries);

    // The highlight colour of a known address, as a 0x00BBGGRR value (an orange).
    static constexpr int kHighlightColour = 0x33AAFF;

    // The empty address as shown in an edit.
    static QString emptyText() { return QStringLiteral("0/0/0"); }
};
