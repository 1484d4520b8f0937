#include "projectfile/ModuloCarga.h"

// Placeholders until the language setting file is built.

bool ModuloCarga::salvarIdioma(QString*)
{
    return true;
}

void ModuloCarga::cargarIdioma() {}
