#pragma once

#include "core/Objeto.h"

// IP camera (kind 8).
class ObjetoCamara : public Objeto {
public:
    ObjetoCamara() { objectTypeCode = KindCamara; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoCamara>(*this); }

    QString URL;

    bool operator==(const ObjetoCamara&) const = default;
};
