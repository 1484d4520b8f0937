#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Bounds of a resource pack; tests lower them.
struct ResourcePackLimits {
    qint64 entryBytes = qint64(256) << 20;  // one file
    qint64 totalBytes = qint64(1) << 30;    // all files
    qint64 compressionRatio = 1100;         // deflate cannot honestly shrink more
    int entries = 50000;
};

// Installs the application's resource pack ("resources.zip", signed by the
// publisher) into the application folder.
//
// Every entry is unpacked into the application folder at its path ("\" read
// as "/"). The four resource folders are matched whatever the case of the
// pack's spelling and each one the pack carries replaces the installed folder
// whole; a folder the pack lacks stays as it is. Any other entry replaces its
// one file. The pack is refused, with the entry named, when an entry would
// leave the application folder (".." or an absolute path), is a link or
// another special file, or would replace the user's settings or the program
// itself. Sizes and compression ratios are bounded and every checksum is
// checked. Everything is unpacked into a staging folder first and then put in
// place in one go: on any failure the application folder stays as it was.
class ResourcePackInstaller
{
public:
    using Limits = ResourcePackLimits;

    // "Yatu Backgrounds", "Resources", "Iconos bmp", "Demo BGs": the folders
    // a pack replaces whole, spelt as the application folder has them.
    static const QStringList& folders();

    // Where an entry goes, relative to the application folder: its path with
    // "\" read as "/" and a first part that names one of the four folders
    // spelt as folders() does; a folder entry loses its final "/". Empty when
    // the entry may not be unpacked (it leaves the folder, or would replace a
    // file the program keeps for itself).
    static QString entryTarget(const QString& name);

    // Installs the pack held in `zip` into `appDir`. False with a message (and
    // the application folder as it was) when it cannot.
    static bool install(const QByteArray& zip, const QString& appDir, QString* errorMessage,
                        const Limits& limits = {});
    // The same for a pack in the file `zipPath`, read from the disk as it is unpacked.
    static bool installFile(const QString& zipPath, const QString& appDir, QString* errorMessage,
                            const Limits& limits = {});
};
