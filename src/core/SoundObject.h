#pragma once

#include "core/PlanObject.h"

// Sound controller (kind 4): on/off, volume and channel.
class SoundObject : public PlanObject {
public:
    SoundObject() { objectTypeCode = KindSound; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<SoundObject>(*this); }

    int DA = 0;
    AddressList DN{0};
    int DAVolumen = 0;
    AddressList DNVolumen{0};
    int DACanal = 0;
    AddressList DNCanal{0};

    bool operator==(const SoundObject&) const = default;
};
