#pragma once

#include "core/ElementList.h"
#include "core/PlanObject.h"

// Custom panel (kind 6): a container of elements of kinds 100..103, which it
// owns. Copying the panel copies its elements.
class CustomPanelObject : public PlanObject {
public:
    CustomPanelObject() { objectTypeCode = KindCustomPanel; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<CustomPanelObject>(*this); }

    QString ImageBG;   // a file path, or a URL when isURL is set
    QString UserConf;  // basic-authentication user for a URL background
    QString PassConf;  // its password
    ElementList Elements;  // in drawing order
    bool isURL = false;

    bool operator==(const CustomPanelObject&) const = default;
};
