#pragma once

#include "core/ElementList.h"
#include "core/PlanObject.h"
#include "core/ThermostatButton.h"

#include <QString>
#include <memory>
#include <span>
#include <typeinfo>
#include <variant>
#include <vector>

// The one description of the stored fields of every plan-object kind, the
// custom-panel elements and the thermostat's buttons: each field's file key,
// its member and what its value is. The project file's reader and writer, the
// check of what may reach the panel, the extra address lists, the panel's
// object records and the tests walk these tables instead of naming the fields
// again.

// What a field's value is, and so how the files write it.
enum class FieldValue : unsigned char {
    Address,         // one group address (an int)
    Addresses,       // an address list: the status address first, then the extra ones
    Number,          // a plain whole number: a setting, a time, an index
    DataType,        // a data-type code 0..5, mapped on reading and on export
    Flag,            // true or false
    Text,            // a text
    Real,            // a double
    Single,          // a float; the project file writes it widened to a double
    ButtonRecords,   // the thermostat's ten button records
    ElementRecords,  // the custom panel's elements
};

// Whether an address list is one of the extra lists of the object: the lists
// the property panel's list buttons open and "multiple_associations" sends.
enum class ExtraList : unsigned char {
    No,
    Always,
    WhenInternal,  // a thermostat's sending lists, while it is the panel's own thermostat
    WhenExternal,  // a thermostat's status lists, while it is a KNX thermostat
};

// The member a field is stored in, as a pointer to a member of `Record` (a
// kind's member seen from the base class: use it only on objects of that kind).
template <class Record>
using FieldMember = std::variant<int Record::*, bool Record::*, AddressList Record::*, QString Record::*,
                                 double Record::*, float Record::*, std::vector<ThermostatButton> Record::*,
                                 ElementList Record::*>;

template <class Record>
struct RecordField {
    const char* key;   // the project file's key, also the name the panel's messages give the field
    FieldValue value;  // the member's type follows from it (checked when the tables are built)
    FieldMember<Record> member;
    // The record slot in the panel's object lists, for the kinds whose records
    // follow their table (in slot order); -1 when the field has no record of its own.
    int slot = -1;
    int panelRow = 0;  // the property panel's address row that shows it (LabeledEdit<row>); 0 for none
    ExtraList extraList = ExtraList::No;
    // The files (project file and object lists) carry the field only when this
    // holds for the object; null: always. It is evaluated on the object as read
    // so far, so it may only look at fields that come before it.
    bool (*presentWhen)(const PlanObject&) = nullptr;
    // The member once more under a second key (the thermostat's TempRef): only
    // the project file has it; everything else takes the field once.
    bool repeatedKey = false;
    // In a custom-panel element's record: written after the common children
    // (IconName ... PosY) instead of before them.
    bool afterPosition = false;

    template <class Owner, class T>
    constexpr RecordField(const char* key, FieldValue value, T Owner::*member, int slot = -1, int panelRow = 0,
                          ExtraList extraList = ExtraList::No, bool (*presentWhen)(const PlanObject&) = nullptr)
        : key(key), value(value), member(static_cast<T Record::*>(member)), slot(slot), panelRow(panelRow),
          extraList(extraList), presentWhen(presentWhen)
    {
    }

    constexpr RecordField repeated() const
    {
        RecordField f = *this;
        f.repeatedKey = true;
        return f;
    }
    constexpr RecordField afterCommonChildren() const
    {
        RecordField f = *this;
        f.afterPosition = true;
        return f;
    }

    // Access to the member by its type; the value form says which one is set.
    template <class T>
    T& get(Record& record) const
    {
        return record.*std::get<T Record::*>(member);
    }
    template <class T>
    const T& get(const Record& record) const
    {
        return record.*std::get<T Record::*>(member);
    }
    bool isPresent(const PlanObject& object) const { return !presentWhen || presentWhen(object); }
};

using ObjectField = RecordField<PlanObject>;
using ButtonField = RecordField<ThermostatButton>;

// One kind: its code, its class and its own fields in the project file's order.
struct ObjectKindFields {
    int kind;
    const std::type_info* type;
    std::span<const ObjectField> fields;
    std::unique_ptr<PlanObject> (*create)();
    bool (*same)(const PlanObject& a, const PlanObject& b);  // both of this class
};

namespace ObjectFields {

// Element and attribute names of the project file's object records.
inline constexpr const char* kObjectsSection = "Objects";
inline constexpr const char* kObjectElement = "Object";
inline constexpr const char* kKindAttribute = "Type";
inline constexpr const char* kIndexAttribute = "Index";
inline constexpr const char* kButtonPrefix = "Button";    // Button0 .. Button9 of a button list
inline constexpr const char* kElementPrefix = "Element";  // Element0 ... of a panel's elements
// Written into each element after its own children: the panel's plan and position.
inline constexpr const char* kParentPlanKey = "MapParent";
inline constexpr const char* kParentLeftKey = "PosXParent";
inline constexpr const char* kParentTopKey = "PosYParent";

// The children every plan object has, in the project file's order.
std::span<const ObjectField> commonFields();

// The key of a field every object has, by its member: commonKey(&PlanObject::Left) is "PosX".
const char* commonKey(int PlanObject::*member);

// The children of a custom-panel element of `kind` in the project file's
// order: its label, its own fields, its icon and position, then its own fields
// marked afterPosition.
std::vector<const ObjectField*> elementRecord(const ObjectKindFields& kind);

// The fields of a thermostat button record, in the project file's order.
std::span<const ButtonField> buttonFields();

// Every kind, plan objects (0 to 10) and custom-panel elements (100 to 103).
std::span<const ObjectKindFields> kinds();

// The kind of the object's class (not of its objectTypeCode), or null for a
// class no table describes.
const ObjectKindFields* kindOf(const PlanObject& object);

// The kind of a kind code, or null.
const ObjectKindFields* kindOfCode(int kindCode);

// True when `field` is an extra address list of `object` (of its kind) as the
// object stands now.
bool isExtraList(const ObjectField& field, const PlanObject& object);

}  // namespace ObjectFields
