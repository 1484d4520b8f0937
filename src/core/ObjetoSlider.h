#pragma once

#include "core/Objeto.h"

// Custom-panel element (kind 102): 0 big slider, 1 thin slider.
class ObjetoSlider : public Objeto {
public:
    ObjetoSlider() { objectTypeCode = KindSlider; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoSlider>(*this); }

    int DA = 0;
    AddressList DN{0};
    int TipoSlider = 0;

    bool operator==(const ObjetoSlider&) const = default;
};
