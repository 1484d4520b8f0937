#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page in which the panel reads paths, web addresses, alarm
// names and administrator codes, whatever the locale of this machine.
class Windows1252 {
public:
    // Every character the code page holds becomes its byte; any other
    // character (one per code point, surrogate pairs included) becomes "?".
    static QByteArray encode(const QString& text);
};
