#include "core/StartupAdvice.h"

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
    bool whole = false;
    const int value = ini.value(key).toString().trimmed().toInt(&whole, 10);
    return whole ? value : 1;
}
