#pragma once

#include <QString>
#include <QUrl>

// Addresses on the update server: "http://" + the host (and port) of the
// setting + "/" + folder + "/" + file, a plain GET without credentials.
namespace UpdateServer {

// True when the setting names a host, with an optional port, and nothing else.
bool isValidSetting(const QString& server);

// The address of one file; an invalid QUrl when the setting is not valid.
QUrl fileUrl(const QString& server, const QString& folder, const QString& file);

}  // namespace UpdateServer
