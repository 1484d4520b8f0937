#include "device/updates/UpdateServer.h"

namespace UpdateServer {

namespace {

// The setting as a URL authority; invalid when it holds more than host and port.
QUrl authority(const QString& server)
{
    const QString trimmed = server.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'@') || trimmed.contains(u'?')
        || trimmed.contains(u'#') || trimmed.contains(u' ') || trimmed.contains(u'\\'))
        return {};
    QUrl url(QStringLiteral("http://") + trimmed + u'/', QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url;
}

}  // namespace

bool isValidSetting(const QString& server)
{
    return authority(server).isValid();
}

QUrl fileUrl(const QString& server, const QString& folder, const QString& file)
{
    QUrl url = authority(server);
    if (!url.isValid())
        return {};
    url.setPath(u'/' + folder + u'/' + file);
    return url;
}

}  // namespace UpdateServer
