#include "objectconfig/UrlBackground.h"

#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "device/transport/HttpResult.h"
#include "i18n/Translation.h"
#include "objectconfig/PanelDesigner.h"

#include <QDir>
#include <QUrl>

QString UrlBackground::refusal(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return translate("Solo se admiten direcciones http y https");
    return QString();
}

HttpRequest UrlBackground::request(const QString& url, const QString& user, const QString& password,
                                   int connectTimeoutMs, int totalTimeoutMs)
{
    HttpRequest request;
    request.url = url.trimmed();
    request.user = user;
    request.password = password;
    request.connectTimeoutMs = connectTimeoutMs;
    request.totalTimeoutMs = totalTimeoutMs;
    request.stallTimeoutMs = 0;  // the total bound covers a stalled answer
    request.maxBodyBytes = kMaxBodyBytes;
    request.maxRedirects = kMaxRedirects;
    return request;
}

QImage UrlBackground::picture(const HttpResult& result, QString* reason)
{
    if (!result.ok()) {
        if (reason)
            *reason = result.message();
        return QImage();
    }
    // A JPEG starts with the start-of-image marker; anything else is refused
    // even when the loader could read it.
    const bool jpeg = result.body.size() > 3 && static_cast<unsigned char>(result.body[0]) == 0xFF &&
                      static_cast<unsigned char>(result.body[1]) == 0xD8 &&
                      static_cast<unsigned char>(result.body[2]) == 0xFF;
    if (!jpeg) {
        if (reason)
            *reason = translate("la respuesta no es una imagen JPEG");
        return QImage();
    }
    // A JPEG the loader refuses (too many pixels, damaged) says why.
    QString loaderReason;
    QImage image = PanelDesigner::decodeUrlPicture(result.body, &loaderReason);
    if (image.isNull() && reason)
        *reason = translate("la imagen JPEG de la respuesta no se puede cargar: %1").arg(loaderReason);
    return image;
}

QImage UrlBackground::fallbackPicture()
{
    // Drawn at the area's size: stretching it is a copy, not a scaling.
    return PanelDesigner::stretchedOverArea(
        PictureLoader::load(QDir(appDir()).filePath(QStringLiteral("Resources/bacground_image_not_available.jpg"))));
}
