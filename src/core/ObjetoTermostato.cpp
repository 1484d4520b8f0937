#include "core/ObjetoTermostato.h"

#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

namespace {

struct ModeButton {
    int index;
    const char* label;
    const char* iconName;
    int icon;
};

constexpr ModeButton kModeButtons[] = {
    {6, "Modo frío", "button_1_3_off", 77},
    {7, "Modo calor", "button_1_4_off", 78},
    {8, "Modo mixto", "button_1_5_off", 79},
};

}  // namespace

ObjetoTermostato::ObjetoTermostato()
    : Buttons(kButtonCount), Buttons_Interno(kButtonCount)
{
    objectTypeCode = KindTermostato;
    for (const ModeButton& mode : kModeButtons) {
        Componente_Termostato& b = Buttons_Interno[mode.index];
        b.Exist = true;
        b.Label = translate(QString::fromUtf8(mode.label));
        b.IconName = QString::fromLatin1(mode.iconName);
        b.Icon = mode.icon;
        b.button = PictureLoader::load(stockIconPath(b.IconName));
    }
}
