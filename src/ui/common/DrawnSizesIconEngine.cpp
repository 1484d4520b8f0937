#include "ui/common/DrawnSizesIconEngine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Every look but the disabled one is derived from the plain drawings (the
// active and selected looks by the style, the "on" state from "off").
bool takesDisabledDrawing(QIcon::Mode mode)
{
    return mode == QIcon::Disabled;
}

}  // namespace

DrawnSizesIconEngine::DrawnSizesIconEngine(std::vector<int> sizes, Drawer drawer)
    : sizes_(std::move(sizes)),
      drawer_(std::move(drawer)),
      plainDrawn_(sizes_.size(), false),
      disabledDrawn_(sizes_.size(), false)
{
}

int DrawnSizesIconEngine::chosenSize(QSize size) const
{
    // Qt compares areas: the smallest drawing at least as large as the
    // request, or the largest when none is.
    const int wanted = size.width() * size.height();
    int best = 0;
    int largest = 0;
    for (const int side : sizes_) {
        largest = std::max(largest, side);
        if (side * side >= wanted && (best == 0 || side < best))
            best = side;
    }
    return best != 0 ? best : largest;
}

void DrawnSizesIconEngine::drawFor(QSize size, QIcon::Mode mode)
{
    if (sizes_.empty())
        return;
    const int side = chosenSize(size);
    const std::size_t index = std::size_t(std::find(sizes_.begin(), sizes_.end(), side) - sizes_.begin());
    const bool disabled = takesDisabledDrawing(mode);
    std::vector<bool>& made = disabled ? disabledDrawn_ : plainDrawn_;
    if (made[index])
        return;
    drawn_.addPixmap(QPixmap::fromImage(drawer_(side, disabled)), disabled ? QIcon::Disabled : QIcon::Normal);
    made[index] = true;
}

void DrawnSizesIconEngine::drawAll()
{
    for (const int side : sizes_)
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            drawFor(QSize(side, side), mode);
}

void DrawnSizesIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    drawFor(rect.size() * scale, mode);
    painter->drawPixmap(rect, drawn_.pixmap(rect.size(), scale, mode, state));
}

QSize DrawnSizesIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (added_)
        return drawn_.actualSize(size, mode, state);
    if (sizes_.empty())
        return {};
    const int side = chosenSize(size);
    QSize actual(side, side);
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap DrawnSizesIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    drawFor(size, mode);
    return drawn_.pixmap(size, 1.0, mode, state);
}

QPixmap DrawnSizesIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // Asked for device pixels at `scale`; the icon takes the logical size
    // (and, rounding, may come back to other device pixels).
    const QSize logical = size / scale;
    drawFor(size, mode);
    drawFor(logical * scale, mode);
    return drawn_.pixmap(logical, scale, mode, state);
}

void DrawnSizesIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    // An added picture competes with every drawing: all are made first.
    drawAll();
    drawn_.addPixmap(pixmap, mode, state);
    added_ = true;
}

void DrawnSizesIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    drawAll();
    drawn_.addFile(fileName, size, mode, state);
    added_ = true;
}

QList<QSize> DrawnSizesIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The drawings in order of size, as the icon holding them all lists them.
    if (added_)
        return drawn_.availableSizes(mode, state);
    QList<QSize> sizes;
    if (state == QIcon::Off && (mode == QIcon::Normal || mode == QIcon::Disabled))
        for (const int side : sizes_)
            sizes.append(QSize(side, side));
    return sizes;
}

bool DrawnSizesIconEngine::isNull()
{
    return sizes_.empty() && drawn_.isNull();
}

QString DrawnSizesIconEngine::key() const
{
    return QStringLiteral("DrawnSizesIconEngine");
}

QIconEngine* DrawnSizesIconEngine::clone() const
{
    return new DrawnSizesIconEngine(*this);
}
