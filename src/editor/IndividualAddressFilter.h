#pragma once

#include <QString>
#include <optional>

// The typing filter and the closing rule of the individual-address window
// (area.line.device, area and line 0..15, device 0..255).
class IndividualAddressFilter {
public:
    // The edit after one change: its text, caret and the value the edit holds
    // (the parsed address of the text; -2 while a part is empty).
    struct State {
        QString text;
        int caret = 0;
        int value = 0;
    };

    // checkIndividualAddress: looks at the character just before the caret. A
    // blank becomes a dot at the end; any other character that is neither a
    // digit nor a dot is removed; a digit that would put a part out of range or
    // make a fourth part is removed. After a digit the value is that of the text shown.
    static State check(const QString& text, int caret, int value);

    // The address to store when the window closes: the text's value when it is
    // a complete address of three parts within range; nothing otherwise.
    static std::optional<int> valueOnClose(const QString& text);
};
