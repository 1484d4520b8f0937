#pragma once

#include "objectconfig/PropertyPanelView.h"

#include <QChar>
#include <QString>
#include <optional>

struct EditorState;
struct ProjectState;
class PlanObject;

// Fills the property panel's view from a plan object: which controls the
// object's kind shows, with which captions and texts. Nothing here changes
// the project.
class PropertyPanelDisplay {
public:
    PropertyPanelDisplay(const ProjectState& state, const EditorState& editor, PropertyPanelView& view);

    // Hides every control of the object and puts "0/0/0" into the address
    // edits; the scene-saving box and the two chart and scene data-type lists
    // keep their states, the general parameters their texts, and the labels
    // and captions the texts the panel gave them.
    void clear();

    // Shows objects[index] (a valid index).
    void show(int index);

    // Lays out the button panel of an on/off object for the chosen button
    // function and objects to send.
    void layoutButtonPanel();

    // Shows or hides a blind's slat rows after the venetian switch.
    void showSlatRows(bool shown);

    // Writes the imported name of the address of `field` into its caption combo
    // (highlighted), or the kind's default caption when the address has no
    // name. Nothing for a field that offers no names.
    void lookUpName(PanelField field);

    // The decimal separator of DPT 9 values shown in the panel.
    void setDecimalSeparator(QChar separator) { decimalSeparator_ = separator; }
    QChar decimalSeparator() const { return decimalSeparator_; }

    // True for the kinds a Lumiq panel cannot show, in a Lumiq project.
    bool unsupportedHere(int kind) const;

private:
    void showName(const PlanObject& object);
    void showRows(const PlanObject& object);
    void showOnOff(const PlanObject& object);
    // The captions of the press and release panels: press/release, or short/long press.
    void wordValuePanels(bool longShort);
    void showThermostat(int index, const PlanObject& object);
    void showBlind(const PlanObject& object);
    void showScene(const PlanObject& object);
    void showChart(const PlanObject& object);
    void showRow(int kind, int row, const PlanObject& source, const PlanObject& markerSource, bool visible, bool listButton);
    void setMarker(PanelListButtonView& button, int kind, PanelField field, const PlanObject& object);
    std::optional<QString> defaultCaption(PanelField field) const;

    const ProjectState& state_;
    const EditorState& editor_;
    PropertyPanelView& view_;
    QChar decimalSeparator_ = u',';
    int shown_ = -1;
};
