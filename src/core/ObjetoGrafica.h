#pragma once

#include "core/Objeto.h"

// Chart (kind 10); its status address is a single int, not a list.
class ObjetoGrafica : public Objeto {
public:
    ObjetoGrafica() { objectTypeCode = KindGrafica; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoGrafica>(*this); }

    int DN = 0;
    int Tipo_grafica = 0;

    bool operator==(const ObjetoGrafica&) const = default;
};
