#include "ui/device/DeviceFramePicture.h"

#include <QPainter>

#include <array>

namespace {

// The three spans of one side, cut at the two border widths.
std::array<QRect, 3> spans(int start, int length, int before, int after, bool horizontal)
{
    const int middle = std::max(0, length - before - after);
    const auto span = [horizontal](int from, int size) {
        return horizontal ? QRect(from, 0, size, 1) : QRect(0, from, 1, size);
    };
    return {span(start, before), span(start + before, middle), span(start + before + middle, after)};
}

}  // namespace

DeviceFramePicture::DeviceFramePicture(const QString& normalPath, const QString& doubledPath, QMargins border,
                                       QWidget* parent)
    : QWidget(parent), normalPath_(normalPath), doubledPath_(doubledPath), border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QPixmap& DeviceFramePicture::picture(QPixmap& picture, QString& path)
{
    if (!path.isEmpty()) {
        picture.load(path);
        path.clear();
    }
    return picture;
}

void DeviceFramePicture::paintEvent(QPaintEvent*)
{
    // The window is built at start-up and seldom shown: the pictures wait for it.
    const bool useDoubled = devicePixelRatioF() > 1.25 && !picture(doubled_, doubledPath_).isNull();
    const QPixmap& source = useDoubled ? doubled_ : picture(normal_, normalPath_);
    if (source.isNull())
        return;
    const int scale = useDoubled ? 2 : 1;
    const QSize sourceSize = source.size();
    const QMargins sourceBorder = border_ * scale;

    const auto targetColumns = spans(0, width(), border_.left(), border_.right(), true);
    const auto targetRows = spans(0, height(), border_.top(), border_.bottom(), false);
    const auto sourceColumns = spans(0, sourceSize.width(), sourceBorder.left(), sourceBorder.right(), true);
    const auto sourceRows = spans(0, sourceSize.height(), sourceBorder.top(), sourceBorder.bottom(), false);

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target(targetColumns[column].x(), targetRows[row].y(), targetColumns[column].width(),
                               targetRows[row].height());
            const QRect from(sourceColumns[column].x(), sourceRows[row].y(), sourceColumns[column].width(),
                             sourceRows[row].height());
            if (!target.isEmpty() && !from.isEmpty())
                painter.drawPixmap(target, source, from);
        }
    }
}
