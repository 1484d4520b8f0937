#pragma once

#include "core/ObjectFields.h"
#include "core/PlanObject.h"

#include <memory>
#include <pugixml.hpp>
#include <vector>

// Writes the "Objects" section: one "Object" element per plan object, in drawing
// order, with the kind's own children (the thermostat's settings and buttons,
// the custom panel's background and elements), as the kinds' field tables
// (ObjectFields) list them.
class ObjectXmlWriter {
public:
    static void writeObjects(pugi::xml_node project, const std::vector<std::unique_ptr<PlanObject>>& objects);

private:
    static void writeObject(pugi::xml_node objectsNode, const PlanObject& object, int index);
    static void writeField(pugi::xml_node element, const ObjectField& field, const PlanObject& object);
    static void writeThermostatButtons(pugi::xml_node element, const char* listName,
                                       const std::vector<ThermostatButton>& buttons);
    static void writePanelElements(pugi::xml_node element, const char* listName, const PlanObject& panel,
                                   const ElementList& items);
    static void writePanelElement(pugi::xml_node elements, const PlanObject& item, int index, const PlanObject& panel);
};
