#include "objectconfig/ObjectKindList.h"

#include <array>
#include <cstddef>

namespace {

struct ObjectKindItem {
    const char* key;
    int kind;
};

constexpr std::array<ObjectKindItem, kObjectKindListSize> kObjectKindList{{
    {"Botón", 1},
    {"Regulador/Dimmer", 2},
    {"Persiana", 5},
    {"Termostato", 3},
    {"Controlador de Sonido", 4},
    {"Panel Personalizado", 6},
    {"Escena", 7},
    {"Cámara IP", 8},
    {"Color Picker", 9},
    {"Gráfica", 10},
}};

bool inList(int position)
{
    return position >= 0 && position < kObjectKindListSize;
}

}  // namespace

int objectKindAtListPosition(int position)
{
    return inList(position) ? kObjectKindList[std::size_t(position)].kind : -1;
}

int listPositionOfObjectKind(int kind)
{
    for (int position = 0; position < kObjectKindListSize; ++position)
        if (kObjectKindList[std::size_t(position)].kind == kind)
            return position;
    return -1;
}

const char* objectKindListKey(int position)
{
    return inList(position) ? kObjectKindList[std::size_t(position)].key : nullptr;
}
