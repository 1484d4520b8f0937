/*
 * Holds the firmware updater's panel rules: telling a panel's kind from files read over FTP,
 * choosing the files for that kind and uploading them. detectDevice() reads the kernel version
 * text and, when that does not decide, the profile through fetchText(), handing each text to
 * classifyKernel() or scanProfile(), which touch no network themselves. uploadFirmware() builds
 * its list with firmwareQueue(), checks everything locally before it connects, then maps each file
 * to its panel path with remotePathFor(). panelFailure() and detectionFailure() turn FTP failures
 * into user messages.
 */
#include "device/updates/FirmwareUpdate.h"

#include "device/panelfiles/PanelFileWriter.h"
#include "device/transport/FtpPaths.h"
#include "device/updates/SignatureVerifier.h"
#include "i18n/Translation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace FirmwareUpdate {

namespace {

// Lines of a text file as the panel writes them: "\n" ends a line, a CR before it is dropped,
// and a final line end opens no further line.
QList<QByteArray> linesOf(const QByteArray& text)
{
    // Example: "a\r\nb\n" gives "a" and "b"; an empty text gives no line at all.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

bool fetchText(FtpClient& client, const QString& host, const QString& remotePath, QByteArray* text,
               QString* message)
{
    // The copy lives in a temporary folder removed when scratch goes out of scope; file is
    // destroyed first, so it is closed before that.
    QTemporaryDir scratch;
    const QString local = scratch.filePath(QStringLiteral("copy"));
    const FtpResult result = client.download(remotePath, local);
    if (!result.ok()) {
        *message = detectionFailure(host, remotePath, result);
        return false;
    }
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) {
        *message = translate(QStringLiteral("No se ha podido detectar el tipo de dispositivo"));
        return false;
    }
    *text = file.readAll();
    return true;
}

}  // namespace

KernelClass classifyKernel(const QByteArray& kernelText, const QString& doorPhoneSignature)
{
    const QByteArray signature = doorPhoneSignature.toUtf8();
    // Lines are tried in order, and on each line "2.6.35" is checked before the signature.
    for (const QByteArray& line : linesOf(kernelText)) {
        if (line.contains("2.6.35"))
            return KernelClass::Porvex;
        if (!signature.isEmpty() && line.contains(signature))
            return KernelClass::DoorPhone;
    }
    return KernelClass::NeedsProfile;
}

Kind scanProfile(const QByteArray& profile, const std::function<bool()>& markerExists)
{
    bool transformed = false;
    bool lineWithout = false;
    for (const QByteArray& line : linesOf(profile)) {
        if (line.contains("QWS_DISPLAY=Transformed"))
            transformed = true;
        else
            lineWithout = true;
    }
    // markerExists runs only when some line lacks the marker, by short-circuit; a profile where
    // every line has it is Lumiq without asking.
    if (lineWithout && markerExists && markerExists())
        return LumiqZ39;
    return transformed ? Lumiq : RevIruzaz;
}

QString deviceName(Kind kind)
{
    switch (kind) {
    case Porvex:
        return QStringLiteral("Porvex");
    case DoorPhone:
        return QStringLiteral("Yatu KNX");
    case Lumiq:
    case LumiqZ39:
        return QStringLiteral("Lumiq");
    case RevIruzaz:
        break;
    }
    // RevIruzaz and any value outside the enumeration fall through to here.
    return QStringLiteral("RevIruzaz");
}

QString imageName(int kind)
{
    switch (kind) {
    case RevIruzaz:
        return QStringLiteral("root.tar.gz");
    case Lumiq:
        return QStringLiteral("root_lq.tar.gz");
    case Porvex:
        return QStringLiteral("root_pvx.tar.gz");
    case LumiqZ39:
        return QStringLiteral("root_lq_Z39.tar.gz");
    // DoorPhone and unknown values have no image.
    default:
        return {};
    }
}

QStringList firmwareQueue(int kind, const QString& updateFolder)
{
    const QDir folder(updateFolder);
    QStringList queue;
    const QString image = imageName(kind);
    // The update script goes only with an image.
    if (!image.isEmpty())
        queue << folder.filePath(image) << folder.filePath(QStringLiteral("actualizarDomvirel.sh"));
    queue << folder.filePath(QStringLiteral("version_update")) << folder.filePath(QStringLiteral("actualizado"));
    return queue;
}

QString remotePathFor(const QString& localPath)
{
    const QString fileName = QFileInfo(localPath).fileName();
    // The extension is taken from the last dot only. Example: "root_lq.tar.gz" gives name
    // "root_lq.tar" and extension ".gz", hence "/root.tar.gz"; "version_update" has no dot and
    // goes to "/Domvirel/version_update".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    // The checks run in this order, so a name holding "root" wins over the others.
    if (name.contains(QLatin1String("root")))
        return QStringLiteral("/root.tar") + extension;
    if (name.contains(QLatin1String("actualizarDomvirel")))
        return QStringLiteral("/Domvirel/actualizarDomvirel.sh");
    if (name.contains(QLatin1String("actualizado")) || name.contains(QLatin1String("version_update")))
        return QStringLiteral("/Domvirel/") + name + extension;
    return {};
}

QString panelFailure(const QString& host, const FtpResult& result)
{
    const QString panel = u'"' + FtpPaths::visible(host) + u'"';
    switch (result.kind()) {
    case FtpResult::Kind::Connection:
        return translate(QStringLiteral("El panel %1 no ha respondido. Compruebe que está encendido y "
                                        "conectado a la red y que la dirección IP es la suya."))
                   .arg(panel)
            + QStringLiteral(" (") + result.message() + u')';
    case FtpResult::Kind::Login:
        return translate(QStringLiteral("El panel %1 ha rechazado el usuario o la contraseña FTP.")).arg(panel)
            + QStringLiteral(" (") + result.message() + u')';
    // Other kinds already carry a complete message from the FTP layer.
    default:
        return result.message();
    }
}

QString detectionFailure(const QString& host, const QString& remotePath, const FtpResult& result)
{
    switch (result.kind()) {
    case FtpResult::Kind::Connection:
    case FtpResult::Kind::Login:
        return panelFailure(host, result);
    default:
        return translate(QStringLiteral("No se ha podido detectar el tipo de dispositivo del panel %1: no se ha "
                                        "podido leer el archivo %2."))
                   .arg(u'"' + FtpPaths::visible(host) + u'"', u'"' + remotePath + u'"')
            + QStringLiteral(" (") + result.message() + u')';
    }
}

Detection detectDevice(FtpClient& client, const QString& host, const QString& doorPhoneSignature)
{
    Detection detection;
    QByteArray kernel;
    // On a read failure detection.ok stays false and fetchText() has set the message.
    if (!fetchText(client, host, QStringLiteral("/proc/version"), &kernel, &detection.message))
        return detection;
    switch (classifyKernel(kernel, doorPhoneSignature)) {
    case KernelClass::Porvex:
        detection.kind = Porvex;
        detection.ok = true;
        return detection;
    case KernelClass::DoorPhone:
        detection.kind = DoorPhone;
        detection.ok = true;
        return detection;
    case KernelClass::NeedsProfile:
        break;
    }
    QByteArray profile;
    if (!fetchText(client, host, QStringLiteral("/etc/profile"), &profile, &detection.message))
        return detection;
    detection.kind = scanProfile(profile, [&client] {
        QDateTime time;
        // The marker counts only when its modification time can be read and is valid.
        return client.modificationTime(QStringLiteral("/Domvirel/Z39"), &time).ok() && time.isValid();
    });
    detection.ok = true;
    return detection;
}

UploadResult uploadFirmware(FtpClient& client, const QString& host, const ProjectState& state, int kind,
                            const QString& updateFolder, const QString& publisherKey,
                            const FtpClient::Progress& progress)
{
    UploadResult result;
    // Every failure closes the connection and returns a copy of result with the message set.
    auto fail = [&](const QString& message) {
        client.disconnect();
        result.message = message;
        return result;
    };
    QString written;
    const QString versionFile = QDir(updateFolder).filePath(QStringLiteral("version_update"));
    // version_update is written first, so the existence check below covers it too; on failure
    // written holds the reason.
    if (!PanelFileWriter(state).writeVersionUpdate(versionFile, &written))
        return fail(written);
    const QStringList queue = firmwareQueue(kind, updateFolder);
    for (const QString& path : queue) {
        if (!QFileInfo(path).isFile())
            return fail(translate(QStringLiteral("No se encuentra el archivo")) + u' ' + QFileInfo(path).fileName());
    }
    const QString image = imageName(kind);
    if (!image.isEmpty()) {
        QString reason;
        // The signature is checked before any connection, so an image that fails it never reaches
        // the panel.
        if (!SignatureVerifier(publisherKey).verifyFile(QDir(updateFolder).filePath(image), &reason))
            return fail(image + QStringLiteral(": ") + reason);
    }
    // An open connection is reused rather than opened again.
    if (!client.isConnected()) {
        const FtpResult connected = client.connectToServer();
        if (!connected.ok())
            return fail(panelFailure(host, connected));
    }
    for (const QString& path : queue) {
        const QString remote = remotePathFor(path);
        // A queued file without a panel path is skipped, not sent.
        if (remote.isEmpty())
            continue;
        const FtpResult sent = client.upload(path, remote, progress);
        // The first failed upload ends the run; files before it are already on the panel.
        if (!sent.ok())
            return fail(QFileInfo(path).fileName() + QStringLiteral(": ") + panelFailure(host, sent));
    }
    // Success also closes the connection.
    client.disconnect();
    result.ok = true;
    return result;
}

}  // namespace FirmwareUpdate
