#pragma once

#include "core/Objeto.h"

// Blind (kind 5): roller, or venetian with slats when TPersiana is 1.
class ObjetoPersiana : public Objeto {
public:
    ObjetoPersiana() { objectTypeCode = KindPersiana; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoPersiana>(*this); }

    int TPersiana = 0;
    int DA = 0;            // exported as the first object; not edited by the property panel
    AddressList DN{0};
    int DANivel = 0;
    AddressList DNNivel{0};
    int DALama = 0;
    AddressList DNLama{0};

    bool operator==(const ObjetoPersiana&) const = default;
};
