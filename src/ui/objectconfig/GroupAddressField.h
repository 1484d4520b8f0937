#pragma once

#include "core/ProjectState.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

// A group-address entry: an edit where the address is typed ("main/middle/sub",
// with the keystroke rules of GroupAddressEntry) beside a combo that lists the
// imported names and shows the name of the typed address, highlighted, or a
// caption when the address has no name. Choosing a name writes its address.
//
// The two controls carry the objectNames given at construction, so windows and
// tests find them as before; the field itself is only their container.
class GroupAddressField : public QWidget {
    Q_OBJECT
public:
    GroupAddressField(const QString& comboName, const QString& editName, QWidget* parent = nullptr);

    QComboBox* combo() const { return combo_; }
    QLineEdit* edit() const { return edit_; }

    // The address the text stands for: 0 when empty, none while it is unfinished
    // or malformed ("1/2/", "1//3"): such a text must not be stored.
    std::optional<int> address() const;
    // Puts the text of `address` into the edit ("0/0/0" for none).
    void setAddress(int address);
    // Puts `text` into the edit as it is (no keystroke repair, no signal).
    void setAddressText(const QString& text);

    // The imported names offered in the list (item i is entry i).
    void setNames(const std::vector<NamedAddress>& names);
    // The caption shown while the address has no name.
    void setDefaultCaption(const QString& caption);
    // When on (the default) the field looks the name of its address up itself;
    // owners that decide the caption turn it off and call showCaption().
    void setLooksUpNames(bool on) { looksUpNames_ = on; }
    // Shows `caption` in the combo, in the highlight colour or not.
    void showCaption(const QString& caption, bool highlighted);
    bool isHighlighted() const { return highlighted_; }

signals:
    // The user changed the text; `text` is what the keystroke rules left.
    void addressTextEdited(const QString& text);
    // The user chose imported entry `entry` in the list (its address is in the edit already).
    void nameChosen(int entry);

private:
    void onTextEdited(const QString& text);
    void onActivated(int item);
    void lookUpName();

    QComboBox* combo_;
    QLineEdit* edit_;
    std::vector<NamedAddress> names_;
    QString defaultCaption_;
    QString caption_;
    bool looksUpNames_ = true;
    bool highlighted_ = false;
};
