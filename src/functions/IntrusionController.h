#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <array>

struct ProjectState;

// Rules of the intrusion-alarm dialog over `intrusionSettings`: the dialog
// loads the seven values at every showing and writes them only on OK, all
// together once every one of them is valid.
class IntrusionController {
public:
    static constexpr int kAddressRows = 4;
    static constexpr int kMaximumSeconds = 1800;

    explicit IntrusionController(ProjectState& state);

    // The Spanish role text of address row `row` (0-3), the caption of its
    // field while the address has no imported name.
    static QString roleKey(int row);
    static QString comboName(int row);
    static QString editName(int row);

    // Showing: the texts and the check box from the stored settings; earlier
    // edits that were not confirmed with OK are forgotten.
    void show();

    QString addressText(int row) const { return addresses_[static_cast<std::size_t>(row)]; }
    QString armingText() const { return arming_; }
    QString disarmingText() const { return disarming_; }
    bool repeatNotification() const { return repeat_; }

    void editAddress(int row, const QString& text) { addresses_[static_cast<std::size_t>(row)] = text; }
    // The user changed a time: a whole number above 1800 becomes "1800", one
    // below 0 becomes "0"; any other text stays as typed. Returns the text kept.
    QString editArming(const QString& text);
    QString editDisarming(const QString& text);
    void setRepeatNotification(bool on) { repeat_ = on; }

    // OK: checks all seven values (addresses complete or none, times whole
    // numbers 0-1800) and writes them together; the first bad one is named and
    // nothing is written. Marks the project modified only when a value changed.
    RuleOutcome ok();

    // The limit applied while typing a time.
    static QString limitedTime(const QString& text);

private:
    RuleOutcome readTime(const QString& text, const QString& control, const char* captionKey,
                         int* seconds) const;

    ProjectState& state_;
    std::array<QString, kAddressRows> addresses_;
    QString arming_;
    QString disarming_;
    bool repeat_ = false;
};
