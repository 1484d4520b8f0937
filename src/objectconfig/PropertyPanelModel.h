#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// What one control of the property panel shows. The panel's widgets mirror
// these states; the controller changes them.
struct ControlState {
    bool visible = false;
    bool enabled = true;
    std::optional<QString> text;  // edits and caption combos; labels only when the panel words them
    int index = -1;               // item index of a list; -1 none
    bool checked = false;         // check boxes
    bool highlighted = false;     // caption combo of a known (imported) address
    int marker = 0;               // list buttons: 1 when the status list holds more than one address
    bool error = false;           // the field a refused commit names

    bool operator==(const ControlState&) const = default;
};

// The state of every control of the property panel, by the control's
// objectName, plus what the display put into the editable controls (so that a
// commit knows which fields the user changed).
class PropertyPanelModel {
public:
    PropertyPanelModel();

    ControlState& operator[](const QString& control);
    const ControlState& at(const QString& control) const;
    const std::map<QString, ControlState>& states() const { return states_; }

    // Shortcuts for the controller.
    QString text(const QString& control) const { return at(control).text.value_or(QString()); }
    void setText(const QString& control, const QString& text) { (*this)[control].text = text; }
    void show(const QString& control, bool visible = true) { (*this)[control].visible = visible; }

    // Remembers the current texts, indexes and check states of the editable
    // controls as what the panel shows for the object.
    void rememberShown();
    // True when the user changed the control since rememberShown().
    bool changedSinceShown(const QString& control) const;
    // True when any editable control changed since rememberShown().
    bool anyChangedSinceShown() const;

    // Clears every error mark.
    void clearErrors();

    // The editable controls of the panel (edits, lists, check boxes).
    static const QStringList& editableControls();
    // Every control of the panel, editable or not.
    static const QStringList& allControls();

private:
    std::map<QString, ControlState> states_;
    std::map<QString, ControlState> shown_;
};
