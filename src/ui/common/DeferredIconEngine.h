#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

// An icon made only when it is first drawn or asked about. Icons read from
// image files (the style's stock icons take several each) are set at start-up
// on buttons of windows most users never open. Every question is answered by
// the icon the maker returns, so it looks and measures exactly as that icon.
class DeferredIconEngine : public QIconEngine {
public:
    using Maker = std::function<QIcon()>;
    // The pixmap of one size exactly as the made icon would give it, or a null
    // pixmap where only the whole icon knows.
    using SizeMaker = std::function<QPixmap(QSize)>;

    explicit DeferredIconEngine(Maker maker, SizeMaker sizeMaker = nullptr);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // Shared by the copies, so that the icon is made once for all of them.
    struct Made {
        Maker maker;
        SizeMaker sizeMaker;
        QIcon icon;
        bool done = false;
    };

    QIcon& icon();
    QPixmap oneSize(QSize size, QIcon::Mode mode, QIcon::State state) const;

    std::shared_ptr<Made> made_;
};
