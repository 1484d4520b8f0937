#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <vector>

// An icon drawn at a fixed set of square sizes, in a plain and a disabled look,
// where each drawing is made only when a question first needs it. It answers
// every question exactly as the icon holding all those drawings would (Qt picks
// the smallest drawn size that covers the request, else the largest, and
// scales down from it): a toolbar shows one size of each icon, and drawing
// the others at start-up only cost time.
class DrawnSizesIconEngine : public QIconEngine {
public:
    // Draws the icon `size` pixels square, in the disabled look when `disabled`.
    using Drawer = std::function<QImage(int size, bool disabled)>;

    DrawnSizesIconEngine(std::vector<int> sizes, Drawer drawer);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

    // The drawn size Qt's own icon would take for a request of `size` pixels.
    int chosenSize(QSize size) const;

private:
    // Makes the drawing that a request of `size` device pixels in `mode` takes.
    void drawFor(QSize size, QIcon::Mode mode);
    void drawAll();

    std::vector<int> sizes_;
    Drawer drawer_;
    // The drawings made so far, as Qt's own icon holds them.
    QIcon drawn_;
    // Per size: whether its plain, and its disabled, drawing is in drawn_.
    std::vector<bool> plainDrawn_, disabledDrawn_;
    bool added_ = false;  // a picture was added from outside
};
