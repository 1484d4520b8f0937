#pragma once

#include "scripts/CompileLog.h"

#include <QString>
#include <QStringList>
#include <functional>

// The program's one compile log: every compilation adds its lines here, the
// dump's while the script window is closed too, and the script window shows
// them. Owned by the application; only the script window's compile commands
// and its "Clear" button empty it.
class CompileLogBook {
public:
    // Adds one entry (a line, or several when it holds line ends).
    void append(const QString& entry);
    void append(const QStringList& entries);
    void clear();
    const QStringList& entries() const { return entries_; }

    // A sink that appends here; valid while this book lives.
    CompileLog sink();

    // Told of every entry added and of every clearing, e.g. to mirror the log on screen.
    void setObserver(std::function<void(const QString& entry)> appended, std::function<void()> cleared);

private:
    QStringList entries_;
    std::function<void(const QString&)> appended_;
    std::function<void()> cleared_;
};
