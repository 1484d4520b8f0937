#pragma once

#include "device/transport/FtpClient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct ProjectState;

// The firmware updater's rules: which panel it talks to, which files go up
// and where. The FTP work blocks; the window runs it on a worker thread.
namespace FirmwareUpdate {

// Detected kinds of panel.
enum Kind {
    RevIruzaz = 0,
    Lumiq = 1,
    Porvex = 2,
    DoorPhone = 3,
    LumiqZ39 = 4,
};

enum class KernelClass { Porvex, DoorPhone, NeedsProfile };

// The kernel version text, line by line: the first line holding "2.6.35" or
// the door-phone signature decides; when none does, the profile must tell.
// An empty signature matches nothing.
KernelClass classifyKernel(const QByteArray& kernelText, const QString& doorPhoneSignature);

// The profile: LumiqZ39 when a line lacks "QWS_DISPLAY=Transformed" and the
// Z39 marker exists (asked once, only then); else Lumiq when a line has it;
// else RevIruzaz (an empty profile too, without asking).
Kind scanProfile(const QByteArray& profile, const std::function<bool()>& markerExists);

// "Porvex", "Yatu KNX", "Lumiq" or "RevIruzaz": shown after a translated prefix, itself untranslated.
QString deviceName(Kind kind);

// The local files to upload for a kind, in order: the image and the update
// script (none for a door-phone), then "version_update" and "actualizado".
QStringList firmwareQueue(int kind, const QString& updateFolder);

// The image a kind takes ("root_lq.tar.gz", ...); empty for a door-phone.
QString imageName(int kind);

// Where a local file goes on the panel, judged by its file name alone (the
// folders above it play no part): images to "/root.tar.gz", the update script
// and the two small files into "/Domvirel/"; empty for anything else.
QString remotePathFor(const QString& localPath);

// The message for an FTP operation on the panel at `host` that failed: for a
// connection that did not come (or broke) and for a refused account, the
// program's own sentence in the current language first, then the library's or
// the server's words in parentheses; any other failure as the FTP layer says it.
QString panelFailure(const QString& host, const FtpResult& result);

// The message for a panel file `remotePath` that the detection could not read:
// a connection or account failure as panelFailure says it; any other (a refused
// download, a local copy that could not be written) the program's own sentence
// naming the panel and the file, then the FTP layer's words in parentheses.
QString detectionFailure(const QString& host, const QString& remotePath, const FtpResult& result);

struct Detection {
    bool ok = false;
    Kind kind = RevIruzaz;
    QString message;  // why it failed (the FTP layer's reason, never the password)
};

// Reads "/proc/version" and, when it does not decide, "/etc/profile" from the
// connected panel at `host`, and asks for "/Domvirel/Z39" at most once.
Detection detectDevice(FtpClient& client, const QString& host, const QString& doorPhoneSignature);

struct UploadResult {
    bool ok = false;
    QString message;
};

// Uploads the files of `kind` from `updateFolder` to the panel at `host`:
// writes "version_update", checks that every queued file exists and that the
// image carries the publisher's signature before it connects, then sends the
// files in order. The connection is closed at the end, whether it went well or not.
UploadResult uploadFirmware(FtpClient& client, const QString& host, const ProjectState& state, int kind,
                            const QString& updateFolder, const QString& publisherKey,
                            const FtpClient::Progress& progress = {});

}  // namespace FirmwareUpdate
