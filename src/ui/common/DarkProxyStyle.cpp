#include "ui/common/DarkProxyStyle.h"

#include "ui/common/DeferredIconEngine.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace {

enum class Shape { Circle, Triangle };

// One message-box sign at `size` pixels: a shape filled with `colour` and `sign` in white over it.
QPixmap signPixmap(int size, Shape shape, const QColor& colour, const QString& sign)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal m = size * 0.06;
    if (shape == Shape::Circle) {
        painter.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
    } else {
        QPainterPath triangle;
        triangle.moveTo(size / 2.0, m);
        triangle.lineTo(size - m, size - m);
        triangle.lineTo(m, size - m);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(size * (shape == Shape::Triangle ? 0.5 : 0.6)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    QRectF area(0, shape == Shape::Triangle ? size * 0.12 : 0, size, size);
    painter.drawText(area, Qt::AlignCenter, sign);
    return pixmap;
}

QIcon signIcon(Shape shape, const QColor& colour, const QString& sign)
{
    // Drawn at a size when first asked: one of the drawn sizes is drawn alone.
    const QList<int> sizes{16, 32, 48, 64, 96};
    auto allSizes = [=] {
        QIcon icon;
        for (const int size : sizes)
            icon.addPixmap(signPixmap(size, shape, colour, sign));
        return icon;
    };
    auto oneSize = [=](QSize size) {
        return size.width() == size.height() && sizes.contains(size.width())
                   ? signPixmap(size.width(), shape, colour, sign)
                   : QPixmap();
    };
    return QIcon(new DeferredIconEngine(allSizes, oneSize));
}

}  // namespace

DarkProxyStyle::DarkProxyStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DarkProxyStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_MessageBoxWarning:
        return signIcon(Shape::Triangle, warningColour(), QStringLiteral("!"));
    case SP_MessageBoxCritical:
        return signIcon(Shape::Circle, criticalColour(), QStringLiteral("\u00D7"));
    case SP_MessageBoxInformation:
        return signIcon(Shape::Circle, informationColour(), QStringLiteral("i"));
    case SP_MessageBoxQuestion:
        return signIcon(Shape::Circle, informationColour(), QStringLiteral("?"));
    default:
        break;
    }
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Made from the files when first drawn (the first file read loads every
    // image plugin Qt has), for the widget that asked while it lives; should
    // the style be gone by then, the application's own gives the same icon.
    const QPointer<const DarkProxyStyle> style(this);
    const QPointer<const QWidget> asker(widget);
    return QIcon(new DeferredIconEngine([style, icon, asker] {
        return style ? style->QProxyStyle::standardIcon(icon, nullptr, asker.data())
                     : QApplication::style()->standardIcon(icon, nullptr, asker.data());
    }));
}
