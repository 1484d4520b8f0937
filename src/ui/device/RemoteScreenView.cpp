/*
 * Paints the last frame scaled to the widget's rectangle over black, and turns mouse presses,
 * moves and releases into signals in widget coordinates. Whenever the pointer is outside the
 * rectangle or leaves it, left is emitted instead.
 */
#include "ui/device/RemoteScreenView.h"

#include <QMouseEvent>
#include <QPainter>

RemoteScreenView::RemoteScreenView(QWidget* parent) : QWidget(parent)
{
    // Each paint fills every pixel with black first, so Qt need not clear the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RemoteScreenView::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void RemoteScreenView::clearPicture()
{
    picture_ = QImage();
    update();
}

void RemoteScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    // Smooth scaling is used only when the picture's size differs from the widget's; at equal
    // sizes the image is drawn pixel for pixel.
    if (picture_.size() != size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void RemoteScreenView::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint());
}

void RemoteScreenView::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the widget keeps the pointer even outside itself;
    // the touch ends where the picture ends.
    const QPoint position = event->position().toPoint();
    if (rect().contains(position))
        emit moved(position);
    else
        emit left();
}

void RemoteScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (rect().contains(position))
        emit released(position);
    else
        emit left();
}

void RemoteScreenView::leaveEvent(QEvent*)
{
    emit left();
}
