#pragma once

// Numbers read from texts typed by the user or stored in files, always in the
// C locale. None of them throws: bad input is reported by the return value.

#include <QChar>
#include <QString>
#include <optional>

// A blank as the C library's isspace() takes it in the C locale.
bool isCBlank(QChar ch);
// A digit 0..9; QChar::isDigit() would also take other scripts' digits, and
// files and editors use ASCII.
bool isAsciiDigit(QChar ch);

// Keys a value editor accepts: digits, "," and "-".
bool isNumericKey(QChar ch);

// Whole-text integer conversion: optional blanks before, optional sign, decimal
// digits; nothing else. Empty when the text is not such a number or overflows int.
std::optional<int> strictToInt(const QString& text);

// C-library style lenient conversion: leading blanks, optional sign, digits up to
// the first non-digit; no digits gives 0; the result is the low 32 bits.
int lenientToInt(const QString& text);

// Lenient decimal conversion in the C locale ("," also accepted as the separator);
// 0.0 when no number starts the text.
double lenientToDouble(const QString& text);
