#pragma once

#include "core/PlanObject.h"

// Colour picker (kind 9): red, green, blue (1 byte each) and on/off.
class ColourPickerObject : public PlanObject {
public:
    ColourPickerObject() { objectTypeCode = KindColorPicker; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<ColourPickerObject>(*this); }

    int DAR = 0;
    AddressList DNR{0};
    int DAG = 0;
    AddressList DNG{0};
    int DAB = 0;
    AddressList DNB{0};
    int DAO = 0;
    AddressList DNO{0};

    bool operator==(const ColourPickerObject&) const = default;
};
