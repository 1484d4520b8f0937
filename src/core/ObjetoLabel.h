#pragma once

#include "core/Objeto.h"

// Custom-panel element (kind 100): shows a value times Mult plus Desv.
class ObjetoLabel : public Objeto {
public:
    ObjetoLabel() { objectTypeCode = KindLabel; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoLabel>(*this); }

    AddressList DN{0};
    float Mult = 1.0f;
    float Desv = 0.0f;

    bool operator==(const ObjetoLabel&) const = default;
};
