#pragma once

#include <QString>
#include <string>
#include <string_view>

// Script sources are scanned as 8-bit windows-1252 text: one byte per letter,
// which is what the scanner and the panel expect. Texts stay Unicode elsewhere.

// Unicode text to windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string toScriptBytes(const QString& text);

// windows-1252 bytes back to Unicode, for diagnostics and listings.
QString fromScriptBytes(std::string_view bytes);
