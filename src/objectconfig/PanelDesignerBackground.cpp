// The panel designer's background: a picture file or a downloaded picture,
// and where the canvas sits in the 480 x 270 area.
#include "objectconfig/PanelDesigner.h"

#include "core/CustomPanelObject.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

#include <QDir>
#include <algorithm>

QRect PanelDesigner::placement(QSize picture, QPoint areaOrigin)
{
    const int w = std::min(picture.width(), kAreaWidth);
    const int h = std::min(picture.height(), kAreaHeight);
    return QRect(areaOrigin.x() + (kAreaWidth - w) / 2, areaOrigin.y() + (kAreaHeight - h) / 2, w, h);
}

PanelDesigner::DecodedBackground PanelDesigner::decodeFileBackground(const QString& path)
{
    DecodedBackground decoded;
    if (path.isEmpty())
        return decoded;
    // Reduced while it is decoded, never below the size it is shown at, then
    // squeezed to that size as before.
    const QImage picture = PictureLoader::loadForShowing(path, QSize(kAreaWidth, kAreaHeight), &decoded.error);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return decoded;
    const QSize shown = placement(picture.size()).size();
    decoded.picture = picture.size() == shown
                          ? picture.convertToFormat(QImage::Format_RGB32)
                          : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    return decoded;
}

QImage PanelDesigner::decodeUrlPicture(const QByteArray& body, QString* reason)
{
    return PictureLoader::loadFromMemoryForShowing(body, QSize(kAreaWidth, kAreaHeight), reason);
}

QString PanelDesigner::applyFileBackground(const QString& path, const DecodedBackground& decoded)
{
    CustomPanelObject* p = panel();
    if (!p)
        return QString();
    if (decoded.picture.isNull())
        return translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + QDir::toNativeSeparators(path) +
               (decoded.error.isEmpty() ? QString() : QStringLiteral("\n") + decoded.error);
    const bool changed = p->ImageBG != path || p->isURL || !p->UserConf.isEmpty() || !p->PassConf.isEmpty();
    p->ImageBG = path;
    p->UserConf.clear();
    p->PassConf.clear();
    p->isURL = false;
    fromUrl_ = false;
    urlPicture_ = QImage();
    background_ = decoded.picture;
    if (changed)
        markModified();
    return QString();
}

void PanelDesigner::setUrlPicture(const QImage& picture)
{
    fromUrl_ = true;
    urlPicture_ = picture;
    background_ = picture.isNull() ? QImage()
                                   : picture.scaled(kAreaWidth, kAreaHeight, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)
                                         .convertToFormat(QImage::Format_RGB32);
}

void PanelDesigner::keepUrlBackground(const QString& url, const QString& user, const QString& password,
                                      const QImage& picture)
{
    setUrlPicture(picture);
    CustomPanelObject* p = panel();
    if (!p)
        return;
    const bool changed = p->ImageBG != url || p->UserConf != user || p->PassConf != password || !p->isURL;
    p->ImageBG = url;
    p->UserConf = user;
    p->PassConf = password;
    p->isURL = true;
    if (changed)
        markModified();
}

void PanelDesigner::clearBackground()
{
    CustomPanelObject* p = panel();
    fromUrl_ = false;
    urlPicture_ = QImage();
    background_ = QImage();
    if (!p)
        return;
    const bool changed = !p->ImageBG.isEmpty() || p->isURL || !p->UserConf.isEmpty() || !p->PassConf.isEmpty();
    p->ImageBG.clear();
    p->UserConf.clear();
    p->PassConf.clear();
    p->isURL = false;
    if (changed)
        markModified();
}

QRect PanelDesigner::canvasRect() const
{
    return hasCanvas() ? placement(background_.size()) : QRect();
}
