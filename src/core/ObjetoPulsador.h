#pragma once

#include "core/Objeto.h"

// Scene push button (kind 7).
class ObjetoPulsador : public Objeto {
public:
    ObjetoPulsador() { objectTypeCode = KindPulsador; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoPulsador>(*this); }

    bool SaveScene = false;
    int DA = 0;
    AddressList DN{0};
    int TipoDato = 0;
    int ValorDato = 0;  // scene number
    int TimeScene = 300;  // milliseconds

    bool operator==(const ObjetoPulsador&) const = default;
};
