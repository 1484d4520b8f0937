/*
 * Handles placement and addresses for a thermostat's mode buttons, kept in its Buttons vector with
 * slots 0..4 in row 1 and 5..9 in row 2. slotAt() maps a click's x to a slot, and newButton()
 * builds a button for a row. setAddress() and remove() change stored buttons and report whether
 * anything changed, so the caller marks the project modified only then. ControlRow1 or ControlRow2
 * tells whether a row is a Byte row, which decides whether an address goes to one button or to
 * every button in use in the row.
 */
#include "functions/ThermostatButtonRows.h"

#include "core/ThermostatObject.h"
#include "functions/ThermostatIcons.h"

namespace {

// Highest value a button can send; valueText() clamps to it.
constexpr int kMaxValue = 255;

// Checks only the 0..9 range; callers also check the size of Buttons, which may be shorter.
bool validSlot(int slot)
{
    return slot >= 0 && slot < ThermostatButtonRows::kSlotCount;
}

}  // namespace

int ThermostatButtonRows::slotAt(int x)
{
    if (x < 0 || x >= kRowWidth)
        return -1;
    // For example, x = 60 gives slot 1 at offset 6, while x = 108 gives offset 0, the gap before
    // slot 2, and so -1.
    const int slot = x / kSlotPitch;
    const int offset = x % kSlotPitch;
    return offset == 0 ? -1 : slot;
}

bool ThermostatButtonRows::isByteRow(const ThermostatObject& thermostat, int slot)
{
    const int control = rowOf(slot) == 1 ? thermostat.ControlRow1 : thermostat.ControlRow2;
    return control == kByteControl;
}

int ThermostatButtonRows::firstInRow(const ThermostatObject& thermostat, int row)
{
    for (int k = 0; k < kSlotsPerRow; ++k) {
        const int slot = slotOf(row, k);
        // Slots past the end of Buttons count as unused instead of being read.
        if (std::size_t(slot) < thermostat.Buttons.size() && thermostat.Buttons[std::size_t(slot)].Exist)
            return slot;
    }
    return -1;
}

ThermostatButton ThermostatButtonRows::newButton(const ThermostatObject& thermostat, int row,
                                                      const ThermostatIcon& icon, const QImage& picture)
{
    ThermostatButton button;
    button.Exist = true;
    button.IconName = QString::fromLatin1(icon.stem);
    button.Icon = icon.number;
    button.button = picture;
    // The row's first slot is passed only to find the row's control type.
    if (isByteRow(thermostat, slotOf(row, 0))) {
        const int first = firstInRow(thermostat, row);
        // In a Byte row with no button in use there is nothing to copy, so the new button keeps no
        // addresses.
        if (first >= 0) {
            button.DA = thermostat.Buttons[std::size_t(first)].DA;
            button.DN = thermostat.Buttons[std::size_t(first)].DN;
        }
    }
    return button;
}

bool ThermostatButtonRows::setAddress(ThermostatObject& thermostat, int slot, bool sending, int address)
{
    if (!validSlot(slot) || std::size_t(slot) >= thermostat.Buttons.size())
        return false;
    // Reports whether the field differed, so storing the same address again gives no change.
    const auto store = [sending, address](ThermostatButton& button) {
        int& field = sending ? button.DA : button.DN;
        const bool changed = field != address;
        field = address;
        return changed;
    };
    if (!isByteRow(thermostat, slot))
        return store(thermostat.Buttons[std::size_t(slot)]);
    bool changed = false;
    const int row = rowOf(slot);
    // Buttons not in use keep their old addresses; a button placed later takes the row's addresses
    // from its first button through newButton().
    for (int k = 0; k < kSlotsPerRow; ++k) {
        ThermostatButton& button = thermostat.Buttons[std::size_t(slotOf(row, k))];
        if (button.Exist)
            changed = store(button) || changed;
    }
    return changed;
}

bool ThermostatButtonRows::remove(ThermostatObject& thermostat, int slot)
{
    if (!validSlot(slot) || std::size_t(slot) >= thermostat.Buttons.size())
        return false;
    ThermostatButton& button = thermostat.Buttons[std::size_t(slot)];
    // A slot that is already unused, with no addresses and no label, reports no change.
    const bool changed = button.Exist || button.DA != 0 || button.DN != 0 || !button.Label.isEmpty();
    button.Exist = false;
    button.DA = 0;
    button.DN = 0;
    button.Label.clear();
    return changed;
}

QString ThermostatButtonRows::valueText(const QString& typed)
{
    // Pasted text may hold anything anywhere: only its digits count.
    QString digits;
    for (QChar ch : typed)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    if (digits.isEmpty())
        return digits;
    bool ok = false;
    // toLongLong() fails on a run of digits too long for 64 bits, and that case is clamped as
    // well: "99999999999999999999" gives "255". Leading zeros stay, so "007" is kept as typed.
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > kMaxValue)
        return QString::number(kMaxValue);
    return digits;
}
