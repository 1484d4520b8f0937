// Which pixels of an icon or element picture are drawn: a bitmap without
// transparency of its own leaves out the colour of its lower-left pixel; a
// picture that is transparent in places keeps its own alpha.
#include "core/TransparentColour.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(30, 60, 200);

// A 10 x 10 picture of `ground` with a 4 x 4 square of `square` in its middle.
QImage picture(QImage::Format format, QRgb ground, QRgb square)
{
    QImage image(10, 10, format);
    image.fill(ground);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            image.setPixel(x, y, square);
    return image;
}

}  // namespace

TEST(TransparentColour, LeavesOutTheLowerLeftColourOfPicturesWithoutTransparency)
{
    const QRgb clearBlack = qRgba(0, 0, 0, 0);
    struct Case {
        const char* what;
        QImage picture;
        QRgb corner;  // the lower-left pixel as drawn
        QRgb middle;  // a pixel of the square as drawn
    } cases[] = {
        {"a stock icon: 24 bits on magenta", picture(QImage::Format_RGB32, kMagenta, kBlue), 0, kBlue},
        {"a bitmap keyed on another colour", picture(QImage::Format_RGB888, kBlue, kMagenta), 0, kMagenta},
        {"an opaque picture with an alpha channel", picture(QImage::Format_ARGB32, kMagenta, kBlue), 0, kBlue},
        {"a palette bitmap", picture(QImage::Format_RGB32, kMagenta, kBlue).convertToFormat(QImage::Format_Indexed8),
         0, kBlue},
        // Transparent in places: its own alpha says what is drawn, so opaque
        // black stays although the transparent ground is black too.
        {"a picture with alpha", picture(QImage::Format_ARGB32, clearBlack, kBlack), clearBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage drawn = TransparentColour::leftOut(c.picture).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), c.picture.size());
        EXPECT_EQ(drawn.pixel(0, 9), c.corner);
        EXPECT_EQ(drawn.pixel(9, 0), c.corner) << "every pixel of the colour, not only the corner";
        EXPECT_EQ(drawn.pixel(4, 4), c.middle);
    }
    EXPECT_TRUE(TransparentColour::leftOut(QImage()).isNull());
}
