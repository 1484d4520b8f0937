#pragma once

#include "core/Objeto.h"

// Dimmer (kind 2): on/off (1 bit) and brightness (1 byte).
class ObjetoDimmer : public Objeto {
public:
    ObjetoDimmer() { objectTypeCode = KindDimmer; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoDimmer>(*this); }

    int DA = 0;
    AddressList DN{0};
    int DANivel = 0;
    AddressList DNNivel{0};

    bool operator==(const ObjetoDimmer&) const = default;
};
