#pragma once

#include <QString>

// The remote desktop's messages and status texts. They are English in both
// languages of the program and never pass through the translation table.
namespace RemoteDesktopTexts {

inline const QString kIdle = QStringLiteral("Log");
inline const QString kAlreadyConnected = QStringLiteral("An established connection already exists");
inline const QString kTimeoutMessage =
    QStringLiteral("Connection timeout have been reached, be sure the Ip is correct");
inline const QString kTimeoutStatus =
    QStringLiteral("Connection timeout have been reached, be sure the ip is correct");
inline const QString kUnexpectedMessage =
    QStringLiteral("Unexpected error when trying to connect, be sure the Ip is correct");
inline const QString kUnexpectedStatus =
    QStringLiteral("Unexpected error when trying to connect, be sure the ip is correct");
inline const QString kErrorReading = QStringLiteral("Error reading");
inline const QString kErrorDisconnecting = QStringLiteral("Error in disconnection");
inline const QString kNoConnection = QStringLiteral("There is no available connection");
inline const QString kNewImage = QStringLiteral("New image loaded");
inline const QString kBadFrame = QStringLiteral("Bad frame dropped");
inline const QString kBadFrameLength = QStringLiteral("Bad frame length, received data dropped");
inline const QString kMouseOut = QStringLiteral("Mouse out");

// "Mouse down: [x,y]", "Mouse move: [x,y]", "Mouse up: [x,y]".
inline QString mouseDown(int x, int y)
{
    return QStringLiteral("Mouse down: [%1,%2]").arg(x).arg(y);
}
inline QString mouseMove(int x, int y)
{
    return QStringLiteral("Mouse move: [%1,%2]").arg(x).arg(y);
}
inline QString mouseUp(int x, int y)
{
    return QStringLiteral("Mouse up: [%1,%2]").arg(x).arg(y);
}

}  // namespace RemoteDesktopTexts
