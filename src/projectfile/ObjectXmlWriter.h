#pragma once

#include "core/Objeto.h"

#include <memory>
#include <pugixml.hpp>
#include <vector>

class ObjetoConfigurador;
class ObjetoTermostato;
struct Componente_Termostato;

// Writes the "Objects" section: one "Object" element per plan object, in drawing
// order, with the kind's own children (the thermostat's settings and buttons,
// the custom panel's background and elements).
class ObjectXmlWriter {
public:
    static void writeObjects(pugi::xml_node project, const std::vector<std::unique_ptr<Objeto>>& objects);

private:
    static void writeObject(pugi::xml_node objectsNode, const Objeto& object, int index);
    static void writeKindChildren(pugi::xml_node element, const Objeto& object);
    static void writeThermostat(pugi::xml_node element, const ObjetoTermostato& thermostat);
    static void writeThermostatButtons(pugi::xml_node element, const char* listName,
                                       const std::vector<Componente_Termostato>& buttons);
    static void writePanel(pugi::xml_node element, const ObjetoConfigurador& panel);
    static void writePanelElement(pugi::xml_node elements, const Objeto& item, int index,
                                  const ObjetoConfigurador& panel);
};
