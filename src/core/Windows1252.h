#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit code page in which the panel reads paths, web addresses, alarm
// names and administrator codes, and in which the script scanner reads its
// source, whatever the locale of this machine. Texts stay Unicode elsewhere.
class Windows1252 {
public:
    // One byte per character: the code page's byte where it holds the
    // character, "?" for anything else (a surrogate pair is one character,
    // one "?"). No character is ever dropped.
    static QByteArray encode(QStringView text);

    // Code-page bytes back to Unicode, one character per byte.
    static QString decode(QByteArrayView bytes);
};
