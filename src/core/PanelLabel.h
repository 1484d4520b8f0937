#pragma once

#include "core/PlanObject.h"

// Custom-panel element (kind 100): shows a value times Mult plus Desv.
class PanelLabel : public PlanObject {
public:
    PanelLabel() { objectTypeCode = KindLabel; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<PanelLabel>(*this); }

    AddressList DN{0};
    float Mult = 1.0f;
    float Desv = 0.0f;

    bool operator==(const PanelLabel&) const = default;
};
