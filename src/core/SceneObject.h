#pragma once

#include "core/PlanObject.h"

// Scene push button (kind 7).
class SceneObject : public PlanObject {
public:
    SceneObject() { objectTypeCode = KindScene; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<SceneObject>(*this); }

    bool SaveScene = false;
    int DA = 0;
    AddressList DN{0};
    int TipoDato = 0;
    int ValorDato = 0;  // scene number
    int TimeScene = 300;  // milliseconds

    bool operator==(const SceneObject&) const = default;
};
