#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Zero-terminated UTF-8 text in the fixed-size fields of the tables (macro names,
// logic-gate operand texts). Nothing here ever touches a byte beyond the field.

// The UTF-8 form of `text`, cut to at most `maxBytes` bytes at a character boundary,
// so that no character is ever split.
QByteArray utf8Prefix(const QString& text, std::size_t maxBytes);

// The bytes of a field up to its first zero byte, or the whole field when it has none.
QByteArray readFixedBytes(const std::uint8_t* field, std::size_t fieldSize);

// The field's text, read as UTF-8.
QString readFixedUtf8(const std::uint8_t* field, std::size_t fieldSize);

// Writes `text` as UTF-8 into the field: at most fieldSize - 1 bytes, cut at a
// character boundary, then the terminating zero; the rest of the field is zeroed
// too, so the same text always gives the same bytes. Returns the text as stored.
QString writeFixedUtf8(std::uint8_t* field, std::size_t fieldSize, const QString& text);
