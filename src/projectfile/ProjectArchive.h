#pragma once

#include "core/DiskSync.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

// The zip container of a project file: "proyecto.dknx" (the project XML) first,
// then "Plano<n><extension>" for every plan with a picture, all deflated.
//
// Writing never loses the previous file: the archive is written to a temporary
// file beside the target, "<target name>.qivo-save-<process id>-XXXXXX", and
// renamed over the target only once everything was written; on any failure the
// target stays as it was. The new archive is on the disk before the rename and
// the rename is on the disk before write() answers, so that a power cut leaves
// either the previous file or the new one, whole. A save that was killed leaves
// that file behind: the next save of the same target removes such files of
// processes that are gone.
//
// Reading treats the archive as untrusted: only the names the format allows are
// unpacked, each into a file made fresh inside the given folder (never through
// "..", absolute paths, backslashes or links), with bounded sizes.
class ProjectArchive {
public:
    static constexpr const char* kProjectEntry = "proyecto.dknx";
    static constexpr qint64 kMaxPictureBytes = qint64(512) << 20;   // one plan picture
    static constexpr qint64 kMaxXmlBytes = qint64(512) << 20;       // the project XML
    static constexpr qint64 kMaxArchiveBytes = qint64(4) << 30;     // the file and its content
    // Deflate cannot shrink data by much more than 1032:1; beyond this an entry's
    // declared sizes are a lie or a bomb.
    static constexpr qint64 kMaxCompressionRatio = 1100;

    // The bounds of extract(); tests lower them.
    struct Limits {
        qint64 pictureBytes = kMaxPictureBytes;
        qint64 xmlBytes = kMaxXmlBytes;
        qint64 totalBytes = kMaxArchiveBytes;
    };

    struct Entry {
        QString name;        // entry name in the archive
        QString sourcePath;  // file whose content it gets
    };

    // Writes the project XML to the staged file; false with a message when it cannot.
    using StageXml = std::function<bool(QString* errorMessage)>;

    // Writes `target`: the staged XML as "proyecto.dknx", then the pictures in order.
    // `disk` does the waits for the disk (tests watch them).
    static bool write(const QString& target, const QString& stagedXmlPath,
                      const std::vector<Entry>& pictures, QString* errorMessage,
                      const DiskSync& disk = DiskSync::system());

    // The same, with the XML staged by `stageXml` while the pictures are already
    // being compressed on other threads.
    static bool write(const QString& target, const QString& stagedXmlPath,
                      const std::vector<Entry>& pictures, const StageXml& stageXml, QString* errorMessage,
                      const DiskSync& disk = DiskSync::system());

    // The start of the temporary names of saves of `target`: "<file name>.qivo-save-".
    static QString leftoverPrefix(const QString& target);

    // Removes the temporary files that killed saves of `target` left beside it
    // (those of processes that are gone; nothing else). Returns how many.
    static int removeSaveLeftovers(const QString& target);

    // Unpacks the allowed entries of `archivePath` into `folder` (existing, empty).
    // False with a message when the archive cannot be read, lacks the project XML
    // or goes past a size bound; the folder may then hold partial files.
    // Entries left out (a name the format does not allow, a link, a second entry
    // of one name) are listed in `leftOut` as "name": reason, in the user's language.
    static bool extract(const QString& archivePath, const QString& folder, QString* errorMessage,
                        QStringList* leftOut = nullptr);
    static bool extract(const QString& archivePath, const QString& folder, QString* errorMessage,
                        const Limits& limits, QStringList* leftOut = nullptr);

    // "proyecto.dknx", or "Plano<n>" (n 0..99, no leading zeros) with an optional
    // extension of a dot followed by letters and digits.
    static bool isAllowedEntryName(const QString& name);

    // The extension of the picture file a plan path names: from the last "." of its
    // file name (both "/" and "\" separate folders), dot included, case kept; the
    // empty text when the name has no dot or the extension is not letters and digits.
    static QString pictureExtension(const QString& path);

    // "Plano" + plan + pictureExtension(path).
    static QString pictureEntryName(int plan, const QString& path);
};
