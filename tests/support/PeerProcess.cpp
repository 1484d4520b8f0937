/*
 * Launches a python3 peer script as a child process, hands it one secret through its environment,
 * and reads the port it listens on from the first line of its stdout. stop() ends the peer by
 * closing its stdin and only kills it if it does not exit.
 */
#include "support/PeerProcess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

// Debian's pyftpdlib sits in the system interpreter's packages.
QString pythonProgram()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

}  // namespace

quint16 PeerProcess::start(const QStringList& arguments, const QString& secretName, const QString& secretValue,
                           QString* error)
{
    // A peer that is still running is ended before the new one starts.
    stop();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(secretName, secretValue);
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(pythonProgram(), arguments);
    if (!m_process->waitForStarted(10000)) {
        *error = QStringLiteral("cannot start the server: ") + m_process->errorString();
        m_process.reset();
        return 0;
    }

    // The first line on stdout is the port.
    const QDeadlineTimer deadline(15000);
    // Waits until a whole line is there, the 15-second deadline passes or the process exits; the
    // wait is kept at 1 ms or more.
    while (!m_process->canReadLine() && !deadline.hasExpired() && m_process->state() == QProcess::Running)
        m_process->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    bool numberOk = false;
    // After a timeout or an early exit, the read gives an empty or partial line, so toInt() fails
    // and the error branch runs.
    const int port = QString::fromLatin1(m_process->readLine()).trimmed().toInt(&numberOk);
    if (!numberOk || port <= 0 || port > 65535) {
        *error = QStringLiteral("the server gave no port: ") + QString::fromLocal8Bit(m_process->readAllStandardError());
        stop();
        return 0;
    }
    return quint16(port);
}

void PeerProcess::stop()
{
    if (!m_process)
        return;
    m_process->closeWriteChannel();  // the server ends when its stdin closes
    // The peer gets 3 seconds to exit on its own, then it is killed and waited for another 3
    // seconds.
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    m_process.reset();
}
