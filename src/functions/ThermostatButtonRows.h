#pragma once

#include "core/ThermostatButton.h"

#include <QImage>
#include <QString>

class ThermostatObject;
struct ThermostatIcon;

// The rules of a thermostat's two rows of mode buttons (`Buttons`, slots 0..4
// in row 1 and 5..9 in row 2): where a click lands, what a new button takes,
// and how an address reaches the buttons of a "Byte" row, whose buttons share
// their addresses and differ by the value they send.
class ThermostatButtonRows {
public:
    static constexpr int kSlotsPerRow = 5;
    static constexpr int kSlotCount = 10;
    static constexpr int kSlotPitch = 54;   // a slot's width with its gap
    static constexpr int kRowWidth = 270;   // row picture size
    static constexpr int kRowHeight = 40;
    static constexpr int kByteControl = 1;  // control type "Byte" of a row (0 "Binario")

    // The slot (0..4) of a row hit by a click at x: 54k+1 to 54k+53; the gaps
    // (x = 0, 54, 108, 162, 216) and anything from 270 on hit none (-1).
    static int slotAt(int x);
    // Row 1 or 2 of a slot 0..9.
    static int rowOf(int slot) { return slot < kSlotsPerRow ? 1 : 2; }
    // Where a slot's icon is drawn in its row picture.
    static int iconX(int slot) { return kSlotPitch * (slot % kSlotsPerRow) + 5; }
    // The slot 0..9 of position `slotInRow` of `row`.
    static int slotOf(int row, int slotInRow) { return (row - 1) * kSlotsPerRow + slotInRow; }

    // True when the row of `slot` is a "Byte" row.
    static bool isByteRow(const ThermostatObject& thermostat, int slot);
    // The lowest slot in use of `row`, or -1.
    static int firstInRow(const ThermostatObject& thermostat, int row);

    // A new button of `icon` for `row`: no label, value 0, and no addresses,
    // except in a "Byte" row, where it takes those of the row's first button.
    static ThermostatButton newButton(const ThermostatObject& thermostat, int row, const ThermostatIcon& icon,
                                           const QImage& picture);

    // Stores a sending (`sending`) or status address for the button in `slot`:
    // in a "Byte" row every button in use of the row gets it. True when a
    // button changed.
    static bool setAddress(ThermostatObject& thermostat, int slot, bool sending, int address);

    // Empties `slot`: not in use, no addresses, no label; its icon and value stay
    // in the record. True when the button changed.
    static bool remove(ThermostatObject& thermostat, int slot);

    // The value edit's typing rule: digits only, at most 255.
    // "300" gives "255", "12a" gives "12"; an empty text stays empty.
    static QString valueText(const QString& typed);
};
