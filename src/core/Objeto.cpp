#include "core/Objeto.h"

#include "core/PictureLoader.h"

#include "core/ObjetoButton.h"
#include "core/ObjetoCamara.h"
#include "core/ObjetoColorPicker.h"
#include "core/ObjetoConfigurador.h"
#include "core/ObjetoDimmer.h"
#include "core/ObjetoGrafica.h"
#include "core/ObjetoLabel.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoPulsador.h"
#include "core/ObjetoSlider.h"
#include "core/ObjetoSonido.h"
#include "core/ObjetoStepper.h"
#include "core/ObjetoTermostato.h"

const QImage& Objeto::glyph() const
{
    if (glyph_.isNull() && !Hint.isEmpty())
        glyph_ = PictureLoader::load(Hint);
    return glyph_;
}

std::unique_ptr<Objeto> createObjectOfKind(int kindCode)
{
    switch (kindCode) {
    case KindOnOff: return std::make_unique<ObjetoOnOff>();
    case KindDimmer: return std::make_unique<ObjetoDimmer>();
    case KindTermostato: return std::make_unique<ObjetoTermostato>();
    case KindSonido: return std::make_unique<ObjetoSonido>();
    case KindPersiana: return std::make_unique<ObjetoPersiana>();
    case KindConfigurador: return std::make_unique<ObjetoConfigurador>();
    case KindPulsador: return std::make_unique<ObjetoPulsador>();
    case KindCamara: return std::make_unique<ObjetoCamara>();
    case KindColorPicker: return std::make_unique<ObjetoColorPicker>();
    case KindGrafica: return std::make_unique<ObjetoGrafica>();
    case KindLabel: return std::make_unique<ObjetoLabel>();
    case KindButton: return std::make_unique<ObjetoButton>();
    case KindSlider: return std::make_unique<ObjetoSlider>();
    case KindStepper: return std::make_unique<ObjetoStepper>();
    default: return std::make_unique<Objeto>();
    }
}
