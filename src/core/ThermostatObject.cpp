#include "core/ThermostatObject.h"

#include "core/AppPaths.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"

#include <QHash>
#include <QMutex>

namespace {

struct ModeButton {
    int index;
    const char* label;
    const char* iconName;
    int icon;
};

constexpr ModeButton kModeButtons[] = {
    {6, "Modo frío", "button_1_3_off", 77},
    {7, "Modo calor", "button_1_4_off", 78},
    {8, "Modo mixto", "button_1_5_off", 79},
};

// The stock mode bitmap at `path`, read from disk once per program run: every new
// thermostat carries the same three. A picture that could not be read is tried
// again next time.
QImage stockModeBitmap(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, QImage> loaded;
    const QMutexLocker lock(&mutex);
    auto found = loaded.constFind(path);
    if (found != loaded.constEnd())
        return *found;
    QImage picture = PictureLoader::load(path);
    if (!picture.isNull())
        loaded.insert(path, picture);
    return picture;
}

}  // namespace

ThermostatObject::ThermostatObject()
    : Buttons(kButtonCount), Buttons_Interno(kButtonCount)
{
    objectTypeCode = KindThermostat;
    for (const ModeButton& mode : kModeButtons) {
        ThermostatButton& b = Buttons_Interno[mode.index];
        b.Exist = true;
        b.Label = translate(QString::fromUtf8(mode.label));
        b.IconName = QString::fromLatin1(mode.iconName);
        b.Icon = mode.icon;
        b.button = stockModeBitmap(stockIconPath(b.IconName));
    }
}

std::unique_ptr<ThermostatObject> ThermostatObject::makeStatusBarThermostat()
{
    auto thermostat = std::make_unique<ThermostatObject>();
    thermostat->Interno = true;
    thermostat->Left = -1;
    thermostat->Top = -1;
    return thermostat;
}
