#include "ui/editor/ButtonPicture.h"

#include "core/TransparentColour.h"

#include <QAbstractButton>

void makeButtonPictureTransparent(QAbstractButton* button)
{
    if (button->icon().isNull())
        return;
    const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
    if (picture.isNull())
        return;
    button->setIcon(QIcon(QPixmap::fromImage(TransparentColour::leftOut(picture))));
}
