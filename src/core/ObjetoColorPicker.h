#pragma once

#include "core/Objeto.h"

// Colour picker (kind 9): red, green, blue (1 byte each) and on/off.
class ObjetoColorPicker : public Objeto {
public:
    ObjetoColorPicker() { objectTypeCode = KindColorPicker; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoColorPicker>(*this); }

    int DAR = 0;
    AddressList DNR{0};
    int DAG = 0;
    AddressList DNG{0};
    int DAB = 0;
    AddressList DNB{0};
    int DAO = 0;
    AddressList DNO{0};

    bool operator==(const ObjetoColorPicker&) const = default;
};
