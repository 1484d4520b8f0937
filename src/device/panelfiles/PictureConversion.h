#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DiskFlusher;
class ReplacedFiles;

// The picture passes of the transfer: every plan, room, thumbnail, custom-panel,
// screen-saver and theme picture is decoded (by content), resized and written
// as a quality-100 JPEG. Pictures are independent, so they are converted on
// every core at once; the results come back in the order of the jobs.
class PictureConversion {
public:
    enum class Fit {
        Stretch,  // the whole picture stretched onto the size, aspect ratio not kept
        Limit,    // stretched to min(width, size.width) × min(height, size.height)
        Keep,     // at its own size
    };

    // One output: the same JPEG bytes under every file name of the list.
    struct Target {
        QStringList fileNames;  // full paths
        Fit fit = Fit::Keep;
        QSize size;
    };

    struct Job {
        QString storedPath;  // as the project holds it, for messages
        QString sourcePath;  // the file to read
        std::vector<Target> targets;
    };

    struct Result {
        bool ok = false;
        bool unreadable = false;  // failed because the source could not be read or decoded
        QString errorMessage;     // names the picture
        QSize sourceSize;
    };

    // Converts every job on up to `threads` threads (0: one per core). While it
    // waits, the calling thread runs `keepResponsive` now and then. The files
    // are written without waiting for the disk; with `replaced`, the old
    // contents of the files they replace are left to it for removal later.
    // With `flusher`, the files of each finished job are handed to it to be
    // flushed, and the old contents noted so far to be removed, while the
    // other jobs are still converting.
    static std::vector<Result> run(const std::vector<Job>& jobs, int threads,
                                   const std::function<void()>& keepResponsive, ReplacedFiles* replaced = nullptr,
                                   DiskFlusher* flusher = nullptr);

    // One job on the calling thread.
    static Result convert(const Job& job, ReplacedFiles* replaced = nullptr);

    // The picture as a target wants it.
    static QImage fitted(const QImage& source, Fit fit, QSize size);
};
