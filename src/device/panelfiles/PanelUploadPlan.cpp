/*
 * Maps each package file to its path on the panel and lists the files an upload deletes first.
 * fill puts both into an FtpUploadRequest, replacing the stale files, folders and items it held
 * before.
 */
#include "device/panelfiles/PanelUploadPlan.h"

#include <QFileInfo>

namespace PanelUploadPlan {

namespace {

QString scriptFile(int number)
{
    // The number is zero-padded to two digits, so 7 gives "/Domvirel/script_07.data"; larger
    // numbers keep all their digits, though staleFiles only asks for 0 to 99.
    return PanelFolder + QStringLiteral("/script_%1.data").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString remotePathFor(const QString& localPath)
{
    // Only "/" separates folders here; a "\" stays in the name, which the
    // upload then refuses rather than sending the file under another name.
    // The panel looks for "_conf" in the name without its last extension.
    const QFileInfo local(localPath);
    const QString name = local.fileName();
    // completeBaseName drops only the last extension, so "a_conf.x.jpg" is tested as "a_conf.x"
    // and still counts as a panel picture; the match is case-sensitive.
    const bool panelPicture = local.completeBaseName().contains(QLatin1String("_conf"));
    const QString& folder = panelPicture ? PanelPicturesFolder : PanelFolder;
    return folder + u'/' + name;
}

QStringList staleFiles(bool lumiqProject)
{
    QStringList files;
    if (lumiqProject) {
        for (int i = 0; i < 100; ++i)
            files << scriptFile(i);
        return files;
    }
    files << PanelFolder + QStringLiteral("/Gates.dat");
    for (int i = 0; i < 100; ++i) {
        const QString number = QString::number(i);
        // Room pictures are numbered from 1 while the other names use i itself, so plan 0 goes
        // with "imgroom1.jpg".
        files << PanelFolder + QStringLiteral("/Plano") + number + QStringLiteral(".jpg")
              << PanelFolder + QStringLiteral("/imgroom") + QString::number(i + 1) + QStringLiteral(".jpg")
              << scriptFile(i)
              << PanelFolder + QStringLiteral("/Plano") + number + QStringLiteral("S.jpg")
              << PanelFolder + QStringLiteral("/SalPan") + number + QStringLiteral(".jpg");
    }
    return files;
}

void fill(FtpUploadRequest& request, const QStringList& localPaths, bool lumiqProject)
{
    request.staleFiles = staleFiles(lumiqProject);
    request.folders.clear();
    request.items.clear();
    for (const QString& localPath : localPaths) {
        const QString remotePath = remotePathFor(localPath);
        // The pictures folder is queued once, at the first file bound for it; after that folders
        // is no longer empty, so later pictures add nothing.
        if (remotePath.startsWith(PanelPicturesFolder + u'/') && request.folders.isEmpty())
            request.folders << PanelPicturesFolder;
        request.items.append(UploadItem{localPath, remotePath});
    }
}

}  // namespace PanelUploadPlan
