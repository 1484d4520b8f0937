#pragma once

struct ThermostatEditorSession;
class ThermostatFieldChecks;

// The page list and the five page builders of the thermostat editor: which
// pages a thermostat offers, what each page shows of it (captions, lists,
// which rows and panels are shown), and what an opening loads into the
// controls of its case. The builders write the session's view only; a field
// the user typed a refused text into keeps it.
class ThermostatPageBuilder {
public:
    ThermostatPageBuilder(ThermostatEditorSession& session, ThermostatFieldChecks& checks)
        : session_(session), checks_(checks)
    {
    }

    // --- opening ---

    // The page entries' captions and the sensor page's calibration caption.
    void captionPageList();
    // The controls of the limited case: the reference, limits, placebo and rows.
    void loadLimitedCaseControls();
    // The controls only the full case copies back: the PID outputs and
    // parameters, the calibration and the sensor controls.
    void loadFullCaseControls();

    // --- pages ---

    // The page of the current page entry in front, and the entries the thermostat offers.
    void showThermostatPage();
    // The note on an internal thermostat not opened from the status bar: its
    // settings belong to the panel's own thermostat.
    void showInternalThermostatNote();
    void buildGeneralPage();
    void buildModesPage();
    void buildLimitsPage();
    void buildPidPage();
    void buildSensorPage();
    // The limit list of the thermostat's type, its choice following the stored kind.
    void fillLimitList();
    // The selected button's panel and the icon picker hidden.
    void hideButtonPanels();
    // The weight bar at `position` (0..100) and its value label.
    void moveWeight(int position);
    // The kind of limit (LimitEnabled) item `listIndex` of the limit list stands for.
    int limitKindOf(int listIndex) const;

private:
    void loadSensorControls();
    void resetPageLabels();
    void buildPage(int page);
    void placeLimitPanels(int index);

    ThermostatEditorSession& session_;
    ThermostatFieldChecks& checks_;
};
