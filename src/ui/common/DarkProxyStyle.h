#pragma once

#include <QProxyStyle>

// The Fusion style with message-box icons drawn for the dark palette: solid
// shapes in clear colours with a light sign, readable on the charcoal ground
// where the stock icons' dark outlines vanish.
class DarkProxyStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit DarkProxyStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The colours of the shapes, for tests.
    static QColor warningColour() { return QColor(0xE8, 0xA3, 0x3D); }
    static QColor criticalColour() { return QColor(0xD9, 0x4F, 0x4F); }
    static QColor informationColour() { return QColor(0x4F, 0x8F, 0xD9); }
};
