/*
 * Draws the button's icon stretched over its whole area, at an opacity chosen from its pressed and
 * hover state, and repaints when the pointer enters or leaves.
 */
#include "ui/device/PictureButton.h"

#include <QPainter>

PictureButton::PictureButton(const QIcon& picture, QSize size, QWidget* parent)
    : QAbstractButton(parent), picture_(picture), size_(size)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(size);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed wins over hover: 0.6 while held down, full opacity under the pointer, 0.85
    // otherwise.
    painter.setOpacity(isDown() ? 0.6 : hovered_ ? 1.0 : 0.85);
    picture_.paint(&painter, rect());
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
