#pragma once

#include "core/PlanObject.h"

// Switch button (kind 1): an actuator function plus press and release objects.
class OnOffObject : public PlanObject {
public:
    OnOffObject() { objectTypeCode = KindOnOff; }
    std::unique_ptr<PlanObject> clone() const override { return std::make_unique<OnOffObject>(*this); }

    int DA = 0;         // sending address of the actuator function
    int DAPress = 0;    // press object (short press when Clase is 2)
    int DARelease = 0;  // release object (long press when Clase is 2)
    AddressList DN{0};  // status addresses of the actuator function
    int Clase = 0;      // 0 toggle, 1 push button, 2 long/short press
    int ValorPress = 1;    // plain value, or the DPT 9 encoding for data type 5
    int ValorRelease = 0;
    int TipoDatoPress = 0;  // data type codes 0..5
    int TipoDatoRelease = 0;
    int TipoObjetos = 1;   // which of the press and release objects are sent
    int TiempoDeteccion = 300;  // long/short press detection time

    bool operator==(const OnOffObject&) const = default;
};
