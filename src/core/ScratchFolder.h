#pragma once

#include <QString>

// The process's private scratch folder (where a project is assembled before it
// is zipped, and downloads wait before they are checked). It is a fresh
// temporary folder, "qivo-knx-<process id>-XXXXXX", made on first use (at
// start-up) and removed when the process ends; no other instance and no user
// owns it, so nothing else's files are ever deleted. A run that was killed
// leaves its folder behind: the first use removes such folders of runs that
// are gone, and nothing else.
class ScratchFolder {
public:
    // Full path of the folder, made on first call; empty when it could not be made.
    static QString path();

    // Full path of `name` inside the folder; empty when there is no folder.
    static QString filePath(const QString& name);
};
