// The dark style's stock icons are made only when first drawn; drawn, measured
// or copied, they are exactly the plain style's icons.
#include "ui/common/DarkProxyStyle.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace {

QImage painted(const QIcon& icon, QSize size, QIcon::Mode mode)
{
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode);
    return image;
}

TEST(DeferredStockIcons, LookAndMeasureAsThePlainStyleIcons)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    DarkProxyStyle dark(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyle::StandardPixmap kinds[] = {QStyle::SP_ArrowUp,
                                            QStyle::SP_TrashIcon,
                                            QStyle::SP_DialogOkButton,
                                            QStyle::SP_DriveNetIcon,
                                            QStyle::SP_FileDialogContentsView,
                                            QStyle::SP_ToolBarHorizontalExtensionButton};
    const QSize sizes[] = {{16, 16}, {20, 20}, {32, 32}, {48, 24}};
    const QWidget asker;  // as a menu bar asks for its extension button's icon
    for (const QStyle::StandardPixmap kind : kinds) {
        for (const QWidget* widget : {static_cast<const QWidget*>(nullptr), &asker}) {
            const QIcon expected = plain->standardIcon(kind, nullptr, widget);
            // A copy before first use shares the made icon.
            const QIcon copy = QIcon(dark.standardIcon(kind, nullptr, widget));
            EXPECT_EQ(copy.isNull(), expected.isNull()) << kind;
            EXPECT_EQ(copy.availableSizes(), expected.availableSizes()) << kind;
            for (const QSize size : sizes) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    EXPECT_EQ(copy.actualSize(size, mode), expected.actualSize(size, mode)) << kind;
                    EXPECT_EQ(copy.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage())
                        << kind;
                    EXPECT_EQ(painted(copy, size, mode), painted(expected, size, mode)) << kind;
                }
            }
        }
    }
}

// A message sign asked for one drawn size gives that drawing; any other size
// or look comes from the whole icon, as before the sign was drawn on demand.
TEST(DeferredStockIcons, SignsDrawnAloneMatchTheWholeIcon)
{
    DarkProxyStyle dark(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap kind : {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical}) {
        const QIcon whole = [&] {
            QIcon icon = dark.standardIcon(kind);
            icon.availableSizes();  // makes the whole icon
            return icon;
        }();
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(96, 96), QSize(24, 24), QSize(40, 20)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QIcon fresh = dark.standardIcon(kind);
                EXPECT_EQ(fresh.pixmap(size, mode).toImage(), whole.pixmap(size, mode).toImage())
                    << kind << " " << size.width() << "x" << size.height();
            }
        }
    }
}

TEST(DeferredStockIcons, OutliveTheirStyle)
{
    QIcon icon;
    {
        DarkProxyStyle dark(QStyleFactory::create(QStringLiteral("Fusion")));
        icon = dark.standardIcon(QStyle::SP_TrashIcon);
    }
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
}

}  // namespace
