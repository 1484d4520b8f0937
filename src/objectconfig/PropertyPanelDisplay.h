#pragma once

#include "objectconfig/PropertyPanelModel.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

struct EditorState;
struct ProjectState;
class Objeto;

// An address edit of the panel with the combo that shows its caption or the
// imported name of its address. `pair` numbers the pairs that take part in the
// names (1..6 the rows, 10..13 the button panel, 14 and 15 the general
// parameters); rows 7 and 8 have pair 0: no names.
struct AddressPair {
    QString edit;
    QString combo;
    int pair = 0;
};

// Fills the property panel's model from a plan object: which controls the
// object's kind shows, with which captions and texts. Nothing here changes
// the project.
class PropertyPanelDisplay {
public:
    PropertyPanelDisplay(const ProjectState& state, const EditorState& editor, PropertyPanelModel& model);

    // Every address pair of the panel.
    static const std::vector<AddressPair>& addressPairs();
    // The pair whose edit or combo is `control`, or null.
    static const AddressPair* addressPair(const QString& control);

    // Hides every control of the object and puts "0/0/0" into the address
    // edits; the scene-saving box and the two chart and scene data-type lists
    // keep their states, and the general-parameters panel its texts.
    void clear();

    // Shows objects[index] (a valid index).
    void show(int index);

    // Lays out the button panel of an on/off object for the chosen button
    // function and objects to send.
    void layoutButtonPanel();

    // Shows or hides a blind's slat rows after the venetian switch.
    void showSlatRows(bool shown);

    // Writes the imported name of the pair's address into its combo
    // (highlighted), or the kind's default caption when the address has no name.
    void lookUpName(const AddressPair& pair);

    // The decimal separator of DPT 9 values shown in the panel.
    void setDecimalSeparator(QChar separator) { decimalSeparator_ = separator; }
    QChar decimalSeparator() const { return decimalSeparator_; }

    // True for the kinds a Lumiq panel cannot show, in a Lumiq project.
    bool unsupportedHere(int kind) const;

private:
    void showName(const Objeto& object);
    void showRows(const Objeto& object);
    void showOnOff(const Objeto& object);
    // The captions of the press and release panels: press/release, or short/long press.
    void wordValuePanels(bool longShort);
    void showThermostat(int index, const Objeto& object);
    void showBlind(const Objeto& object);
    void showScene(const Objeto& object);
    void showChart(const Objeto& object);
    void showRow(int kind, int row, const Objeto& source, const Objeto& markerSource, bool visible, bool listButton);
    void setMarker(const QString& button, int kind, const QString& edit, const Objeto& object);
    std::optional<QString> defaultCaption(int pair) const;
    int kindPosition() const;

    const ProjectState& state_;
    const EditorState& editor_;
    PropertyPanelModel& model_;
    QChar decimalSeparator_ = u',';
    int shown_ = -1;
};
