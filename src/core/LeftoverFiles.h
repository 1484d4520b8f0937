#pragma once

#include <QString>
#include <QtGlobal>

// Temporary files and folders that name the process that made them, so that
// what a killed run left behind can be told apart from everything else and
// removed later: "<prefix><pid>-<6 letters or digits>". Only names of exactly
// this form, whose process no longer runs, owned by the user running the
// program and not links, are ever removed.
class LeftoverFiles {
public:
    enum class Kind { Files, Folders };

    // "<prefix><this process's id>-", the start of a name made now.
    static QString ownPrefix(const QString& prefix);

    // Removes from `folder` the entries of `kind` named `prefix` + "<pid>-" + six
    // letters or digits, optionally followed by `suffixPattern` (a regular
    // expression for what a library adds to the name), whose process is gone.
    // Returns how many were removed.
    static int removeAbandoned(const QString& folder, const QString& prefix, Kind kind,
                               const QString& suffixPattern = QString());

    // Whether a process with this id runs (one of another user counts as running).
    static bool processRuns(qint64 pid);
};
