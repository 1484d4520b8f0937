#pragma once

#include "core/Objeto.h"

// Custom-panel element (kind 101): a button that may send a value.
class ObjetoButton : public Objeto {
public:
    ObjetoButton() { objectTypeCode = KindButton; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoButton>(*this); }

    bool EsPulsador = false;
    int DA = 0;
    AddressList DN{0};
    int TipoDato = 0;
    int ValorDato = 0;

    bool operator==(const ObjetoButton&) const = default;
};
