#pragma once

#include <QString>

// A status text kept as its Spanish key and put into the current language
// only when shown, so a change of language reaches it too. An optional detail
// follows after the separator: a key (with "%1" filled from `detailArg` when
// it has one), or the plain `detailArg` (a file name, a server's reason) when
// there is no key.
struct StatusLine {
    QString key;
    QString detailKey;
    QString detailArg;
    QString separator = QStringLiteral(": ");

    bool isEmpty() const { return key.isEmpty(); }
    // The text in the current language.
    QString text() const;

    bool operator==(const StatusLine&) const = default;
};
