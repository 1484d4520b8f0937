#pragma once

#include "device/RemoteDesktopClient.h"
#include "device/RemoteDesktopPointer.h"
#include "device/RemoteDesktopSettings.h"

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

// The remote desktop of a Kabrix device: shows the device's screen as it sends
// it and turns presses, drags, releases and the four swipe arrows into touch
// commands. One instance lives from start-up to the end of the run; closing it
// neither disconnects nor stops the frame reader.
//
// Nothing waits on the network: connecting reports its outcome later, the frame
// reader (timer_read) takes at most one complete frame per tick from what has
// already arrived, and a release is sent after its short wait by a timer. Frames
// are decoded on a thread of their own, one at a time; the reader takes the next
// one once the picture of the last is shown. Its messages and status texts are
// English in both languages; only the static captions are translated. A message
// box is modal to this window, and one at a time is shown.
class TRemoteDesktopForm : public QDialog {
    Q_OBJECT
public:
    explicit TRemoteDesktopForm(ProjectState& state, QWidget* parent = nullptr);
    TRemoteDesktopForm(ProjectState& state, const RemoteDesktopSettings& settings, QWidget* parent = nullptr);

    // The text of the status line.
    QString statusText() const;
    // The size of the last frame shown (pictureWidth x pictureHeight); empty before the first.
    QSize pictureSize() const { return pointer_.pictureSize(); }
    const RemoteDesktopClient& client() const { return *client_kabrix; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildToolbar();
    QWidget* buildDesk();

    // Handlers of the controls and timers.
    void btn_connectClick();
    void btn_disconnectClick();
    void edit_ipKeyUp(int key);
    void client_kabrixConnected();
    void client_kabrixDisconnected();
    void client_kabrixConnectFailed(RemoteDesktopClient::ConnectError error);
    void client_kabrixReadFailed();
    void timer_readTimer();
    void timer_clear_dataTimer();
    void img_kabrixMouseDown(QPoint position);
    void img_kabrixMouseMove(QPoint position);
    void img_kabrixMouseUp(QPoint position);
    void img_kabrixMouseLeave();
    void btn_upClick();
    void btn_downClick();
    void btn_leftClick();
    void btn_rightClick();
    void FormResize();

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

    QWidget* panel_toolbar = nullptr;
    QLabel* lbl_title = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edit_ip = nullptr;
    QPushButton* btn_connect = nullptr;
    QPushButton* btn_disconnect = nullptr;
    QWidget* img_back = nullptr;
    DeviceFramePicture* img_center = nullptr;
    RemoteScreenView* img_kabrix = nullptr;
    PictureButton* img_up = nullptr;
    PictureButton* img_down = nullptr;
    PictureButton* img_left = nullptr;
    PictureButton* img_right = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* statusPanel_ = nullptr;
    RemoteDesktopClient* client_kabrix = nullptr;
    FrameDecodeTask* frameDecoder_ = nullptr;
    QTimer* timer_read = nullptr;
    QTimer* timer_clear_data = nullptr;
};
