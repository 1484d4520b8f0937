#pragma once

#include "core/PlanObject.h"

// Custom-panel element (kind 101): a button that may send a value.
class PanelButton : public PlanObject {
public:
    PanelButton() { objectTypeCode = KindButton; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<PanelButton>(*this); }

    bool EsPulsador = false;
    int DA = 0;
    AddressList DN{0};
    int TipoDato = 0;
    int ValorDato = 0;

    bool operator==(const PanelButton&) const = default;
};
