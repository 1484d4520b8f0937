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

// Installs the application's resource pack ("resources.zip") into the
// application folder, replacing its four resource folders.
//
// The pack is untrusted even when signed: only entries below the four folders
// are taken, as regular files or folders, never through "..", absolute paths,
// backslashes or links; sizes and compression ratios are bounded and every
// checksum is checked. Everything is unpacked into a staging folder first;
// then each installed folder is swapped for its new one, and a failure puts
// back the ones already swapped, so the installed folders are either all new
// or all as they were.
class ResourcePackInstaller
{
public:
    using Limits = ResourcePackLimits;

    // "Yatu Backgrounds", "Resources", "Iconos bmp", "Demo BGs", in replacement order.
    static const QStringList& folders();

    // True when `name` lies below one of the four folders and is safe to unpack.
    static bool isAllowedEntryName(const QString& name);

    // Installs the pack held in `zip` into `appDir`. False with a message (and
    // the four folders as they were) when it cannot.
    static bool install(const QByteArray& zip, const QString& appDir, QString* errorMessage,
                        const Limits& limits = {});
};
