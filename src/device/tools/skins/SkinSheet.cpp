#include "SkinSheet.h"

#include <QStringList>

QImage SkinSheet::recolour(const QImage& master, QColor stroke, QColor fill)
{
    QImage out = master.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = row[x];
            const int level = qGray(pixel);  // 0 stroke ... 255 fill
            auto mix = [level](int strokePart, int fillPart) {
                return (strokePart * (255 - level) + fillPart * level + 127) / 255;
            };
            row[x] = qRgba(mix(stroke.red(), fill.red()), mix(stroke.green(), fill.green()),
                           mix(stroke.blue(), fill.blue()), qAlpha(pixel));
        }
    }
    return out;
}

std::optional<QColor> SkinSheet::parseColour(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok || parts[i].isEmpty() || values[i] < 0 || values[i] > 255)
            return std::nullopt;
    }
    return QColor(values[0], values[1], values[2]);
}
