#pragma once

#include <QImage>
#include <QWidget>

// The canvas `ImagePrincipal`: shows the plan picture the editor core painted,
// 1:1 and exactly its size, and hands the mouse on to the main window as
// canvas pixels. It keeps no state of its own beyond the picture shown.
class PlanCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlanCanvas(QWidget* parent = nullptr);

    // Shows `picture` and takes its size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void mousePressed(Qt::MouseButton button, QPoint point);
    void mouseMoved(QPoint point);
    void mouseReleased(Qt::MouseButton button, QPoint point);
    void contextMenuWanted(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage picture_;
};
