#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a separate program through the launcher measure_child (see
// programs/measure_child.cpp): its wall-clock time and peak memory, measured
// without the cost of this benchmark process around it.
struct MeasuredRun {
    double seconds = 0;
    long peakKib = 0;
    int exitCode = -1;
    QString error;  // empty when the program ran and ended with code 0

    bool ok() const { return error.isEmpty(); }

    // Runs `program` with `arguments` in `folder` (this process's folder when
    // empty) and `environment`.
    static MeasuredRun of(const QString& program, const QStringList& arguments, const QString& folder = {},
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        if (!folder.isEmpty())
            launcher.setWorkingDirectory(folder);
        launcher.start(QStringLiteral(QIVO_BENCH_PROGRAMS_DIR "/measure_child"), QStringList{program} + arguments);
        MeasuredRun run;
        if (!launcher.waitForFinished(600000) || launcher.exitCode() != 0) {
            run.error = QStringLiteral("measure_child failed: ") + QString::fromLocal8Bit(launcher.readAllStandardError());
            return run;
        }
        for (const QByteArray& line : launcher.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 2)
                continue;
            if (words[0] == "seconds")
                run.seconds = words[1].toDouble();
            else if (words[0] == "peak_kib")
                run.peakKib = words[1].toLong();
            else if (words[0] == "exit")
                run.exitCode = words[1].toInt();
        }
        if (run.exitCode != 0)
            run.error = QStringLiteral("%1 ended with code %2: %3")
                            .arg(program)
                            .arg(run.exitCode)
                            .arg(QString::fromLocal8Bit(launcher.readAllStandardError()));
        return run;
    }
};
