#pragma once

#include <QMargins>
#include <QPixmap>
#include <QWidget>

// The picture of the device's case drawn around the remote screen. Its corners
// and borders keep their size whatever the screen's size: the picture is cut
// into nine parts and only the borders and the middle are stretched.
class DeviceFramePicture : public QWidget {
    Q_OBJECT
public:
    // `normal` at 1x and `doubled` at 2x of the same drawing; `border` in 1x pixels.
    DeviceFramePicture(const QPixmap& normal, const QPixmap& doubled, QMargins border,
                       QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_;
    QPixmap doubled_;
    QMargins border_;
};
