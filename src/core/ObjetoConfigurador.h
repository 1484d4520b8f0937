#pragma once

#include "core/Objeto.h"

// Custom panel (kind 6): a container of elements of kinds 100..103, which it
// owns. Copying the panel copies its elements.
class ObjetoConfigurador : public Objeto {
public:
    ObjetoConfigurador() { objectTypeCode = KindConfigurador; }
    ObjetoConfigurador(const ObjetoConfigurador& other);
    ObjetoConfigurador& operator=(const ObjetoConfigurador&) = delete;
    std::unique_ptr<Objeto> clone() const override { return std::make_unique<ObjetoConfigurador>(*this); }

    QString ImageBG;   // a file path, or a URL when isURL is set
    QString UserConf;  // basic-authentication user for a URL background
    QString PassConf;  // its password
    std::vector<std::unique_ptr<Objeto>> Elements;  // in drawing order
    bool isURL = false;
};
