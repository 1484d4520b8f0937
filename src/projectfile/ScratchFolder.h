#pragma once

#include <QString>

// The process's private scratch folder: the staged project XML, the unpacked
// project archives and the plan pictures copied by the plan editor live here.
// A fresh temporary folder made on first use and removed when the program ends,
// never a fixed path that another instance or the user could own.
class ScratchFolder {
public:
    // Absolute path without a trailing "/"; empty when no folder could be made.
    static QString path();

    // True when `candidate` names a file or folder strictly inside the scratch folder.
    static bool contains(const QString& candidate);
};
