#pragma once

#include "core/RuleOutcome.h"
#include "functions/ThermostatEditorInput.h"

#include <QString>

struct ThermostatEditorSession;
class ThermostatFieldChecks;
class ThermostatPageBuilder;

// The close of the thermostat editor: refused while a field holds a typed
// text that is no valid value (the refusal names and marks the fields, and
// nothing is copied), else the copy of the case's settings back into the
// thermostat; and, on the user's word, the stored values put back into the
// refused fields.
class ThermostatClosing {
public:
    ThermostatClosing(ThermostatEditorSession& session, ThermostatFieldChecks& checks,
                      ThermostatPageBuilder& pages)
        : session_(session), checks_(checks), pages_(pages)
    {
    }

    // Refused, naming the fields; or done, changed when the copy changed a setting.
    RuleOutcome close();
    // Puts the stored value back into every field close() would refuse.
    void discardRefusedFields();

private:
    QString storedText(ThermostatField field) const;
    void copyFullCase();
    void copyLimitedCase();
    void copyAddress(ThermostatField field, int& setting);
    void copyWhole(ThermostatField field, int& setting);
    void copyDecimal(ThermostatField field, double& setting);

    ThermostatEditorSession& session_;
    ThermostatFieldChecks& checks_;
    ThermostatPageBuilder& pages_;
};
