#include "ui/editor/ThemeSwatch.h"

#include <QMouseEvent>
#include <QPainter>

ThemeSwatch::ThemeSwatch(const QString& objectName, QWidget* parent) : QFrame(parent)
{
    setObjectName(objectName);
    setFixedSize(28, 22);
    setCursor(Qt::PointingHandCursor);
}

void ThemeSwatch::setColour(const QColor& colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
}

void ThemeSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

void ThemeSwatch::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed();
}
