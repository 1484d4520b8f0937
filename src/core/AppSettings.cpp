#include "core/AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

// QSettings splits an unquoted value at commas; a setting is always one text.
QString textValue(const QSettings& ini, const char* key, const QString& fallback)
{
    const QVariant value = ini.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Accepts the usual spellings; anything else keeps the default rather than
// guessing what the installer meant.
bool boolValue(const QSettings& ini, const char* key, bool fallback)
{
    const QString text = textValue(ini, key, QString()).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes") ||
        text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no") ||
        text == QLatin1String("off"))
        return false;
    return fallback;
}

}  // namespace

AppSettings AppSettings::load(const QString& appDir)
{
    AppSettings settings;
    const QString path = QDir(appDir).filePath(fileName());
    if (!QFileInfo::exists(path))
        return settings;

    const QSettings ini(path, QSettings::IniFormat);
    settings.updateServer = textValue(ini, "updateServer", settings.updateServer);
    settings.connectivityProbe = textValue(ini, "connectivityProbe", settings.connectivityProbe);
    settings.geolocationHost = textValue(ini, "geolocationHost", settings.geolocationHost);
    settings.productPage = textValue(ini, "productPage", settings.productPage);
    settings.ftpUser = textValue(ini, "ftpUser", settings.ftpUser);
    settings.ftpPassword = textValue(ini, "ftpPassword", settings.ftpPassword);
    const QString signature = textValue(ini, "doorPhoneKernelSignature", settings.doorPhoneKernelSignature);
    if (!signature.trimmed().isEmpty())
        settings.doorPhoneKernelSignature = signature;
    settings.publisherKey = textValue(ini, "publisherKey", settings.publisherKey);
    settings.automaticUpdateCheck = boolValue(ini, "automaticUpdateCheck", settings.automaticUpdateCheck);
    return settings;
}
