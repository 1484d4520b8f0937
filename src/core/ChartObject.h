#pragma once

#include "core/PlanObject.h"

// Chart (kind 10); its status address is a single int, not a list.
class ChartObject : public PlanObject {
public:
    ChartObject() { objectTypeCode = KindChart; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<ChartObject>(*this); }

    int DN = 0;
    int Tipo_grafica = 0;

    bool operator==(const ChartObject&) const = default;
};
