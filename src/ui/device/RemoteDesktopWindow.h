// The remote desktop window: shows a Kabrix device's screen and works it by touch.

#pragma once

#include "device/remotedesktop/RemoteDesktopClient.h"
#include "device/remotedesktop/RemoteDesktopPointer.h"
#include "device/remotedesktop/RemoteDesktopSettings.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class DeviceFramePicture;
class FrameDecodeTask;
class QMessageBox;
class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class RemoteScreenView;
struct ProjectState;
struct TouchStep;

// Shows the device's screen as it sends it and turns presses, drags, releases
// and the four swipe arrows into touch commands. One instance lives from
// its first opening to the end of the run; closing it neither disconnects nor stops the
// frame reader.
//
// Nothing waits on the network: connecting reports its outcome later, the frame
// reader (frameReadTimer_) takes at most one complete frame per tick from what has
// already arrived, and a release is sent after its short wait by a timer. Frames
// are decoded on a thread of their own, one at a time; the reader takes the next
// one once the picture of the last is shown. Its messages and status texts are
// English in both languages; only the static captions are translated. A message
// box is modal to this window, and one at a time is shown.
class RemoteDesktopWindow : public QDialog {
    Q_OBJECT
public:
    explicit RemoteDesktopWindow(ProjectState& state, QWidget* parent = nullptr);
    RemoteDesktopWindow(ProjectState& state, const RemoteDesktopSettings& settings,
                        QWidget* parent = nullptr);

    // The text of the status line.
    QString statusText() const;
    // The size of the last frame shown (pictureWidth x pictureHeight); empty before the first.
    QSize pictureSize() const { return pointer_.pictureSize(); }
    const RemoteDesktopClient& client() const { return *client_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildToolbar();
    QWidget* buildDesk();

    // Handlers of the controls and timers.
    void connectToAddress();
    void closeConnection();
    void addressKeyReleased(int key);
    void deviceConnected();
    void deviceDisconnected();
    void connectionFailed(RemoteDesktopClient::ConnectError error);
    void frameReadFailed();
    void readNextFrame();
    void resetStatus();
    void screenPressed(QPoint position);
    void screenMoved(QPoint position);
    void screenReleased(QPoint position);
    void pointerLeftScreen();
    void swipeUp();
    void swipeDown();
    void swipeLeft();
    void swipeRight();
    void layOutDesk();

    void frameDecoded(const QImage& picture);
    // Forgets the picture shown and a frame still being decoded.
    void clearPicture();
    void perform(const std::optional<TouchStep>& step);
    void swipe(SwipeDirection direction);
    // A status text of the pointer, the swipes or the frames: "Log" returns after a while.
    void showPassingStatus(const QString& text);
    void setStatus(const QString& text);
    // A message box modal to this window, replacing one still open; the event
    // loop goes on. `status`, when given, goes to the status line once it is closed.
    void showWindowMessage(const QString& message, const QString& status = QString());

    ProjectState& state_;
    RemoteDesktopSettings settings_;
    RemoteDesktopPointer pointer_;
    QPointer<QMessageBox> messageBox_;

    QWidget* toolbar_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QWidget* connectionPanel_ = nullptr;
    QLabel* addressCaption_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QPushButton* connectButton_ = nullptr;
    QPushButton* disconnectButton_ = nullptr;
    QWidget* desk_ = nullptr;
    DeviceFramePicture* deviceFrame_ = nullptr;
    RemoteScreenView* screen_ = nullptr;
    PictureButton* swipeUpButton_ = nullptr;
    PictureButton* swipeDownButton_ = nullptr;
    PictureButton* swipeLeftButton_ = nullptr;
    PictureButton* swipeRightButton_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    RemoteDesktopClient* client_ = nullptr;
    FrameDecodeTask* frameDecoder_ = nullptr;
    QTimer* frameReadTimer_ = nullptr;
    QTimer* statusResetTimer_ = nullptr;
};
