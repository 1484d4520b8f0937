#include "projectfile/ObjectXmlReader.h"

#include "core/AppPaths.h"
#include "core/DataTypeCodes.h"
#include "core/KnxAddress.h"
#include "core/PictureLoader.h"
#include "core/ThermostatObject.h"
#include "projectfile/ProjectXml.h"

#include <QFileInfo>
#include <climits>

namespace {

using X = ProjectXml;

constexpr int kMaxElementIndex = INT_MAX;

QString lastPathComponent(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

// A known kind code in a record's kind attribute, or none.
std::optional<int> kindCode(pugi::xml_node record, int lowest, int highest)
{
    const std::optional<QString> text = X::attribute(record, ObjectFields::kKindAttribute);
    const std::optional<int> code = text ? X::parseInt(*text) : std::nullopt;
    if (!code || *code < lowest || *code > highest)
        return std::nullopt;
    return code;
}

}  // namespace

ObjectXmlReader::ObjectXmlReader(int currentFormatProject)
    : currentFormatProject_(currentFormatProject)
{
}

QString ObjectXmlReader::iconBaseName(const QString& iconName)
{
    return lastPathComponent(iconName);
}

QString ObjectXmlReader::rerootIconPath(const QString& storedPath)
{
    if (!storedPath.contains(QLatin1String("Iconos bmp")))
        return storedPath;
    return appDir() + QStringLiteral("/Iconos bmp/") + lastPathComponent(storedPath);
}

void ObjectXmlReader::readObjects(pugi::xml_node project, std::vector<std::unique_ptr<PlanObject>>& objects)
{
    const pugi::xml_node section = project.child(ObjectFields::kObjectsSection);
    for (pugi::xml_node record : X::elementChildren(section))
        if (std::unique_ptr<PlanObject> object = readObject(record))
            objects.push_back(std::move(object));
}

std::unique_ptr<PlanObject> ObjectXmlReader::readObject(pugi::xml_node record)
{
    const std::optional<int> type = kindCode(record, KindNone, KindChart);
    if (!type)
        return nullptr;
    std::unique_ptr<PlanObject> object = createObjectOfKind(*type);
    for (const ObjectField& f : ObjectFields::commonFields())
        readField(record, f, *object);
    // Missing children leave the defaults, which these leave alone.
    object->iconName = iconBaseName(object->iconName);
    // The glyph itself loads from the icon path when the object is first drawn.
    object->Hint = rerootIconPath(object->Hint);
    // In table order: a field read only for some objects depends on fields before it.
    if (const ObjectKindFields* kind = ObjectFields::kindOf(*object))
        for (const ObjectField& f : kind->fields)
            if (f.isPresent(*object))
                readField(record, f, *object);
    return object;
}

void ObjectXmlReader::readField(pugi::xml_node e, const ObjectField& f, PlanObject& object)
{
    // The lists read replace the constructor's, a thermostat's mode buttons included.
    if (f.value == FieldValue::ButtonRecords)
        f.get<std::vector<ThermostatButton>>(object) = readThermostatButtons(e.child(f.key));
    else if (f.value == FieldValue::ElementRecords)
        f.get<ElementList>(object) = readPanelElements(e.child(f.key));
    else
        readValue(e, f, object);
}

template <class Record>
void ObjectXmlReader::readValue(pugi::xml_node e, const RecordField<Record>& f, Record& target) const
{
    switch (f.value) {
    case FieldValue::Address:  // one address: a list text does not convert
    case FieldValue::Number: X::readInt(e, f.key, f.template get<int>(target)); break;
    case FieldValue::DataType: {
        int code = 0;
        if (X::readInt(e, f.key, code))
            f.template get<int>(target) = mapDataTypeOnLoad(code, currentFormatProject_);
        break;
    }
    case FieldValue::Addresses:
        if (const std::optional<QString> text = X::childText(e, f.key))
            f.template get<AddressList>(target) = parseAddressList(*text);
        break;
    case FieldValue::Flag: X::readBool(e, f.key, f.template get<bool>(target)); break;
    case FieldValue::Text: X::readText(e, f.key, f.template get<QString>(target)); break;
    case FieldValue::Real: X::readDouble(e, f.key, f.template get<double>(target)); break;
    case FieldValue::Single: X::readFloat(e, f.key, f.template get<float>(target)); break;
    case FieldValue::ButtonRecords:
    case FieldValue::ElementRecords: break;  // lists of records: read by their owners
    }
}

std::vector<ThermostatButton> ObjectXmlReader::readThermostatButtons(pugi::xml_node list)
{
    std::vector<ThermostatButton> buttons(ThermostatObject::kButtonCount);
    // Each record on its own: a missing Button<i> leaves only slot i in its initial state.
    for (const auto& [index, record] :
         X::indexedChildren(list, ObjectFields::kButtonPrefix, ThermostatObject::kButtonCount)) {
        ThermostatButton& b = buttons[size_t(index)];
        for (const ButtonField& f : ObjectFields::buttonFields())
            readValue(record, f, b);
        // A button without an icon name keeps the empty name and no picture.
        b.IconName = iconBaseName(b.IconName);
        b.button = stockGlyph(b.IconName);
    }
    return buttons;
}

ElementList ObjectXmlReader::readPanelElements(pugi::xml_node list)
{
    ElementList elements;
    // Every Element<i> is read in index order; a gap or a bad record drops only itself.
    for (const auto& [index, record] : X::indexedChildren(list, ObjectFields::kElementPrefix, kMaxElementIndex)) {
        (void)index;
        if (std::unique_ptr<PlanObject> element = readPanelElement(record))
            elements.push_back(std::move(element));
    }
    return elements;
}

std::unique_ptr<PlanObject> ObjectXmlReader::readPanelElement(pugi::xml_node e)
{
    const std::optional<int> type = kindCode(e, KindLabel, KindStepper);
    if (!type)
        return nullptr;
    std::unique_ptr<PlanObject> element = createObjectOfKind(*type);
    for (const ObjectField* f : ObjectFields::elementRecord(*ObjectFields::kindOf(*element)))
        readField(e, *f, *element);
    element->iconName = iconBaseName(element->iconName);
    // The element's size is its picture's; without a picture it is 0 x 0.
    const QImage glyph = stockGlyph(element->iconName);
    element->setGlyph(glyph);
    element->Width = glyph.width();
    element->Height = glyph.height();
    return element;
}

QImage ObjectXmlReader::stockGlyph(const QString& iconName)
{
    if (iconName.isEmpty())
        return QImage();
    const auto cached = glyphCache_.constFind(iconName);
    if (cached != glyphCache_.constEnd())
        return *cached;
    const QString path = stockIconPath(iconName);
    QImage glyph;
    if (QFileInfo(path).isFile())
        glyph = PictureLoader::load(path);
    glyphCache_.insert(iconName, glyph);
    return glyph;
}
