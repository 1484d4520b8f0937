#pragma once

#include "core/ElementList.h"
#include "core/Objeto.h"

// Custom panel (kind 6): a container of elements of kinds 100..103, which it
// owns. Copying the panel copies its elements.
class ObjetoConfigurador : public Objeto {
public:
    ObjetoConfigurador() { objectTypeCode = KindConfigurador; }
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoConfigurador>(*this); }

    QString ImageBG;   // a file path, or a URL when isURL is set
    QString UserConf;  // basic-authentication user for a URL background
    QString PassConf;  // its password
    ElementList Elements;  // in drawing order
    bool isURL = false;

    bool operator==(const ObjetoConfigurador&) const = default;
};
