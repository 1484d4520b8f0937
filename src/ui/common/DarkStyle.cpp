/*
 * Builds the program's dark palette from six base colours and installs it, with a proxy over the
 * Fusion style, as the application's look. Shade roles are derived from the slate and deep
 * charcoal, and the disabled group dims only the text roles and the highlight. applyDarkStyle sets
 * the style before the palette and changes nothing when Fusion cannot be created.
 */
#include "ui/common/DarkStyle.h"

#include "ui/common/DarkProxyStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// Returns a new palette on each call and leaves the application untouched.
QPalette darkPalette()
{
    const QColor charcoal(0x2B, 0x2E, 0x33);
    const QColor deepCharcoal(0x1F, 0x21, 0x25);
    const QColor slate(0x3A, 0x40, 0x48);
    const QColor text(0xDC, 0xDE, 0xE1);
    const QColor dimText(0x80, 0x84, 0x8A);
    const QColor highlight(0x4A, 0x6F, 0x96);

    QPalette palette;
    palette.setColor(QPalette::Window, charcoal);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, deepCharcoal);
    palette.setColor(QPalette::AlternateBase, charcoal);
    palette.setColor(QPalette::ToolTipBase, slate);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, slate);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    // Light and Midlight are slate brightened to 130 % and 115 %, Mid is slate darkened, Dark is
    // the deep charcoal darkened.
    palette.setColor(QPalette::Light, slate.lighter(130));
    palette.setColor(QPalette::Midlight, slate.lighter(115));
    palette.setColor(QPalette::Mid, slate.darker(120));
    palette.setColor(QPalette::Dark, deepCharcoal.darker(120));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, highlight.lighter(150));
    // A setColor without a group sets the role in every group, so these later calls override only
    // the disabled group.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, slate);
    return palette;
}

void applyDarkStyle()
{
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // Returning here also skips the palette, so the look stays wholly the platform's.
    if (!fusion)
        return;
    // Message boxes take their icons from the style: the proxy draws them for the dark ground.
    QApplication::setStyle(new DarkProxyStyle(fusion));
    QApplication::setPalette(darkPalette());
}
