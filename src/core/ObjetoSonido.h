#pragma once

#include "core/Objeto.h"

// Sound controller (kind 4): on/off, volume and channel.
class ObjetoSonido : public Objeto {
public:
    ObjetoSonido() { objectTypeCode = KindSonido; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoSonido>(*this); }

    int DA = 0;
    AddressList DN{0};
    int DAVolumen = 0;
    AddressList DNVolumen{0};
    int DACanal = 0;
    AddressList DNCanal{0};

    bool operator==(const ObjetoSonido&) const = default;
};
