#pragma once

#include "core/PlanObject.h"

// Blind (kind 5): roller, or venetian with slats when TPersiana is 1.
class BlindObject : public PlanObject {
public:
    BlindObject() { objectTypeCode = KindBlind; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<BlindObject>(*this); }

    int TPersiana = 0;
    int DA = 0;            // exported as the first object; not edited by the property panel
    AddressList DN{0};
    int DANivel = 0;
    AddressList DNNivel{0};
    int DALama = 0;
    AddressList DNLama{0};

    bool operator==(const BlindObject&) const = default;
};
