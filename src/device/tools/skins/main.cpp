// skins <theme number> <transfer folder> <stroke r:g:b> <fill r:g:b>
//
// Writes the theme's three icon sheets, "iconos_t<n>.png",
// "iconos_especiales_t<n>.png" and "iconos_especiales_knx_t<n>.png", into the
// transfer folder, recoloured from the master sheets in the application
// folder's "Resources" (this program lives in its "Ejecutables"). Exit code 0
// when all three were written; otherwise 1 (bad command line) or 2 (a master
// could not be read or a sheet not written), with the reason on stderr.
#include "SkinSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

int failure(int code, const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return failure(1, QStringLiteral("usage: skins <theme number> <transfer folder> <stroke r:g:b> <fill r:g:b>"));

    bool numberOk = false;
    const int n = args[1].toInt(&numberOk);
    if (!numberOk || n < 0)
        return failure(1, QStringLiteral("invalid theme number: ") + args[1]);
    const QDir folder(args[2]);
    if (args[2].isEmpty() || !QFileInfo(args[2]).isDir())
        return failure(1, QStringLiteral("no such folder: ") + args[2]);
    const std::optional<QColor> stroke = SkinSheet::parseColour(args[3]);
    const std::optional<QColor> fill = SkinSheet::parseColour(args[4]);
    if (!stroke || !fill)
        return failure(1, QStringLiteral("invalid colour: ") + (stroke ? args[4] : args[3]));

    const QDir resources(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    for (const SkinSheet::Kind& kind : SkinSheet::kKinds) {
        const QString masterPath = resources.absoluteFilePath(QString::fromLatin1(kind.master));
        const QImage master(masterPath);
        if (master.isNull())
            return failure(2, QStringLiteral("cannot read the master sheet ") + masterPath);
        const QString sheetPath = folder.filePath(QString::fromLatin1(kind.prefix) + QString::number(n) +
                                                  QStringLiteral(".png"));
        QSaveFile file(sheetPath);
        if (!file.open(QIODevice::WriteOnly) || !SkinSheet::recolour(master, *stroke, *fill).save(&file, "PNG") ||
            !file.commit())
            return failure(2, QStringLiteral("cannot write ") + sheetPath + QStringLiteral(": ") + file.errorString());
    }
    return 0;
}
