#include "ui/functions/SignIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QIcon signIcon(const QWidget* owner, bool plus)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(owner->palette().color(QPalette::ButtonText), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        if (plus)
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
