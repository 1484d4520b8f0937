#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class ReplacedFiles;

// The bytes of one device file, built in memory and written in one go.
// Text lines end with CR LF whatever the platform; numbers are plain C-locale
// decimals. Saving replaces the file only once everything was written.
class PanelTextFile {
public:
    // Appends the text and CR LF.
    void line(QByteArrayView text = {});
    // Appends one line holding the signed decimal number ("%i").
    void number(qint64 value);
    // Appends bytes without a line end.
    void append(QByteArrayView bytes) { bytes_.append(bytes); }

    const QByteArray& bytes() const { return bytes_; }

    // Writes the bytes to path; false with a message naming the file otherwise.
    bool save(const QString& path, QString* errorMessage) const { return saveBytes(path, bytes_, errorMessage); }
    static bool saveBytes(const QString& path, const QByteArray& bytes, QString* errorMessage);

    // As saveBytes (the file is replaced only once everything was written) but
    // without waiting for the disk: a batch of files calls syncFiles once after
    // its last file instead of paying one disk flush per file. With `replaced`,
    // the old contents of a replaced file are left to it for removal later.
    static bool saveBytesUnsynced(const QString& path, const QByteArray& bytes, QString* errorMessage,
                                  ReplacedFiles* replaced = nullptr);
    // The same, giving only the reason of a failure, for callers that word
    // their own message.
    static bool writeUnsynced(const QString& path, const QByteArray& bytes, QString* reason,
                              ReplacedFiles* replaced = nullptr);
    // Waits until every file of the list and the names in `folder` (where the
    // files were renamed into place) are on the disk; false with a message
    // naming the first file or the folder that could not be flushed.
    static bool syncFiles(const QStringList& paths, const QString& folder, QString* errorMessage);

    // "%i": signed decimal without padding.
    static QByteArray decimal(qint64 value);
    // "%f": fixed point with six decimals and a point; 0.000000 for NaN and infinities.
    static QByteArray fixedSix(double value);
    // Line breaks inside a text would split a record: each CR and LF becomes a blank.
    static QString singleLine(QString text);

private:
    QByteArray bytes_;
};
