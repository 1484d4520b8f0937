#pragma once

// Helpers shared by the project-file tests: real files, real zip archives.

#include "core/ProjectState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

namespace projectfile_test {

// Writes `data` to dir/name (folders created) and returns the full path.
QString writeFile(const QString& dir, const QString& name, const QByteArray& data);
QByteArray readFile(const QString& path);

// A small real picture in the given format ("PNG", "JPG", "BMP").
QByteArray pictureBytes(const char* format, int width = 8, int height = 6);

// Writes a project file whose content is `body` inside <Project>...</Project>.
QString writeProjectXml(const QString& dir, const QString& name, const QByteArray& body);

// The archive's entry names in order, and one entry's bytes (empty when missing).
QStringList archiveEntryNames(const QString& zipPath);
QByteArray archiveEntry(const QString& zipPath, const QString& name);

// Writes a zip archive with the given entries, in order, deflated.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool symlink = false;  // marks the entry a Unix symbolic link
};
void writeZip(const QString& path, const std::vector<ZipEntry>& entries);

// The project XML with the date of the save, the file name and the plan
// picture paths blanked: what may differ between two saves of one project.
QByteArray withoutVolatileValues(const QByteArray& xml);

// The first line where two texts differ, with both versions; empty when equal.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual);

// Fills `state` with a project that uses every object kind, every section and
// every table, its plan and icon pictures written into `pictureDir` (which is
// also where the project file will be saved).
void fillFullProject(ProjectState& state, const QString& pictureDir);

// Sets the application folder for the life of the object, then restores it.
class ScopedAppDir {
public:
    explicit ScopedAppDir(const QString& dir);
    ~ScopedAppDir();
    ScopedAppDir(const ScopedAppDir&) = delete;
    ScopedAppDir& operator=(const ScopedAppDir&) = delete;

private:
    QString previous_;
};

// Every file below `dir`, relative, sorted.
QStringList filesBelow(const QString& dir);

}  // namespace projectfile_test
