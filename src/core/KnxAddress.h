#pragma once

// KNX group and physical addresses in their text forms, and the text form of
// an object's address list. None of them throws: bad input is reported by the
// return value. Numbers are read and written in the C locale.

#include <QString>
#include <vector>

// An ordered list of group addresses (16-bit values in ints). The first entry is
// the status address the property panel shows; a new object's list is {0}.
using AddressList = std::vector<int>;

// "main/middle/sub" to its 16-bit value; -1 invalid text, -2 a part not a number.
int parseGroupAddress(const QString& text);
QString formatGroupAddress(int value);

// "area.line.device" to its 16-bit value; -1 / -2 as above.
int parsePhysicalAddress(const QString& text);
QString formatPhysicalAddress(int value);

// True when the text has exactly three "/"-separated parts, whatever they hold.
bool isThreeLevelAddress(const QString& text);

// Address list text form: decimal values joined by ",".
QString formatAddressList(const AddressList& list);
AddressList parseAddressList(const QString& text);  // lenient; "" gives {0}
