#pragma once

#include <QAbstractButton>
#include <QIcon>

// A button that is only its picture (the remote desktop's swipe arrows): drawn
// brighter under the pointer and darker while pressed, with a hand cursor.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QIcon& picture, QSize size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon picture_;
    QSize size_;
    bool hovered_ = false;
};
