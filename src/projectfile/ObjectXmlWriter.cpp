/*
 * Writes plan objects into a new "Objects" section of the project XML, using the field tables in
 * ObjectFields to decide which children each record gets. writeObjects adds one element per
 * non-null object, and writeObject tags it with its kind code and vector index. It then writes the
 * common fields and, when planKind accepts the object, the kind's present fields. writeField sends
 * ordinary values to appendValue, which picks the XML form from the field's value type. Thermostat
 * buttons and custom panel elements become nested lists of records. Nothing is kept between calls;
 * every method is static.
 */
#include "projectfile/ObjectXmlWriter.h"

#include "core/KnxAddress.h"
#include "projectfile/ProjectXml.h"

#include <QByteArray>

namespace {

using X = ProjectXml;

// One value as the project file writes it. Singles are widened to double
// first: 0.1f is written 0.100000001490116 and reads back exactly.
template <class Record>
void appendValue(pugi::xml_node parent, const RecordField<Record>& f, const Record& record)
{
    // Address, Number and DataType fields are all stored as plain ints; an address list becomes
    // one text child through formatAddressList.
    switch (f.value) {
    case FieldValue::Address:
    case FieldValue::Number:
    case FieldValue::DataType: X::appendInt(parent, f.key, f.template get<int>(record)); break;
    case FieldValue::Addresses:
        X::appendText(parent, f.key, formatAddressList(f.template get<AddressList>(record)));
        break;
    case FieldValue::Flag: X::appendBool(parent, f.key, f.template get<bool>(record)); break;
    case FieldValue::Text: X::appendText(parent, f.key, f.template get<QString>(record)); break;
    case FieldValue::Real: X::appendDouble(parent, f.key, f.template get<double>(record)); break;
    case FieldValue::Single: X::appendDouble(parent, f.key, double(f.template get<float>(record))); break;
    case FieldValue::ButtonRecords:
    case FieldValue::ElementRecords: break;  // lists of records: written by their owners
    }
}

// The kind whose children the object gets: the class decides, not only the
// code. An object whose code does not match its class gets the common
// children only, and reopens with the kind's defaults.
const ObjectKindFields* planKind(const PlanObject& object)
{
    const ObjectKindFields* kind = ObjectFields::kindOf(object);
    // A kind coded above KindChart also falls back to the common children only.
    if (!kind || kind->kind != object.objectTypeCode || kind->kind > KindChart)
        return nullptr;
    return kind;
}

}  // namespace

void ObjectXmlWriter::writeObjects(pugi::xml_node project, const std::vector<std::unique_ptr<PlanObject>>& objects)
{
    pugi::xml_node objectsNode = project.append_child(ObjectFields::kObjectsSection);
    // The index is the vector position, null slots included, so for objects at 0 and 2 with a null
    // at 1 the written indices are 0 and 2.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            writeObject(objectsNode, *objects[i], int(i));
}

void ObjectXmlWriter::writeObject(pugi::xml_node objectsNode, const PlanObject& object, int index)
{
    pugi::xml_node e = objectsNode.append_child(ObjectFields::kObjectElement);
    X::setAttribute(e, ObjectFields::kKindAttribute, X::formatInt(object.objectTypeCode));
    X::setAttribute(e, ObjectFields::kIndexAttribute, X::formatInt(index));
    // Common fields are written unconditionally, before any kind field.
    for (const ObjectField& f : ObjectFields::commonFields())
        writeField(e, f, object);
    // Kind fields that isPresent rejects are left out, so they reopen at the kind's default.
    if (const ObjectKindFields* kind = planKind(object))
        for (const ObjectField& f : kind->fields)
            if (f.isPresent(object))
                writeField(e, f, object);
}

void ObjectXmlWriter::writeField(pugi::xml_node e, const ObjectField& f, const PlanObject& object)
{
    if (f.value == FieldValue::ButtonRecords)
        writeThermostatButtons(e, f.key, f.get<std::vector<ThermostatButton>>(object));
    else if (f.value == FieldValue::ElementRecords)
        writePanelElements(e, f.key, object, f.get<ElementList>(object));
    else
        appendValue(e, f, object);
}

void ObjectXmlWriter::writeThermostatButtons(pugi::xml_node e, const char* listName,
                                             const std::vector<ThermostatButton>& buttons)
{
    pugi::xml_node list = e.append_child(listName);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Each button's element name is the prefix followed by its position: 0, 1, 2 and so on.
        const QByteArray name = ObjectFields::kButtonPrefix + QByteArray::number(qulonglong(i));
        pugi::xml_node record = list.append_child(name.constData());
        for (const ButtonField& f : ObjectFields::buttonFields())
            appendValue(record, f, buttons[i]);
    }
}

void ObjectXmlWriter::writePanelElements(pugi::xml_node e, const char* listName, const PlanObject& panel,
                                         const ElementList& items)
{
    pugi::xml_node elements = e.append_child(listName);
    // Null items are skipped but still count, so the element names keep their list positions.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i])
            writePanelElement(elements, *items[i], int(i), panel);
}

void ObjectXmlWriter::writePanelElement(pugi::xml_node elements, const PlanObject& item, int index, const PlanObject& panel)
{
    const ObjectKindFields* kind = ObjectFields::kindOf(item);
    // A kind without an entry or coded below KindLabel writes nothing, not even an empty element.
    if (!kind || kind->kind < KindLabel)
        return;  // the designer makes no other element

    const QByteArray name = ObjectFields::kElementPrefix + QByteArray::number(index);
    pugi::xml_node e = elements.append_child(name.constData());
    X::setAttribute(e, ObjectFields::kKindAttribute, X::formatInt(kind->kind));
    // elementRecord picks the fields written for this element kind, in the order they are listed.
    for (const ObjectField* f : ObjectFields::elementRecord(*kind))
        writeField(e, *f, item);
    // Every element repeats its owning panel's plan index and its Left and Top, after its own
    // fields.
    X::appendInt(e, ObjectFields::kParentPlanKey, panel.planIndex);
    X::appendInt(e, ObjectFields::kParentLeftKey, panel.Left);
    X::appendInt(e, ObjectFields::kParentTopKey, panel.Top);
}
