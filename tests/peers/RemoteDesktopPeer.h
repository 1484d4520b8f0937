#pragma once

// The device's side of a remote-desktop connection on the loopback: accepts one
// connection at a time (the newest), sends frames and raw bytes, and records
// what arrives.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <utility>

class RemoteDesktopPeer : public QObject {
public:
    RemoteDesktopPeer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket_ = socket;
                QObject::connect(socket, &QTcpSocket::readyRead, this,
                                 [this, socket] { received_ += socket->readAll(); });
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    bool connected() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }
    int connections() const { return int(server_.findChildren<QTcpSocket*>().size()); }

    void sendRaw(const QByteArray& bytes)
    {
        socket_->write(bytes);
        socket_->flush();
    }
    void sendFrame(const QByteArray& picture) { sendRaw(framed(picture)); }
    void close() { socket_->disconnectFromHost(); }

    // A picture file behind its length prefix, as the device sends it.
    static QByteArray framed(const QByteArray& picture)
    {
        QByteArray prefix(4, '\0');
        qToLittleEndian(quint32(picture.size()), prefix.data());
        return prefix + picture;
    }

    QByteArray takeReceived() { return std::exchange(received_, QByteArray()); }
    const QByteArray& received() const { return received_; }

private:
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
    QByteArray received_;
};
