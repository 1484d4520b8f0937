#pragma once

#include "device/transport/FtpUploadRequest.h"

#include <QString>
#include <QStringList>

// Where the files of a transfer package go on the panel, and what an upload
// clears away first.
namespace PanelUploadPlan {

// The panel folder that receives the runtime files.
inline const QString PanelFolder = QStringLiteral("/Domvirel");
// Its sub-folder for the custom-panel pictures.
inline const QString PanelPicturesFolder = QStringLiteral("/Domvirel/Paneles");

// "/Domvirel/Paneles/<name>" for a custom-panel picture (a name holding
// "_conf", exact case, before its last extension), "/Domvirel/<name>" for
// every other file.
QString remotePathFor(const QString& localPath);

// The files earlier transfers may have left on the panel, in deletion order:
// for a Lumiq project the 100 script files, otherwise "Gates.dat" and, for
// each of the 100 plan numbers, its plan picture, room picture, script file,
// small plan picture and screen-saver picture (501 files).
QStringList staleFiles(bool lumiqProject);

// Fills the stale files, the folders and the upload list of `request` for
// the package files `localPaths`, in their order. "/Domvirel/Paneles" is
// created whenever a custom-panel picture is queued.
void fill(FtpUploadRequest& request, const QStringList& localPaths, bool lumiqProject);

}  // namespace PanelUploadPlan
