#pragma once

#include <QString>

// One file of an upload: where it is here and where it goes on the server
// (an absolute path from the server's root, "/Domvirel/Instal.dat").
struct UploadItem {
    QString localPath;
    QString remotePath;
    bool operator==(const UploadItem&) const = default;
};
