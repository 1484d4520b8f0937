#include "core/ObjectKindNames.h"

#include "core/PlanObject.h"

#include <array>
#include <cstddef>

namespace {

// By kind code, from KindOnOff.
constexpr std::array<const char*, KindChart> kNames{
    "Botón",  "Regulador/Dimmer", "Termostato",   "Controlador de Sonido", "Persiana", "Panel Personalizado",
    "Escena", "Cámara IP",        "Color Picker", "Gráfica",
};

}  // namespace

const char* objectKindNameKey(int kind)
{
    return kind >= KindOnOff && kind <= KindChart ? kNames[std::size_t(kind - KindOnOff)] : nullptr;
}
