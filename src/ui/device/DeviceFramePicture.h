#pragma once

#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The picture of the device's case drawn around the remote screen. Its corners
// and borders keep their size whatever the screen's size: the picture is cut
// into nine parts and only the borders and the middle are stretched.
class DeviceFramePicture : public QWidget {
    Q_OBJECT
public:
    // The files of the same drawing at 1x (`normalPath`) and 2x (`doubledPath`),
    // read when first painted (only the one the screen needs); `border` in 1x pixels.
    DeviceFramePicture(const QString& normalPath, const QString& doubledPath, QMargins border,
                       QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture of `path`, read into `picture` on the first call.
    static const QPixmap& picture(QPixmap& picture, QString& path);

    QString normalPath_;
    QString doubledPath_;
    QPixmap normal_;
    QPixmap doubled_;
    QMargins border_;
};
