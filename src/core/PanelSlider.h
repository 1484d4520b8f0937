#pragma once

#include "core/PlanObject.h"

// Custom-panel element (kind 102): 0 big slider, 1 thin slider.
class PanelSlider : public PlanObject {
public:
    PanelSlider() { objectTypeCode = KindSlider; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<PanelSlider>(*this); }

    int DA = 0;
    AddressList DN{0};
    int TipoSlider = 0;

    bool operator==(const PanelSlider&) const = default;
};
