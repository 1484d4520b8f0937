/*
 * Owns the TCP socket to the device, a connect time-out timer and a timer that releases held-back
 * commands; received bytes go straight into the FrameAssembler, which the window drains through
 * takeFrame(). sessionOpen_ separates a failed attempt, reported as connectFailed(), from a broken
 * session, reported as readFailed() and disconnected(). forgetSession() empties the assembler and
 * the held queue on each connect attempt, connection, disconnection and close. Commands go out
 * through write() in the order send() received them, delayed ones queued behind earlier delays.
 */
#include "device/remotedesktop/RemoteDesktopClient.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

RemoteDesktopClient::RemoteDesktopClient(quint16 port, int connectTimeoutMs, QObject* parent)
    : QObject(parent),
      port_(port),
      connectTimeoutMs_(connectTimeoutMs),
      socket_(new QTcpSocket(this)),
      connectTimer_(new QTimer(this)),
      heldTimer_(new QTimer(this))
{
    // Frames are taken out of the socket as soon as they arrive; the socket
    // itself never holds more than one frame's worth.
    socket_->setReadBufferSize(FrameAssembler::kMaxFrameLength + FrameAssembler::kHeaderSize);
    // Both timers fire once: the connect timer per attempt, the held timer re-armed by
    // writeDueCommands() for the next command due.
    connectTimer_->setSingleShot(true);
    heldTimer_->setSingleShot(true);
    connect(socket_, &QTcpSocket::connected, this, &RemoteDesktopClient::onConnected);
    connect(socket_, &QTcpSocket::disconnected, this, &RemoteDesktopClient::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &RemoteDesktopClient::onError);
    connect(socket_, &QTcpSocket::readyRead, this, &RemoteDesktopClient::onReadyRead);
    connect(connectTimer_, &QTimer::timeout, this, &RemoteDesktopClient::onConnectTimeout);
    connect(heldTimer_, &QTimer::timeout, this, &RemoteDesktopClient::writeDueCommands);
}

RemoteDesktopClient::~RemoteDesktopClient()
{
    // No signal of a dying client reaches a window that may be dying too.
    socket_->disconnect(this);
    socket_->abort();
}

bool RemoteDesktopClient::connectToDevice(const QString& host)
{
    // Host lookup, connecting, connected and closing all count as busy here.
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        return false;
    // Frames and commands left over from an earlier session must not leak into the new one.
    forgetSession();
    connectTimer_->start(connectTimeoutMs_);
    socket_->connectToHost(host.trimmed(), port_);
    return true;
}

bool RemoteDesktopClient::isConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

bool RemoteDesktopClient::isConnecting() const
{
    return socket_->state() == QAbstractSocket::HostLookupState ||
           socket_->state() == QAbstractSocket::ConnectingState;
}

bool RemoteDesktopClient::disconnectFromDevice()
{
    connectTimer_->stop();
    forgetSession();
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        return true;
    // Measured before disconnectFromHost(), while the unsent bytes are still counted.
    const bool orderly = socket_->bytesToWrite() == 0;
    socket_->disconnectFromHost();
    // Closing waits for unsent bytes; a device that does not read them would keep
    // the connection half open, so it is cut instead.
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        socket_->abort();
    return orderly;
}

void RemoteDesktopClient::send(const QByteArray& command, int delayMs)
{
    if (!isConnected())
        return;
    // A zero-delay command still queues when anything is held, so it cannot overtake an earlier
    // delayed one.
    if (delayMs <= 0 && held_.empty()) {
        write(command);
        return;
    }
    // Negative delays are clamped because a negative QDeadlineTimer never expires; zero gives a
    // deadline already passed.
    QDeadlineTimer due(std::max(delayMs, 0));
    // Later commands never overtake a held one.
    if (!held_.empty() && held_.back().due > due)
        due = held_.back().due;
    held_.push_back(HeldCommand{command, due});
    // Due times never decrease along the queue, so the front's deadline is the earliest and the
    // timer only needs arming when idle.
    if (!heldTimer_->isActive())
        heldTimer_->start(int(held_.front().due.remainingTime()));
}

void RemoteDesktopClient::writeDueCommands()
{
    // All expired commands go out in queue order; a failed write emits sendFailed() but the rest
    // are still tried.
    while (!held_.empty() && held_.front().due.hasExpired()) {
        const QByteArray command = held_.front().command;
        held_.pop_front();
        write(command);
    }
    if (!held_.empty())
        heldTimer_->start(int(held_.front().due.remainingTime()));
}

void RemoteDesktopClient::write(const QByteArray& command)
{
    if (!isConnected())
        return;
    // A partial write counts as a failure; otherwise flush() hands the bytes to the network at
    // once.
    if (socket_->write(command) != command.size()) {
        emit sendFailed();
        return;
    }
    socket_->flush();
}

void RemoteDesktopClient::onConnected()
{
    connectTimer_->stop();
    // Low delay turns Nagle's algorithm off, so small touch commands are not held back to be
    // merged.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    forgetSession();
    sessionOpen_ = true;
    emit connected();
}

void RemoteDesktopClient::onDisconnected()
{
    forgetSession();
    // disconnected() follows only a connected(), so a failed attempt is reported by
    // connectFailed() alone.
    if (!sessionOpen_)
        return;
    sessionOpen_ = false;
    emit disconnected();
}

void RemoteDesktopClient::onError()
{
    if (!sessionOpen_) {
        if (!connectTimer_->isActive())
            return;  // an attempt already given up
        connectTimer_->stop();
        // The socket is aborted so the failed attempt leaves it unconnected and ready for
        // connectToDevice().
        socket_->abort();
        emit connectFailed(ConnectError::Other);
        return;
    }
    // An orderly close by the device arrives as disconnected() right after.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    emit readFailed(socket_->errorString());
    // If abort() also reports the disconnection, sessionOpen_ is already false the second time, so
    // disconnected() is emitted once.
    socket_->abort();
    onDisconnected();
}

void RemoteDesktopClient::onReadyRead()
{
    // readAll() empties the socket's buffer at each readyRead, so it stays below the read buffer
    // size set in the constructor.
    assembler_.append(socket_->readAll());
}

void RemoteDesktopClient::onConnectTimeout()
{
    // Guards against a late time-out once the attempt has ended.
    if (!isConnecting())
        return;
    socket_->abort();
    emit connectFailed(ConnectError::Timeout);
}

void RemoteDesktopClient::forgetSession()
{
    assembler_.clear();
    held_.clear();
    heldTimer_->stop();
}
