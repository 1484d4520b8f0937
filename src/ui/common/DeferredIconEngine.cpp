#include "ui/common/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>

DeferredIconEngine::DeferredIconEngine(Maker maker, SizeMaker sizeMaker) : made_(std::make_shared<Made>())
{
    made_->maker = std::move(maker);
    made_->sizeMaker = std::move(sizeMaker);
}

QIcon& DeferredIconEngine::icon()
{
    if (!made_->done) {
        made_->icon = made_->maker();
        made_->maker = nullptr;
        made_->sizeMaker = nullptr;
        made_->done = true;
    }
    return made_->icon;
}

QPixmap DeferredIconEngine::oneSize(QSize size, QIcon::Mode mode, QIcon::State state) const
{
    // Only the plain look of a size the icon holds as drawn; the rest (other
    // sizes, disabled or selected looks) are derived by the whole icon.
    if (made_->done || !made_->sizeMaker || mode != QIcon::Normal || state != QIcon::Off)
        return {};
    return made_->sizeMaker(size);
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is already placed for the icon's own size: drawn into it
    // as the icon's own engine would, without placing it again (a second
    // placement moves an icon that is not square).
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap drawn = oneSize(size, mode, state);
    if (!drawn.isNull())
        return drawn;
    return icon().pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // Asked for device pixels at `scale`; the icon takes the logical size.
    return icon().pixmap(size / scale, scale, mode, state);
}

void DeferredIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    icon().addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    icon().addFile(fileName, size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName()
{
    return icon().name();
}

bool DeferredIconEngine::isNull()
{
    return icon().isNull();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine* DeferredIconEngine::clone() const
{
    auto* copy = new DeferredIconEngine(nullptr);
    copy->made_ = made_;
    return copy;
}
