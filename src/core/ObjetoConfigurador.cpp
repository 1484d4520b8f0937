#include "core/ObjetoConfigurador.h"

ObjetoConfigurador::ObjetoConfigurador(const ObjetoConfigurador& other)
    : Objeto(other), ImageBG(other.ImageBG), UserConf(other.UserConf), PassConf(other.PassConf),
      isURL(other.isURL)
{
    Elements.reserve(other.Elements.size());
    for (const auto& element : other.Elements)
        Elements.push_back(element->clone());
}
