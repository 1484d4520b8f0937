#pragma once

#include <QString>
#include <QStringList>

struct ProjectState;

// What the start-up found out about the project file named on the command line.
struct StartupProjectFile {
    bool usable = false;  // readable and at least two bytes long
    bool zipped = false;  // begins with the bytes "PK" (a zip archive)
    QString problem;      // why it cannot be used, for the user; empty when usable
};

// Looks at the first two bytes of `path` without reading the rest.
StartupProjectFile inspectStartupProject(const QString& path);

// The command-line part of the program entry. `arguments` excludes the program
// name; the first one names the project to open, the others are ignored. Sets
// startupProjectGiven, startupProjectPath and startupProjectZipped. A file that
// cannot be used is dropped, so the program starts as if none had been named,
// and the returned text tells the user why; empty when all went well.
QString takeStartupProject(ProjectState& state, const QStringList& arguments);
