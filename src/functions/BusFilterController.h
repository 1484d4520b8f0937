#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ProjectState;

// Rules of the bus-filter window over `busFilterLines`: each line one group
// address as it was typed ("1/2" stays "1/2"). The add stores its line at
// once; lines typed by hand into the list are checked with the add's rule when
// the window closes and only then stored.
class BusFilterController {
public:
    explicit BusFilterController(ProjectState& state);

    static QString addressCaptionKey() { return QStringLiteral("Dirección de accionamiento"); }

    // Showing: the address is "0/0/0"; the list shows the stored lines.
    void show();

    QString addressText() const { return addressText_; }
    QString memoText() const { return memo_; }

    void editAddress(const QString& text) { addressText_ = text; }
    // The user changed the list by hand: held until the window closes.
    void editMemo(const QString& text) { memo_ = text; }

    // Appends the address text as a new last line (also of the list being
    // edited); refuses a text that is not an address, naming it.
    RuleOutcome add();

    // Closing: stores the list's lines, dropping empty ones, when every line is
    // an address; otherwise names the first line that is not, storing nothing.
    RuleOutcome close();
    // Forgets the hand edits: the list shows the stored lines again.
    void putBackStored();

    // The add's rule: a line is an address unless it parses to nothing (0), to
    // an invalid text (-1) or to a part that is not a number (-2).
    static bool isAddressLine(const QString& line);

private:
    ProjectState& state_;
    QString addressText_;
    QString memo_;
};
