#pragma once

#include "functions/ThermostatEditorInput.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

struct ThermostatEditorSession;

// The input checks of the thermostat editor: what the user typed into each
// edit against the text last loaded from the thermostat, which typed texts
// are no valid value (an unfinished address, a number that is not one, a
// minimum above the maximum, a negative deviation), and which fields a
// refused closing marked. A text as loaded is never refused, whatever it holds.
class ThermostatFieldChecks {
public:
    explicit ThermostatFieldChecks(ThermostatEditorSession& session) : session_(session) {}

    // A temperature as typed: "," and "." both separate the decimals, whatever
    // the user's locale, so "2,5" and "2.5" are both 2.5.
    static std::optional<double> readDecimal(const QString& text);
    // The shortest text of a temperature in the user's locale ("3" for 3.0,
    // "18,5" under a Spanish locale), without group separators, so that it
    // reads back as the same number.
    static QString decimalText(double value);

    // At an opening: what the edits hold counts as loaded, nothing is marked.
    void forgetTyping();
    // Shows `text` in the edit of `field` as what the thermostat holds.
    void load(ThermostatField field, const QString& text);
    void loadAddress(ThermostatField field, int address);
    // load(), unless the edit holds a refused text the user typed.
    void reload(ThermostatField field, const QString& text);
    void reloadAddress(ThermostatField field, int address);
    // Shows `text` in the edit of `field` as the user's.
    void put(ThermostatField field, const QString& text);

    // The edit of `field` holds another text than the one last loaded.
    bool changedSinceLoaded(ThermostatField field) const;
    // Why the text of `field` is no valid value (in the current language); none when it is one.
    std::optional<QString> refusal(ThermostatField field) const;
    // The checked fields whose typed text is refused, in the order a refusal names them.
    std::vector<ThermostatField> refusedFields() const;
    // Marks `fields` refused until they are corrected or discarded.
    void mark(const std::vector<ThermostatField>& fields);
    // Takes the mark off every field that is no longer refused and shows the marks.
    void updateMarks();

private:
    std::optional<double> limitValue(ThermostatField field) const;

    ThermostatEditorSession& session_;
    std::map<ThermostatField, QString> loaded_;  // field -> the text last loaded from the thermostat
    std::set<ThermostatField> marked_;           // fields a refused closing named
};
