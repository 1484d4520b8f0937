// Icons drawn size by size when first needed answer every question (pixels,
// sizes, looks, screen scales) exactly as the icon holding all the drawings.
#include "ui/common/DrawnSizesIconEngine.h"
#include "ui/editor/EditorIcons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace {

const std::vector<int> kSizes{16, 20, 24, 32, 40, 48, 64};

// A drawing that shows its own size and look, so that a wrong pick or a wrong
// scaling shows in the pixels.
QImage drawing(int size, bool disabled)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(disabled ? QColor(0x70, 0x74, 0x7A) : QColor(0xD8, 0xDC, 0xE2), 1.5));
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    painter.fillRect(QRect(0, 0, size / 8, size % 10 + 1), QColor(0xFF, 0xAA, 0x33));
    return image;
}

// The icon holding all the drawings: every size in both looks, added in order.
QIcon wholeIcon()
{
    QIcon icon;
    for (const int size : kSizes) {
        icon.addPixmap(QPixmap::fromImage(drawing(size, false)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(drawing(size, true)), QIcon::Disabled);
    }
    return icon;
}

QIcon drawnOnDemand(int* drawings = nullptr)
{
    return QIcon(new DrawnSizesIconEngine(kSizes, [drawings](int size, bool disabled) {
        if (drawings)
            ++*drawings;
        return drawing(size, disabled);
    }));
}

QImage painted(const QIcon& icon, QSize size, qreal scale, QIcon::Mode mode, QIcon::State state)
{
    QImage image((size + QSize(6, 6)) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode, state);
    return image;
}

struct Request {
    QSize size;
    qreal scale;
};

const Request kRequests[] = {
    {{8, 8}, 1},   {{16, 16}, 1}, {{18, 18}, 1}, {{22, 22}, 1}, {{24, 24}, 1},  {{30, 30}, 1},
    {{33, 33}, 1}, {{48, 48}, 1}, {{64, 64}, 1}, {{80, 80}, 1}, {{40, 20}, 1},  {{20, 40}, 1},
    {{24, 24}, 2}, {{32, 32}, 2}, {{24, 24}, 1.5}, {{20, 20}, 1.25},
};
// Sizes only measured: nothing is drawn for them.
const QSize kEmptySizes[] = {{0, 0}, {}, {-1, 5}};
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State kStates[] = {QIcon::Off, QIcon::On};

std::string describe(const Request& request, QIcon::Mode mode, QIcon::State state)
{
    return std::to_string(request.size.width()) + "x" + std::to_string(request.size.height()) + " @"
           + std::to_string(request.scale) + " mode " + std::to_string(int(mode)) + " state "
           + std::to_string(int(state));
}

TEST(DrawnSizesIcon, AnswersAsTheIconHoldingEveryDrawing)
{
    const QIcon whole = wholeIcon();
    // One icon asked everything in turn (its drawings pile up in the order
    // asked), and a fresh icon for each question (it holds one drawing).
    const QIcon askedInTurn = drawnOnDemand();
    for (const Request& request : kRequests) {
        for (const QIcon::Mode mode : kModes) {
            for (const QIcon::State state : kStates) {
                SCOPED_TRACE(describe(request, mode, state));
                const QImage expected = whole.pixmap(request.size, request.scale, mode, state).toImage();
                EXPECT_EQ(askedInTurn.pixmap(request.size, request.scale, mode, state).toImage(), expected);
                EXPECT_EQ(drawnOnDemand().pixmap(request.size, request.scale, mode, state).toImage(), expected);
                EXPECT_EQ(drawnOnDemand().actualSize(request.size, mode, state),
                          whole.actualSize(request.size, mode, state));
                EXPECT_EQ(painted(drawnOnDemand(), request.size, request.scale, mode, state),
                          painted(whole, request.size, request.scale, mode, state));
            }
        }
    }
    for (const QIcon::Mode mode : kModes) {
        for (const QIcon::State state : kStates) {
            EXPECT_EQ(drawnOnDemand().availableSizes(mode, state), whole.availableSizes(mode, state));
            for (const QSize size : kEmptySizes)
                EXPECT_EQ(drawnOnDemand().actualSize(size, mode, state), whole.actualSize(size, mode, state));
        }
    }
    EXPECT_FALSE(drawnOnDemand().isNull());
}

TEST(DrawnSizesIcon, DrawsOnlyWhatIsShownOnce)
{
    int drawings = 0;
    const QIcon icon = drawnOnDemand(&drawings);
    const QIcon copy = icon;
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(icon.actualSize(QSize(24, 24)), QSize(24, 24));
    EXPECT_EQ(drawings, 0) << "measuring draws nothing";
    icon.pixmap(QSize(24, 24));
    copy.pixmap(QSize(22, 22));  // the same drawing, scaled down
    copy.pixmap(QSize(24, 24), QIcon::Active);
    EXPECT_EQ(drawings, 1);
    icon.pixmap(QSize(24, 24), QIcon::Disabled);
    EXPECT_EQ(drawings, 2);
}

// The toolbar's icons, drawn on demand, show the pixels the icon with all
// its sizes drawn at start-up showed.
TEST(DrawnSizesIcon, EditorIconsKeepTheirPixels)
{
    for (const char* name : {"new", "save", "grid", "transfer", "previous"}) {
        const QIcon icon = editorIcon(QLatin1String(name));
        ASSERT_FALSE(icon.isNull()) << name;
        QIcon whole;
        for (const int size : kSizes) {
            whole.addPixmap(icon.pixmap(QSize(size, size), 1.0, QIcon::Normal), QIcon::Normal);
            whole.addPixmap(icon.pixmap(QSize(size, size), 1.0, QIcon::Disabled), QIcon::Disabled);
        }
        for (const int size : {16, 22, 24, 28, 48, 96}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                EXPECT_EQ(editorIcon(QLatin1String(name)).pixmap(QSize(size, size), 1.0, mode).toImage(),
                          whole.pixmap(QSize(size, size), 1.0, mode).toImage())
                    << name << " " << size;
            }
        }
        EXPECT_EQ(icon.availableSizes(), whole.availableSizes()) << name;
    }
    EXPECT_TRUE(editorIcon(QStringLiteral("no such icon")).isNull());
}

}  // namespace
