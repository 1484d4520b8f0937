// The blending helpers of the Lumiq page and the theme editor, pixel by pixel.
#include "editor/PixelBlend.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cmath>

namespace {

const QRgb kGround = qRgb(200, 100, 50);
constexpr int kTargetBgr = 0x00FF0010;  // red 16, green 0, blue 255

QImage ground(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

// Reference of one channel: truncate(old + alpha * ((target - old) / 255)).
int alphaChannel(int old, int target, int alpha)
{
    return int(std::trunc(old + alpha * ((target - old) / 255.0))) & 0xFF;
}

QRgb alphaBlend(QRgb old, int alpha)
{
    return qRgb(alphaChannel(qRed(old), 16, alpha), alphaChannel(qGreen(old), 0, alpha),
                alphaChannel(qBlue(old), 255, alpha));
}

int changedPixels(const QImage& image)
{
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            changed += image.pixel(x, y) != kGround ? 1 : 0;
    return changed;
}

TEST(LumiqPixelBlendTest, GradientKeepsItsFirstRowAndReachesTheTargetOnItsLast)
{
    QImage page = ground(272, 480);
    PixelBlend::blendGradient(page, 0, 430, 272, 50, kTargetBgr);
    EXPECT_EQ(page.pixel(0, 429), kGround);
    EXPECT_EQ(page.pixel(0, 430), kGround);
    EXPECT_EQ(page.pixel(271, 430), kGround);
    // Row 479 is 49/50 of the way: the step per row first, then times 49.
    const auto step = [](int old, int target) { return int(std::trunc(old + (target - old) / 50.0 * 49)); };
    EXPECT_EQ(page.pixel(271, 479), qRgb(step(200, 16), step(100, 0), step(50, 255)));
    // A gradient ending inside the picture takes the target colour on its last row.
    QImage small = ground(10, 10);
    PixelBlend::blendGradient(small, 2, 2, 3, 4, kTargetBgr);
    EXPECT_EQ(small.pixel(5, 6), qRgb(16, 0, 255));  // columns and rows include x + w and y + h
    EXPECT_EQ(small.pixel(6, 6), kGround);
    EXPECT_EQ(small.pixel(5, 7), kGround);
}

TEST(LumiqPixelBlendTest, RoundedRectangleLeavesOutCornersBeyondTheRadius)
{
    QImage image = ground();
    PixelBlend::blendRoundedRect(image, 5, 5, 20, 20, 6, kTargetBgr, 128);
    EXPECT_EQ(image.pixel(15, 15), alphaBlend(kGround, 128));
    EXPECT_EQ(image.pixel(5, 5), kGround);    // corner, 8.5 from (11, 11)
    EXPECT_EQ(image.pixel(24, 24), kGround);  // bottom-right corner
    EXPECT_EQ(image.pixel(11, 5), alphaBlend(kGround, 128));
    EXPECT_EQ(image.pixel(25, 15), kGround);  // x + w is outside
    // Radius 0 fills the whole rectangle.
    QImage full = ground();
    PixelBlend::blendRoundedRect(full, 5, 5, 20, 10, 0, kTargetBgr, 255);
    EXPECT_EQ(changedPixels(full), 200);
}

TEST(LumiqPixelBlendTest, CircleAndHalfDiscs)
{
    QImage none = ground();
    PixelBlend::blendCircle(none, 20, 20, 0, kTargetBgr, 255);
    EXPECT_EQ(changedPixels(none), 0);

    QImage disc = ground();
    PixelBlend::blendCircle(disc, 20, 20, 5, kTargetBgr, 255);
    EXPECT_NE(disc.pixel(20, 20), kGround);
    EXPECT_NE(disc.pixel(15, 20), kGround);   // distance 5: inside
    EXPECT_EQ(disc.pixel(25, 20), kGround);   // column cx + r is not visited
    EXPECT_EQ(disc.pixel(16, 16), kGround);   // distance 5.66

    struct Half {
        int half;
        QPoint in;
        QPoint out;
    };
    for (const Half& h : {Half{0, {20, 20}, {20, 21}}, Half{1, {20, 20}, {19, 20}}, Half{2, {20, 20}, {20, 19}},
                          Half{3, {20, 20}, {21, 20}}, Half{7, {23, 23}, {30, 30}}}) {
        QImage image = ground();
        PixelBlend::blendHalfDisc(image, 20, 20, h.half, 5, kTargetBgr, 255);
        EXPECT_NE(image.pixel(h.in), kGround) << "half " << h.half;
        EXPECT_EQ(image.pixel(h.out), kGround) << "half " << h.half;
    }
}

TEST(LumiqPixelBlendTest, PixelsOutsideThePictureAreSkipped)
{
    QImage image = ground(10, 10);
    PixelBlend::blendRoundedRect(image, -5, -5, 30, 30, 0, kTargetBgr, 255);
    EXPECT_EQ(changedPixels(image), 100);
    QImage edge = ground(10, 10);
    PixelBlend::blendCircle(edge, 0, 0, 3, kTargetBgr, 255);
    EXPECT_NE(edge.pixel(0, 0), kGround);
    QImage empty;
    PixelBlend::blendGradient(empty, 0, 0, 5, 5, kTargetBgr);  // no picture: nothing to do
    EXPECT_TRUE(empty.isNull());
}

}  // namespace
