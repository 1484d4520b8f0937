#include "ui/functions/SignIcon.h"

#include "ui/common/DeferredIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

QIcon drawnSignIcon(const QColor& colour, bool plus)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        if (plus)
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon signIcon(const QWidget* owner, bool plus)
{
    // The buttons belong to windows made at start-up and seldom opened: the
    // pictures are drawn when first needed, in the colour the owner has now.
    const QColor colour = owner->palette().color(QPalette::ButtonText);
    return QIcon(new DeferredIconEngine([colour, plus] { return drawnSignIcon(colour, plus); }));
}
