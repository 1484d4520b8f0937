#pragma once

#include <QString>
#include <QTemporaryFile>

// A download on its way to `target`: it arrives in a hidden temporary file
// beside the target (same folder, so the last step is a rename), is checked
// there, and replaces the target in one step with commit(). Until then the
// target stays as it was; a download that is not committed is removed.
class DownloadFile
{
public:
    explicit DownloadFile(const QString& target);
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    // Creates the temporary file (and the target's folder); false with errorString().
    bool open();
    // Where the bytes go as they arrive; open() first.
    QFile& file() { return file_; }
    // Flushes what was written to the disk; false with errorString() when some did not get there.
    bool finish();
    // Bytes written so far.
    qint64 size() const { return file_.size(); }
    // Puts the file in the target's place, replacing it; false with errorString().
    bool commit();

    QString target() const { return target_; }
    QString errorString() const { return error_; }

private:
    QString target_;
    QTemporaryFile file_;
    QString error_;
};
