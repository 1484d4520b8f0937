#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

// The canvas `ImagePrincipal`: shows the plan picture the editor core painted,
// 1:1 and exactly its size, and hands the mouse on to the main window as
// canvas pixels. It keeps no state of its own beyond which picture it shows.
class PlanCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlanCanvas(QWidget* parent = nullptr);

    // Shows the picture at `picture` and takes its size. The widget reads it in
    // place at every paint and keeps no copy: a shared copy would make the next
    // paint of the editor duplicate the whole picture. The caller keeps the
    // picture alive while it is shown; nullptr shows nothing. `changed` is the
    // part of the picture that differs from what the widget showed; nullopt: any.
    void setPicture(const QImage* picture, std::optional<QRect> changed = std::nullopt);
    const QImage& picture() const;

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
    const QImage* picture_ = nullptr;
};
