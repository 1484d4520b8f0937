/*
 * Takes a file's stamp from its absolute path, byte size and last-change time; an empty path, a
 * directory or a missing file gives the empty stamp.
 */
#include "editor/PictureStamp.h"

#include <QFileInfo>

PictureStamp PictureStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    return PictureStamp{info.absoluteFilePath(), info.size(), info.lastModified()};
}
