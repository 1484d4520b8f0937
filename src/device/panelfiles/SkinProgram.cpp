/*
 * Runs an external program that draws a theme's three icon sheets into the transfer folder, and
 * checks what it did. render first checks that the program is executable, deletes any sheets of
 * the same number, and starts the process with a list of arguments. It then polls until the
 * process ends or the deadline passes, calling keepResponsive between polls. Success needs a
 * normal exit, exit code 0 and all three sheets on disk. sheetNames gives the names both for the
 * deletion and for the final check, and colourArgument turns the packed colours into arguments.
 */
#include "device/panelfiles/SkinProgram.h"

#include "core/AppPaths.h"
#include "i18n/Translation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QStringList SkinProgram::sheetNames(int n)
{
    const QString number = QString::number(n);
    return {QStringLiteral("iconos_t") + number + QStringLiteral(".png"),
            QStringLiteral("iconos_especiales_t") + number + QStringLiteral(".png"),
            QStringLiteral("iconos_especiales_knx_t") + number + QStringLiteral(".png")};
}

QString SkinProgram::colourArgument(int colour)
{
    // Bits above the low 24 are ignored. Example: 0x0000FF80 gives red 0x80, green 0xFF and blue
    // 0, so the result is "128:255:0".
    return QStringLiteral("%1:%2:%3").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg((colour >> 16) & 0xFF);
}

QString SkinProgram::programPath()
{
    return appDir() + QStringLiteral("/Ejecutables/skins");
}

bool SkinProgram::render(int n, const QString& transferFolder, int strokeColour, int fillColour, int timeoutMs,
                         const std::function<void()>& keepResponsive, QString* errorMessage)
{
    // The heading shows n - 3, the theme's index, so n = 4 is reported as theme 1. The lambda
    // returns false so every failure path can be written as return failWith(...).
    auto failWith = [&](const QString& reason) {
        if (errorMessage)
            *errorMessage = translate(QStringLiteral("El programa de apariencia ha fallado")) + QStringLiteral(" (") +
                            translate(QStringLiteral("tema")) + QLatin1Char(' ') + QString::number(n - 3) +
                            QStringLiteral("): ") + reason;
        return false;
    };

    const QString program = programPath();
    if (!QFileInfo(program).isExecutable())
        return failWith(translate(QStringLiteral("no se encuentra el programa")) + QStringLiteral(" \"") + program +
                        QLatin1Char('"'));

    // Sheets of an earlier transfer must not pass for this one's.
    const QDir folder(transferFolder);
    // Deleting the sheets first means the existence check at the end only passes for sheets this
    // run wrote. The result of remove is ignored, so sheets that are already absent cause no
    // failure.
    for (const QString& sheet : sheetNames(n))
        QFile::remove(folder.filePath(sheet));

    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QString::number(n), QDir::toNativeSeparators(transferFolder),
                            colourArgument(strokeColour), colourArgument(fillColour)});
    // The deadline below starts only once the process has started, so starting and running each
    // get up to timeoutMs.
    if (!process.waitForStarted(timeoutMs))
        return failWith(process.errorString());

    const QDeadlineTimer deadline(timeoutMs);
    // Waiting in 50 ms slices lets keepResponsive run between them. waitForFinished also returns
    // false once the process is no longer running, so the state check ends the loop then.
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (deadline.hasExpired()) {
            process.kill();
            // After the kill, this waits up to a second for the process to end before returning.
            process.waitForFinished(1000);
            return failWith(translate(QStringLiteral("no ha terminado a tiempo")));
        }
        if (keepResponsive)
            keepResponsive();
    }
    // A crash counts as a failure even if the exit code reads 0. The program's stderr text is
    // preferred to the bare exit code as the reason.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return failWith(said.isEmpty() ? translate(QStringLiteral("código de salida")) + QLatin1Char(' ') +
                                             QString::number(process.exitCode())
                                       : said);
    }
    for (const QString& sheet : sheetNames(n))
        if (!QFileInfo(folder.filePath(sheet)).isFile())
            return failWith(translate(QStringLiteral("no ha dejado")) + QStringLiteral(" \"") + sheet +
                            QLatin1Char('"'));
    return true;
}
