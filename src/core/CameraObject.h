#pragma once

#include "core/PlanObject.h"

// IP camera (kind 8).
class CameraObject : public PlanObject {
public:
    CameraObject() { objectTypeCode = KindCamera; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<CameraObject>(*this); }

    QString URL;

    bool operator==(const CameraObject&) const = default;
};
