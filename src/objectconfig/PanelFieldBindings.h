#pragma once

#include "core/PlanObject.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <limits>
#include <vector>

// How a control's text or state becomes a field value of a plan object.
enum class FieldConversion {
    Address,       // group-address text <-> an address field (int)
    FirstAddress,  // group-address text <-> the first entry of a status list
    Text,          // text <-> a text field
    Index,         // list position <-> an int field
    Check,         // check state <-> a flag
    WholeNumber,   // decimal whole number in [minimum, maximum]
    SceneNumber,   // scene number 1..64
    Value,         // a value under the data type chosen in `typeControl`
};

// One field of one kind of object and the control that edits it.
struct FieldBinding {
    QString control;  // objectName of the editing control
    FieldConversion conversion = FieldConversion::Text;
    std::function<QVariant(const PlanObject&)> read;         // the field's value
    std::function<void(PlanObject&, const QVariant&)> write;  // stores a value
    std::function<int(const PlanObject&)> listSize;         // FirstAddress: entries of the list
    QString typeControl;      // Value: the data-type list of the same panel
    int minimum = 0;          // WholeNumber
    int maximum = std::numeric_limits<int>::max();
    QString captionKey;       // Spanish name of the field, for controls without a caption of their own
    QString onlyWhenChecked;  // the field is read only while this check box is checked
};

// An address row of the panel as the display lays it out.
struct AddressRowLayout {
    int row = 0;            // 1..8: Label_<row>, LabeledEdit<row>, img_<row>
    const char* caption;    // Spanish key
    const char* suffix;     // size suffix, not translated
    bool listButton = false;
};

// The kind an object is by its class (0 for a plain PlanObject or an element of a
// custom panel); the panel trusts the class, not objectTypeCode.
int panelKindOf(const PlanObject& object);

// The fields the panel edits for objects of `kind`, in the order the commit
// reads and checks them. The label is the first field of every kind.
const std::vector<FieldBinding>& fieldBindings(int kind);

// The binding of `control` for `kind`, or null.
const FieldBinding* fieldBinding(int kind, const QString& control);

// The plain address rows of `kind` (dimmer, sound controller, colour picker,
// scene, chart; the blind's rows 1 and 2; the thermostat's six rows).
const std::vector<AddressRowLayout>& addressRows(int kind);
