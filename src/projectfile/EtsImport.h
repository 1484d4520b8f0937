#pragma once

#include "core/ProjectState.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

// Group-address names from an ETS export ("GroupAddress-Export"): every
// "GroupAddress" element at any depth gives one (Name, Address) pair. The walk
// is iterative, so a deeply nested file cannot exhaust the stack.
class EtsImport {
public:
    // Appends the pairs of `export` (the "GroupAddress-Export" element) to `list`
    // in document order. Stops at a GroupAddress without Address or Name and
    // returns false; the pairs before it stay appended.
    static bool collect(pugi::xml_node exportElement, std::vector<NamedAddress>& list);

    // Loads the file and collects its pairs into `list`: 1 when read to its end
    // (also when it holds no export), 0 when it could not be read or a pair failed.
    static int importFile(const QString& path, std::vector<NamedAddress>& list);
};
