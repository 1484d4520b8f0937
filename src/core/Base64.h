#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

// Standard Base64 (RFC 4648) without line breaks, as the project file stores
// its binary tables.
QString base64Encode(const void* block, std::size_t length);
// Nothing for a length that is not a multiple of 4 or a character outside the
// alphabet: the caller keeps its data rather than take a guess.
std::optional<QByteArray> base64Decode(const QString& text);
