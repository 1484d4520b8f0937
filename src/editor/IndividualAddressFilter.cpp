/*
 * Filters each keystroke in the individual-address field by looking at the character just left of
 * the caret, and decides the value kept when the window closes. check() works on a copy of the
 * edit and returns the corrected text, caret and value. valueOnClose() accepts only a complete
 * three-part text.
 */
#include "editor/IndividualAddressFilter.h"

#include "core/KnxAddress.h"

IndividualAddressFilter::State IndividualAddressFilter::check(const QString& text, int caret, int value)
{
    State state{text, caret, value};
    // A caret at 0 or past the end has no typed character before it, so the edit comes back
    // unchanged.
    if (caret <= 0 || caret > text.size())
        return state;
    const QChar c = text.at(caret - 1);
    if (c == QLatin1Char(' ')) {
        // Typing a blank types a dot.
        state.text.chop(1);
        state.text += QLatin1Char('.');
        state.caret = int(state.text.size());
        return state;
    }
    if (c == QLatin1Char('.'))
        return state;
    // isDigit also accepts non-ASCII digits, so the code-point test keeps only '0' to '9'.
    if (!c.isDigit() || c.unicode() > 0x7F) {
        state.text.remove(caret - 1, 1);
        state.caret = caret - 1;
        return state;
    }
    state.value = parsePhysicalAddress(state.text);
    // -1 means the new digit made the text invalid. The digit is dropped and the value is parsed
    // again from the text without it.
    if (state.value == -1) {
        state.text.remove(caret - 1, 1);
        state.caret = caret - 1;
        state.value = parsePhysicalAddress(state.text);
    }
    return state;
}

std::optional<int> IndividualAddressFilter::valueOnClose(const QString& text)
{
    // Exactly two dots are needed, so a text with only one or two parts, such as "1.1", stores
    // nothing.
    if (text.count(QLatin1Char('.')) != 2)
        return std::nullopt;
    const int value = parsePhysicalAddress(text);
    if (value < 0)
        return std::nullopt;
    return value;
}
