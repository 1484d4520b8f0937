#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// A loopback peer of the tests (tests/peers/*.py) as a child process: started
// with its arguments and one secret passed through the environment, it prints
// its port as the first line on stdout and ends when its stdin closes.
class PeerProcess {
public:
    PeerProcess() = default;
    ~PeerProcess() { stop(); }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Starts Debian's python3 with `arguments` and `secretName`=`secretValue` in
    // its environment; the port it listens on, or 0 with `error` set.
    quint16 start(const QStringList& arguments, const QString& secretName, const QString& secretValue,
                  QString* error);
    // Ends the peer (closing its stdin, then killing it if it lingers).
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};
