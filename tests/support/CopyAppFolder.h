#pragma once

#include <QString>

// Copies folder `name` of the built application folder into the folder
// `target` (a test's private application folder): its files only, one level
// deep, keeping their permissions, so a copied helper program still runs.
// False when the folder or a file could not be made.
bool copyAppFolder(const QString& name, const QString& target);
