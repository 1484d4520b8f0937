#pragma once

#include "device/remotedesktop/FrameAssembler.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <deque>

class QTcpSocket;
class QTimer;

// The TCP connection to a remote-desktop device. Connecting never blocks: the
// outcome arrives as connected() or connectFailed(). Received bytes are cut into
// frames as they arrive (FrameAssembler); the window takes them one per tick.
// Commands are written in order, each flushed at once, with Nagle's algorithm
// off; a command may be held back a few milliseconds, and the ones sent after it
// wait behind it.
class RemoteDesktopClient : public QObject {
    Q_OBJECT
public:
    enum class ConnectError {
        AlreadyConnected,  // connected, or a connection is being made
        Timeout,           // not connected within the time-out
        Other,             // refused, unreachable, bad address, ...
    };

    static constexpr quint16 kDefaultPort = 9999;
    static constexpr int kDefaultConnectTimeoutMs = 5000;

    explicit RemoteDesktopClient(quint16 port = kDefaultPort, int connectTimeoutMs = kDefaultConnectTimeoutMs,
                                 QObject* parent = nullptr);
    ~RemoteDesktopClient() override;

    // Starts connecting to `host`. False (and nothing else happens) while connected
    // or connecting: the caller reports ConnectError::AlreadyConnected.
    bool connectToDevice(const QString& host);
    bool isConnected() const;
    bool isConnecting() const;

    // Closes the connection, or gives up a connection being made. What was received
    // and not yet taken, and commands still held back, are dropped. False when the
    // connection had to be cut with bytes of earlier commands still unsent.
    bool disconnectFromDevice();

    // The next frame event (FrameAssembler::tick).
    FrameEvent takeFrame() { return assembler_.tick(); }
    // Bytes received and not yet taken as frames.
    qint64 bufferedBytes() const { return assembler_.bufferedBytes(); }

    // Sends one command after `delayMs` (0: now, unless earlier commands still
    // wait). Dropped silently when not connected; a failed write emits sendFailed().
    void send(const QByteArray& command, int delayMs = 0);

    quint16 port() const { return port_; }

signals:
    void connected();
    void disconnected();
    void connectFailed(RemoteDesktopClient::ConnectError error);
    // The connection broke while reading (not an orderly close by the device).
    void readFailed(const QString& reason);
    void sendFailed();

private:
    struct HeldCommand {
        QByteArray command;
        QDeadlineTimer due;
    };

    void onConnected();
    void onDisconnected();
    void onError();
    void onReadyRead();
    void onConnectTimeout();
    void writeDueCommands();
    void write(const QByteArray& command);
    void forgetSession();

    quint16 port_;
    int connectTimeoutMs_;
    QTcpSocket* socket_;
    QTimer* connectTimer_;
    QTimer* heldTimer_;
    FrameAssembler assembler_;
    std::deque<HeldCommand> held_;
    bool sessionOpen_ = false;  // connected() was emitted and disconnected() not yet
};
