// The panel designer's background: a picture file or a downloaded picture,
// and where the canvas sits in the 480 x 270 area.
#include "objectconfig/PanelDesigner.h"

#include "core/ObjetoConfigurador.h"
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

void PanelDesigner::refreshFileBackground()
{
    background_ = QImage();
    const ObjetoConfigurador* p = panel();
    if (!p || p->ImageBG.isEmpty())
        return;
    const QImage picture = PictureLoader::load(p->ImageBG);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    const QRect shown = placement(picture.size());
    background_ = picture.size() == shown.size()
                      ? picture.convertToFormat(QImage::Format_RGB32)
                      : picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
}

QString PanelDesigner::loadFileBackground(const QString& path)
{
    ObjetoConfigurador* p = panel();
    if (!p)
        return QString();
    QString error;
    const QImage picture = PictureLoader::load(path, &error);
    if (picture.isNull())
        return translate("No se puede leer el fondo del panel") + QStringLiteral(": ") + QDir::toNativeSeparators(path) +
               (error.isEmpty() ? QString() : QStringLiteral("\n") + error);
    const bool changed = p->ImageBG != path || p->isURL || !p->UserConf.isEmpty() || !p->PassConf.isEmpty();
    p->ImageBG = path;
    p->UserConf.clear();
    p->PassConf.clear();
    p->isURL = false;
    fromUrl_ = false;
    urlPicture_ = QImage();
    refreshFileBackground();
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
    ObjetoConfigurador* p = panel();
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
    ObjetoConfigurador* p = panel();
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
