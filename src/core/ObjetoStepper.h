#pragma once

#include "core/Objeto.h"

// Custom-panel element (kind 103).
class ObjetoStepper : public Objeto {
public:
    ObjetoStepper() { objectTypeCode = KindStepper; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoStepper>(*this); }

    int DA = 0;
    AddressList DN{0};

    bool operator==(const ObjetoStepper&) const = default;
};
