#pragma once

#include "core/ObjectFields.h"
#include "core/PlanObject.h"
#include "core/ThermostatButton.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

// Reads the "Objects" section back into plan objects, each record on its own:
// a child that is missing or does not convert leaves its field at the kind's
// default, a record without a known kind code adds nothing, and one missing
// thermostat button or panel element drops only itself. The children read are
// the ones the kinds' field tables (ObjectFields) list.
class ObjectXmlReader {
public:
    // `currentFormatProject` as read from the file: older files get their
    // data-type codes converted.
    explicit ObjectXmlReader(int currentFormatProject);

    // Appends the objects of `project`'s "Objects" section to `objects`.
    void readObjects(pugi::xml_node project, std::vector<std::unique_ptr<PlanObject>>& objects);

    // The file name part of an icon name from a file: it only ever names a file
    // inside "Iconos bmp".
    static QString iconBaseName(const QString& iconName);

    // A stored icon path into some installation's "Iconos bmp" folder points into ours.
    static QString rerootIconPath(const QString& storedPath);

private:
    std::unique_ptr<PlanObject> readObject(pugi::xml_node record);
    void readField(pugi::xml_node record, const ObjectField& field, PlanObject& object);
    template <class Record>
    void readValue(pugi::xml_node record, const RecordField<Record>& field, Record& target) const;
    std::vector<ThermostatButton> readThermostatButtons(pugi::xml_node list);
    ElementList readPanelElements(pugi::xml_node list);
    std::unique_ptr<PlanObject> readPanelElement(pugi::xml_node record);
    QImage stockGlyph(const QString& iconName);

    int currentFormatProject_;
    QHash<QString, QImage> glyphCache_;  // icons shared by many records load once
};
