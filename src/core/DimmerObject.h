#pragma once

#include "core/PlanObject.h"

// Dimmer (kind 2): on/off (1 bit) and brightness (1 byte).
class DimmerObject : public PlanObject {
public:
    DimmerObject() { objectTypeCode = KindDimmer; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<DimmerObject>(*this); }

    int DA = 0;
    AddressList DN{0};
    int DANivel = 0;
    AddressList DNNivel{0};

    bool operator==(const DimmerObject&) const = default;
};
