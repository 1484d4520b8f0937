#pragma once

#include <QString>
#include <QStringList>

class GroupAddressField;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QToolButton;
class QWidget;
struct RuleOutcome;

// The objectNames that the address-list controls take in one window. A window
// without a caption beside its address leaves `label` null.
struct AddressListNames {
    const char* label = nullptr;
    const char* addressCombo = nullptr;
    const char* addressEdit = nullptr;
    const char* addButton = nullptr;
    const char* list = nullptr;
    const char* removeButton = nullptr;
};

// The controls that every window over a list of group addresses shares (the
// alarms, the presence simulation, an object's extra address list): the
// address entry with its add button, and the list with its remove button,
// under the names the language pass and the tests look for.
struct AddressListControls {
    QLabel* label = nullptr;               // the address's caption; null without names.label
    GroupAddressField* field = nullptr;    // the imported-name combo with the address edit
    QToolButton* add = nullptr;
    QToolButton* remove = nullptr;
    QListWidget* list = nullptr;
    QHBoxLayout* entryRow = nullptr;       // the field and the add button
    QHBoxLayout* listRow = nullptr;        // the list and the remove button

    // Builds the controls as children of `window`; `captionKey` is the field's
    // Spanish caption while its address has no imported name. The list is at
    // least `listHeight` pixels high.
    static AddressListControls build(QWidget* window, const QString& captionKey,
                                     const AddressListNames& names, int listHeight);

    // Refills `list` with `lines` and selects line `selection` (-1 none).
    static void showLines(QListWidget* list, const QStringList& lines, int selection);

    // Takes the mark off `field`, then shows the refusal: the control it
    // blames marked, and its message. A window with fields of its own takes
    // their marks off first.
    static void refuse(QWidget* window, const RuleOutcome& outcome, GroupAddressField* field);
};
