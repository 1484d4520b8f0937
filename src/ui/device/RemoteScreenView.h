#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// The device's screen on the remote desktop: shows the last frame stretched to
// the widget and reports the pointer in the widget's own pixels. Dragging out of
// the widget counts as leaving it, as does the pointer leaving while no button
// is held.
class RemoteScreenView : public QWidget {
    Q_OBJECT
public:
    explicit RemoteScreenView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return picture_; }

signals:
    void pressed(QPoint position);
    void moved(QPoint position);
    void released(QPoint position);
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage picture_;
};
