#pragma once

// Address, value and text helpers shared by every part of the program. None of
// them throws: bad input is reported by the return value. Numbers are always
// read and written in the C locale.

#include "core/Componente_Termostato.h"
#include "core/Objeto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A blank as the C library's isspace() takes it in the C locale.
bool isCBlank(QChar ch);
// A digit 0..9; QChar::isDigit() would also take other scripts' digits, and
// files and editors use ASCII.
bool isAsciiDigit(QChar ch);

// Splits at every occurrence of `delimiter` (never empty); always at least one part.
QStringList splitText(const QString& text, const QString& delimiter);

// "main/middle/sub" to its 16-bit value; -1 invalid text, -2 a part not a number.
int parseGroupAddress(const QString& text);
QString formatGroupAddress(int value);

// "area.line.device" to its 16-bit value; -1 / -2 as above.
int parsePhysicalAddress(const QString& text);
QString formatPhysicalAddress(int value);

// True when the text has exactly three "/"-separated parts, whatever they hold.
bool isThreeLevelAddress(const QString& text);

// KNX 2-octet float (DPT 9) codec.
int encodeDpt9(float value);
float decodeDpt9(int raw);

// Address list text form: decimal values joined by ",".
QString formatAddressList(const AddressList& list);
AddressList parseAddressList(const QString& text);  // lenient; "" gives {0}

// Standard Base64 (RFC 4648) without line breaks.
QString base64Encode(const void* block, std::size_t length);
std::optional<QByteArray> base64Decode(const QString& text);  // none for a length not a multiple of 4

// Data-type code maps between the property panel's order (0 DPT 1, 1 DPT 5,
// 2 DPT 6, 3 DPT 7, 4 DPT 8, 5 DPT 9) and the files'.
int mapDataTypeOnLoad(int code, int currentFormatProject);
int mapDataTypeOnExport(int code, int currentFormatProject);

// Keys a value editor accepts: digits, "," and "-".
bool isNumericKey(QChar ch);

// Text after the last "." (not a leading one), without the dot.
QString fileExtension(const QString& name);

// Copies every field of each source entry over the destination entry of the same index.
void copyThermostatButtons(std::vector<Componente_Termostato>& destination,
                           const std::vector<Componente_Termostato>& source);

// Whole-text integer conversion: optional blanks before, optional sign, decimal
// digits; nothing else. Empty when the text is not such a number or overflows int.
std::optional<int> strictToInt(const QString& text);

// C-library style lenient conversion: leading blanks, optional sign, digits up to
// the first non-digit; no digits gives 0; the result is the low 32 bits.
int lenientToInt(const QString& text);

// Lenient decimal conversion in the C locale ("," also accepted as the separator);
// 0.0 when no number starts the text.
double lenientToDouble(const QString& text);
