#pragma once

#include <QString>
#include <QStringList>

class GroupAddressField;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;
struct RuleOutcome;

// The controls that the alarm and presence-simulation windows share: the
// address entry with its label and add button, and the list with its remove
// button, under the names the language pass and the tests look for
// (AddressListControlsNames).
struct AddressListControls {
    QLabel* label = nullptr;               // kAddressLabel, the address's label
    GroupAddressField* field = nullptr;    // kAddressCombo with kAddressEdit
    QToolButton* add = nullptr;            // kAddButton
    QToolButton* remove = nullptr;         // kRemoveButton
    QListWidget* list = nullptr;           // kList
    QHBoxLayout* entryRow = nullptr;       // the field and the add button
    QHBoxLayout* listRow = nullptr;        // the list and the remove button

    // Builds the controls as children of `window`; `captionKey` is the field's
    // Spanish caption while its address has no imported name.
    static AddressListControls build(QWidget* window, const QString& captionKey);

    // Refills `list` with `lines` and selects line `selection` (-1 none).
    static void showLines(QListWidget* list, const QStringList& lines, int selection);

    // Takes the marks off `name` (may be null) and `field`, then shows the
    // refusal: the control it blames marked, and its message.
    static void refuse(QWidget* window, const RuleOutcome& outcome, QLineEdit* name,
                       GroupAddressField* field);
};
