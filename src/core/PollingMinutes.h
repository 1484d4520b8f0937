#pragma once

#include <QString>

// The minutes between two pollings of the bus, kept as typed: a decimal whole
// number above 0 (an optional sign and digits), small enough for the panel's
// file, which holds the period in seconds as a 32-bit number. The polling
// window checks every text the user types against it, and opening a project
// checks the text the file holds.
class PollingMinutes {
public:
    enum class Check {
        Valid,       // a whole number above 0
        Marked,      // empty, not a decimal whole number, or too large: the window marks it
        ResetToOne,  // 0 or below: the user is told and the text becomes kReset
    };

    // What a text of 0 or below becomes.
    static constexpr const char* kReset = "1";

    static Check check(const QString& text);

    // "El número debe ser mayor de 0", in the current language.
    static QString notPositiveMessage();
};
