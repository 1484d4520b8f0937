#pragma once

#include "core/PlanObject.h"

// Custom-panel element (kind 103).
class PanelStepper : public PlanObject {
public:
    PanelStepper() { objectTypeCode = KindStepper; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<PanelStepper>(*this); }

    int DA = 0;
    AddressList DN{0};

    bool operator==(const PanelStepper&) const = default;
};
