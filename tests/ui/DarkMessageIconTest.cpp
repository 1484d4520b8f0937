// Message boxes show icons drawn for the dark style: their shapes carry the
// style's own clear colours, not the stock icons' dark outlines.
#include "ui/common/DarkProxyStyle.h"
#include "ui/common/DarkStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStyle>

namespace {

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8 && a.alpha() > 200;
}

TEST(DarkMessageIcons, EveryMessageBoxKindHasItsOwnSign)
{
    const QString before = QApplication::style()->name();  // the old style is deleted when replaced
    applyDarkStyle();
    struct Case {
        QMessageBox::Icon icon;
        QColor colour;
        QPoint sample;  // inside the shape, away from the sign
    } cases[] = {
        {QMessageBox::Warning, DarkProxyStyle::warningColour(), {16, 40}},
        {QMessageBox::Critical, DarkProxyStyle::criticalColour(), {8, 24}},
        {QMessageBox::Information, DarkProxyStyle::informationColour(), {8, 24}},
        {QMessageBox::Question, DarkProxyStyle::informationColour(), {8, 24}},
    };
    for (const Case& c : cases) {
        QMessageBox box(c.icon, QStringLiteral("QiVO KNX"), QStringLiteral("texto"));
        const QImage icon = box.iconPixmap().toImage();
        ASSERT_FALSE(icon.isNull());
        const QPoint at(c.sample.x() * icon.width() / 48, c.sample.y() * icon.height() / 48);
        EXPECT_TRUE(near(icon.pixelColor(at), c.colour))
            << int(c.icon) << " " << icon.pixelColor(at).name().toStdString();
    }
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
    QApplication::setStyle(before);
}

}  // namespace
