#include "ui/editor/PlanCanvas.h"

#include "ui/editor/MainWindowNames.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

PlanCanvas::PlanCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(MainWindowNames::kCanvas));
    setMouseTracking(true);  // moves report the pointer for the Lumiq status-bar cursor
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(0, 0);
}

void PlanCanvas::setPicture(const QImage* picture, std::optional<QRect> changed)
{
    const bool same = picture == picture_ && this->picture().size() == size();
    picture_ = picture;
    setFixedSize(this->picture().size());
    // Only the changed part is painted again: a drag step changes a few pixels
    // of a picture that may be larger than the screen.
    if (same && changed)
        update(*changed);
    else
        update();
}

const QImage& PlanCanvas::picture() const
{
    static const QImage none;
    return picture_ ? *picture_ : none;
}

void PlanCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // 1:1: one canvas pixel is one pixel of the plan picture.
    painter.drawImage(event->rect(), picture(), event->rect());
}

void PlanCanvas::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void PlanCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void PlanCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}

void PlanCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuWanted(event->globalPos());
}
