// The panel designer's background: a picture file or a downloaded picture,
// and where the canvas sits in the 480 x 270 area.
#include "objectconfig/PanelDesigner.h"

#include "core/CustomPanelObject.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

#include <QDir>
#include <algorithm>

namespace {

// `picture` as the canvas holds it: 32-bit RGB at `shown` size, smoothly
// squeezed or stretched when its own size differs. Null stays null.
QImage atShownSize(const QImage& picture, QSize shown)
{
    if (picture.isNull())
        return QImage();
    const QImage sized =
        picture.size() == shown ? picture : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sized.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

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
    decoded.picture = atShownSize(picture, placement(picture.size()).size());
    return decoded;
}

QImage PanelDesigner::stretchedOverArea(const QImage& picture)
{
    return atShownSize(picture, QSize(kAreaWidth, kAreaHeight));
}

QImage PanelDesigner::decodeUrlPicture(const QByteArray& body, QString* reason)
{
    // The picture as decoded (whole, when it cannot be read reduced) ends
    // here, on the calling thread: only the shown one leaves.
    return stretchedOverArea(PictureLoader::loadFromMemoryForShowing(body, QSize(kAreaWidth, kAreaHeight), reason));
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
    background_ = decoded.picture;
    if (changed)
        markModified();
    return QString();
}

void PanelDesigner::setUrlPicture(const QImage& picture)
{
    fromUrl_ = true;
    background_ = stretchedOverArea(picture);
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
