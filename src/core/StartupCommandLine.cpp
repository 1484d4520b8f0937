#include "core/StartupCommandLine.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

#include <QFile>
#include <QFileInfo>

StartupProjectFile inspectStartupProject(const QString& path)
{
    StartupProjectFile result;
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        result.problem = translate("No se encuentra el archivo de proyecto \"%1\".").arg(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = translate("No se puede leer el archivo de proyecto \"%1\".").arg(path);
        return result;
    }
    const QByteArray head = file.read(2);
    if (head.size() < 2) {
        result.problem = translate("El archivo de proyecto \"%1\" está vacío o incompleto.").arg(path);
        return result;
    }
    result.usable = true;
    result.zipped = head == "PK";
    return result;
}

QString takeStartupProject(ProjectState& state, const QStringList& arguments)
{
    state.startupProjectGiven = false;
    state.startupProjectPath.clear();
    state.startupProjectZipped = false;
    if (arguments.isEmpty())
        return QString();

    const QString path = arguments.first();
    const StartupProjectFile file = inspectStartupProject(path);
    if (!file.usable)
        return file.problem + QLatin1Char('\n') + translate("El programa se inicia sin proyecto.");

    state.startupProjectGiven = true;
    state.startupProjectPath = path;
    state.startupProjectZipped = file.zipped;
    return QString();
}
