#include "core/StartupAdvice.h"

#include "core/TypedNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

QString findIgnoringCase(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

}  // namespace

int readShowAdviceOnStartup(const QString& appDir)
{
    const QString path = QDir(appDir).filePath(QStringLiteral("config.ini"));
    if (!QFileInfo::exists(path))
        return 1;
    QSettings ini(path, QSettings::IniFormat);
    const QString section = findIgnoringCase(ini.childGroups(), QStringLiteral("CtrlValues"));
    if (section.isEmpty())
        return 1;
    ini.beginGroup(section);
    const QString key = findIgnoringCase(ini.childKeys(), QStringLiteral("show_advice_on_startup"));
    if (key.isEmpty())
        return 1;
    return TypedNumber::wholeNumber(ini.value(key).toString()).value_or(1);
}

bool writeShowAdviceOnStartup(const QString& appDir, int value)
{
    const QString path = QDir(appDir).filePath(QStringLiteral("config.ini"));
    QSettings ini(path, QSettings::IniFormat);
    QString section = findIgnoringCase(ini.childGroups(), QStringLiteral("CtrlValues"));
    if (section.isEmpty())
        section = QStringLiteral("CtrlValues");
    ini.beginGroup(section);
    QString key = findIgnoringCase(ini.childKeys(), QStringLiteral("show_advice_on_startup"));
    if (key.isEmpty())
        key = QStringLiteral("show_advice_on_startup");
    ini.setValue(key, value);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}
