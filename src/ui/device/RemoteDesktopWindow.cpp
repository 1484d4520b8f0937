/*
 * Builds the remote desktop dialog: a toolbar with the address and connect buttons, a desk holding
 * the device's case picture, its screen view and four swipe arrows, and a status line. The
 * client's signals, the two timers and the screen's pointer signals each reach one private handler
 * through a guarded lambda. Once connected, the read timer pulls at most one frame per tick from
 * the client and hands it to the decode task, but only while that task is idle. The decoded
 * picture goes to the screen view and the pointer model, and the desk is laid out again when the
 * picture's size calls for it. Presses, drags and swipes become touch steps of pointer_, whose
 * commands go out through the client, and the status they leave falls back to idle when the reset
 * timer fires.
 */
#include "ui/device/RemoteDesktopWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/remotedesktop/FrameDecodeTask.h"
#include "device/remotedesktop/RemoteDesktopLayout.h"
#include "device/remotedesktop/RemoteDesktopTexts.h"
#include "i18n/Translation.h"
#include "ui/common/DeferredIconEngine.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/common/WindowMessageBox.h"
#include "ui/device/DeviceFramePicture.h"
#include "ui/device/PictureButton.h"
#include "ui/device/RemoteDesktopWindowNames.h"
#include "ui/device/RemoteScreenView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace RemoteDesktopWindowNames;

// The dialog's starting client size, applied by the constructor; the desk's own minimum comes from
// RemoteDesktopLayout.
constexpr int kClientWidth = 1184;
constexpr int kClientHeight = 822;
// Minimum sizes that keep the toolbar, the address form and the status text from collapsing when
// the window shrinks.
constexpr int kToolbarHeight = 86;
constexpr int kConnectionPanelWidth = 259;
constexpr int kStatusPanelWidth = 200;
// Border of the case picture around its 480 x 272 screen: left, top, right, bottom.
constexpr QMargins kFrameBorder(72, 68, 73, 68);

// A picture of the resource generator at 1x and 2x, read when first drawn.
QIcon resourceIcon(const QString& stem)
{
    // stem is captured by value, so the lambda stays valid after this function returns; the 1x and
    // @2x files go into one icon so it holds both resolutions.
    return QIcon(new DeferredIconEngine([stem] {
        QIcon icon;
        icon.addFile(resourcePath(stem + QStringLiteral(".png")));
        icon.addFile(resourcePath(stem + QStringLiteral("@2x.png")));
        return icon;
    }));
}

}  // namespace

// Delegates with default-constructed RemoteDesktopSettings, so port, timeouts, intervals and the
// frame size limit all take their defaults.
RemoteDesktopWindow::RemoteDesktopWindow(ProjectState& state, QWidget* parent)
    : RemoteDesktopWindow(state, RemoteDesktopSettings{}, parent)
{
}

RemoteDesktopWindow::RemoteDesktopWindow(ProjectState& state, const RemoteDesktopSettings& settings,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      settings_(settings)
{
    // The tests find the window by this objectName.
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate(QStringLiteral("Escritorio remoto")));
    buildControls();
    resize(kClientWidth, kClientHeight);
}

void RemoteDesktopWindow::buildControls()
{
    // The client is a child of this window and lives as long as it does. A send failure only
    // changes the status line, while a read failure also stops the reader and shows a box.
    client_ = named(new RemoteDesktopClient(settings_.port, settings_.connectTimeoutMs, this), kClient);
    connect(client_, &RemoteDesktopClient::connected, this, guarded(this, [this] { deviceConnected(); }));
    connect(client_, &RemoteDesktopClient::disconnected, this,
            guarded(this, [this] { deviceDisconnected(); }));
    connect(client_, &RemoteDesktopClient::connectFailed, this,
            guarded(this, [this](RemoteDesktopClient::ConnectError error) { connectionFailed(error); }));
    connect(client_, &RemoteDesktopClient::readFailed, this, guarded(this, [this] { frameReadFailed(); }));
    connect(client_, &RemoteDesktopClient::sendFailed, this,
            guarded(this, [this] { setStatus(RemoteDesktopTexts::kNoConnection); }));

    // The decoder is built with settings_.maxFrameSize; its decoded signal can carry a null image,
    // which frameDecoded reports as a bad frame instead of showing it.
    frameDecoder_ = new FrameDecodeTask(FrameDecoder(settings_.maxFrameSize), this);
    connect(frameDecoder_, &FrameDecodeTask::decoded, this,
            guarded(this, [this](const QImage& picture) { frameDecoded(picture); }));

    frameReadTimer_ = named(new QTimer(this), kFrameReadTimer);
    // Created stopped: only deviceConnected starts it and only frameReadFailed stops it; each tick
    // calls readNextFrame.
    frameReadTimer_->setInterval(settings_.readIntervalMs);
    connect(frameReadTimer_, &QTimer::timeout, this, guarded(this, [this] { readNextFrame(); }));
    statusResetTimer_ = named(new QTimer(this), kStatusResetTimer);
    // Started by every passing status and stopped by resetStatus when it fires, so it works as a
    // one-shot countdown back to the idle text.
    statusResetTimer_->setInterval(settings_.statusResetMs);
    connect(statusResetTimer_, &QTimer::timeout, this, guarded(this, [this] { resetStatus(); }));

    statusBar_ = named(new QStatusBar(this), kStatusBar);
    statusPanel_ = named(new QLabel(RemoteDesktopTexts::kIdle, statusBar_), kStatusPanel);
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    // Stretch 1 gives the status panel the bar's spare width; the panel starts with the idle text.
    statusBar_->addWidget(statusPanel_, 1);

    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so toolbar, desk and status bar meet the window's edges; the desk's
    // stretch of 1 takes all the extra height.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildDesk(), 1);
    layout->addWidget(statusBar_);
}

QWidget* RemoteDesktopWindow::buildToolbar()
{
    toolbar_ = named(new QWidget(this), kToolbar);
    toolbar_->setMinimumHeight(kToolbarHeight);

    titleLabel_ = named(new QLabel(translate(QStringLiteral("Escritorio remoto")), toolbar_), kTitle);
    QFont titleFont = titleLabel_->font();
    // The title is drawn at twice the default point size, in white.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleLabel_->setFont(titleFont);
    QPalette titlePalette = titleLabel_->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    titleLabel_->setPalette(titlePalette);

    connectionPanel_ = named(new QWidget(toolbar_), kConnectionPanel);
    connectionPanel_->setMinimumWidth(kConnectionPanelWidth);
    addressCaption_ = named(
        new QLabel(translate(QStringLiteral("Ip a la que conectar")) + QLatin1Char(':'), connectionPanel_),
        kAddressCaption);
    // The edit starts with a default address; the filter installed on it catches key releases so
    // Return connects.
    addressEdit_ = named(new QLineEdit(QStringLiteral("192.168.0.1"), connectionPanel_), kAddressEdit);
    addressCaption_->setBuddy(addressEdit_);
    addressEdit_->installEventFilter(this);
    connectButton_ =
        named(new QPushButton(translate(QStringLiteral("Conectar")), connectionPanel_), kConnectButton);
    disconnectButton_ =
        named(new QPushButton(translate(QStringLiteral("Desconectar")), connectionPanel_), kDisconnectButton);
    // Enter in the address edit connects through its own handler, not through a default button.
    for (QPushButton* button : {connectButton_, disconnectButton_}) {
        // autoDefault must be off as well: in a QDialog a focused push button with autoDefault on
        // becomes the default and would take Enter itself.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(connectButton_, &QPushButton::clicked, this, guarded(this, [this] { connectToAddress(); }));
    connect(disconnectButton_, &QPushButton::clicked, this, guarded(this, [this] { closeConnection(); }));

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(addressCaption_, addressEdit_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(connectButton_);
    buttons->addWidget(disconnectButton_);
    auto* connection = new QVBoxLayout(connectionPanel_);
    connection->setContentsMargins(0, 0, 0, 0);
    connection->setSpacing(8);
    connection->addLayout(form);
    connection->addLayout(buttons);

    auto* row = new QHBoxLayout(toolbar_);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    // The title takes the free width; the connection panel stays at the right at its minimum
    // width.
    row->addWidget(titleLabel_, 1, Qt::AlignVCenter);
    row->addWidget(connectionPanel_, 0, Qt::AlignVCenter);
    return toolbar_;
}

QWidget* RemoteDesktopWindow::buildDesk()
{
    desk_ = named(new QWidget(this), kDesk);
    desk_->setBackgroundRole(QPalette::Base);
    desk_->setAutoFillBackground(true);
    // Until the first frame the desk keeps the layout's fixed minimum; layOutDesk later replaces
    // it with the minimum for the picture's size.
    desk_->setMinimumSize(RemoteDesktopLayout::kMinBack);
    // The filter on the desk lays out its children again on every resize.
    desk_->installEventFilter(this);

    deviceFrame_ = named(
        new DeviceFramePicture(resourcePath(QStringLiteral("remote_frame.png")),
                               resourcePath(QStringLiteral("remote_frame@2x.png")), kFrameBorder, desk_),
        kDeviceFrame);
    // A starting size only; layOutDesk gives the screen its real geometry.
    screen_ = named(new RemoteScreenView(desk_), kScreen);
    screen_->resize(RemoteDesktopLayout::kMinScreen);
    connect(screen_, &RemoteScreenView::pressed, this,
            guarded(this, [this](QPoint position) { screenPressed(position); }));
    connect(screen_, &RemoteScreenView::moved, this,
            guarded(this, [this](QPoint position) { screenMoved(position); }));
    connect(screen_, &RemoteScreenView::released, this,
            guarded(this, [this](QPoint position) { screenReleased(position); }));
    connect(screen_, &RemoteScreenView::left, this, guarded(this, [this] { pointerLeftScreen(); }));

    // Makes one swipe arrow: a PictureButton on the desk, named for the tests, whose click calls
    // the given member function through a pointer to member. Vertical and horizontal arrows have
    // different sizes.
    const auto arrow = [this](const char* name, const char* stem, QSize size,
                              void (RemoteDesktopWindow::*click)()) {
        auto* button = named(new PictureButton(resourceIcon(QLatin1String(stem)), size, desk_), name);
        connect(button, &PictureButton::clicked, this, guarded(this, [this, click] { (this->*click)(); }));
        return button;
    };
    swipeUpButton_ = arrow(kSwipeUpButton, "remote_arrow_up", RemoteDesktopLayout::kVerticalButton,
                           &RemoteDesktopWindow::swipeUp);
    swipeDownButton_ = arrow(kSwipeDownButton, "remote_arrow_down", RemoteDesktopLayout::kVerticalButton,
                             &RemoteDesktopWindow::swipeDown);
    swipeLeftButton_ = arrow(kSwipeLeftButton, "remote_arrow_left", RemoteDesktopLayout::kHorizontalButton,
                             &RemoteDesktopWindow::swipeLeft);
    swipeRightButton_ = arrow(kSwipeRightButton, "remote_arrow_right", RemoteDesktopLayout::kHorizontalButton,
                              &RemoteDesktopWindow::swipeRight);
    return desk_;
}

bool RemoteDesktopWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Neither branch stops the event: it goes on to QDialog::eventFilter, whose result is
    // returned.
    if (watched == desk_ && event->type() == QEvent::Resize) {
        runGuarded(this, [this] { layOutDesk(); });
    } else if (watched == addressEdit_ && event->type() == QEvent::KeyRelease) {
        // The key is read now and captured by value, since the event object is only valid during
        // this call.
        const int key = static_cast<QKeyEvent*>(event)->key();
        runGuarded(this, [this, key] { addressKeyReleased(key); });
    }
    return QDialog::eventFilter(watched, event);
}

QString RemoteDesktopWindow::statusText() const
{
    return statusPanel_->text();
}

// --- connection ---------------------------------------------------------------

void RemoteDesktopWindow::connectToAddress()
{
    // The attempt runs in the background; the cursor says so until it ends. Its
    // outcome may arrive before connectToDevice returns (a malformed address).
    setCursor(Qt::BusyCursor);
    // A false return means the client refused to start an attempt, reported as already connected;
    // the busy cursor is dropped at once because no outcome signal will follow.
    if (!client_->connectToDevice(addressEdit_->text())) {
        unsetCursor();
        showWindowMessage(RemoteDesktopTexts::kAlreadyConnected, RemoteDesktopTexts::kAlreadyConnected);
    }
}

void RemoteDesktopWindow::addressKeyReleased(int key)
{
    // Both the main Return key and the keypad Enter connect; other keys are ignored.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        connectToAddress();
}

void RemoteDesktopWindow::closeConnection()
{
    // Also drops the busy cursor of an attempt still running; the picture is cleared whether or
    // not the disconnect succeeded.
    unsetCursor();
    if (!client_->disconnectFromDevice())
        showWindowMessage(RemoteDesktopTexts::kErrorDisconnecting);
    clearPicture();
}

void RemoteDesktopWindow::deviceConnected()
{
    unsetCursor();
    // The reader starts only here; a disconnect clears the picture but leaves the timer running.
    frameReadTimer_->start();
}

void RemoteDesktopWindow::deviceDisconnected()
{
    clearPicture();
}

void RemoteDesktopWindow::clearPicture()
{
    // A frame of the closed connection still being decoded must not show up afterwards.
    frameDecoder_->drop();
    screen_->clearPicture();
    pointer_.clearPicture();
}

void RemoteDesktopWindow::connectionFailed(RemoteDesktopClient::ConnectError error)
{
    unsetCursor();
    // A timeout and every other connect error get different messages, and each leaves its own
    // status text once its box is closed.
    if (error == RemoteDesktopClient::ConnectError::Timeout)
        showWindowMessage(RemoteDesktopTexts::kTimeoutMessage, RemoteDesktopTexts::kTimeoutStatus);
    else
        showWindowMessage(RemoteDesktopTexts::kUnexpectedMessage, RemoteDesktopTexts::kUnexpectedStatus);
}

void RemoteDesktopWindow::frameReadFailed()
{
    // Reading stops after a read failure; only the next successful connection starts the timer
    // again.
    frameReadTimer_->stop();
    showWindowMessage(RemoteDesktopTexts::kErrorReading);
}

// --- frames -------------------------------------------------------------------

void RemoteDesktopWindow::readNextFrame()
{
    // One frame at a time: the next waits until the last one's picture is shown.
    if (frameDecoder_->isBusy())
        return;
    // Kinds other than Frame and BadLength are ignored, and the reader tries again at the next
    // tick.
    FrameEvent event = client_->takeFrame();
    if (event.kind == FrameEvent::Kind::Frame)
        frameDecoder_->start(event.data);
    else if (event.kind == FrameEvent::Kind::BadLength)
        showPassingStatus(RemoteDesktopTexts::kBadFrameLength);
}

void RemoteDesktopWindow::frameDecoded(const QImage& picture)
{
    if (picture.isNull()) {
        // Dropped once; the next frame is read at the next tick.
        showPassingStatus(RemoteDesktopTexts::kBadFrame);
        return;
    }
    // The old size is taken before the new picture replaces it, so needsLayout can compare the two
    // and the desk is laid out only when it answers yes.
    const QSize before = screen_->picture().size();
    screen_->setPicture(picture);
    pointer_.setPicture(picture.size());
    if (RemoteDesktopLayout::needsLayout(before, picture.size()))
        layOutDesk();
    showPassingStatus(RemoteDesktopTexts::kNewImage);
}

void RemoteDesktopWindow::layOutDesk()
{
    const QSize picture = screen_->picture().size();
    // The desk's minimum follows the picture's size; it is set only when it changes, so an
    // unchanged size causes no extra geometry update.
    const QSize minimum = RemoteDesktopLayout::minimumBack(picture);
    if (desk_->minimumSize() != minimum)
        desk_->setMinimumSize(minimum);
    // Places the screen, the case and the arrows inside the desk's current rectangle for this
    // picture size.
    const RemoteDesktopLayout layout = RemoteDesktopLayout::compute(desk_->rect(), picture);
    screen_->setGeometry(layout.screen);
    deviceFrame_->setGeometry(layout.frame);
    swipeUpButton_->setGeometry(layout.up);
    swipeDownButton_->setGeometry(layout.down);
    swipeLeftButton_->setGeometry(layout.left);
    swipeRightButton_->setGeometry(layout.right);
}

// --- pointer and swipes --------------------------------------------------------

void RemoteDesktopWindow::screenPressed(QPoint position)
{
    perform(pointer_.press(position));
}

void RemoteDesktopWindow::screenMoved(QPoint position)
{
    perform(pointer_.move(position));
}

void RemoteDesktopWindow::screenReleased(QPoint position)
{
    perform(pointer_.release(position));
}

void RemoteDesktopWindow::pointerLeftScreen()
{
    perform(pointer_.leave());
}

void RemoteDesktopWindow::swipeUp()
{
    swipe(SwipeDirection::Up);
}

void RemoteDesktopWindow::swipeDown()
{
    swipe(SwipeDirection::Down);
}

void RemoteDesktopWindow::swipeLeft()
{
    swipe(SwipeDirection::Left);
}

void RemoteDesktopWindow::swipeRight()
{
    swipe(SwipeDirection::Right);
}

void RemoteDesktopWindow::swipe(SwipeDirection direction)
{
    perform(pointer_.swipe(direction));
}

void RemoteDesktopWindow::perform(const std::optional<TouchStep>& step)
{
    // No step means the pointer event produced nothing to send, and the status line is left as it
    // is.
    if (!step)
        return;
    // Each command of the step is sent in order; those of a delayed step are held for
    // settings_.releaseDelayMs, the others go at once.
    for (const QByteArray& command : step->commands)
        client_->send(command, step->delayed ? settings_.releaseDelayMs : 0);
    showPassingStatus(step->status);
}

// --- status line ----------------------------------------------------------------

void RemoteDesktopWindow::showPassingStatus(const QString& text)
{
    setStatus(text);
    // Stopping before starting restarts the countdown: with a statusResetMs of 2000, statuses at 0
    // and 1500 ms bring the idle text back at 3500 ms.
    statusResetTimer_->stop();
    statusResetTimer_->start();
}

void RemoteDesktopWindow::setStatus(const QString& text)
{
    statusPanel_->setText(text);
}

void RemoteDesktopWindow::resetStatus()
{
    // A QTimer repeats unless stopped, so stopping here makes it fire once per passing status.
    statusResetTimer_->stop();
    setStatus(RemoteDesktopTexts::kIdle);
}

void RemoteDesktopWindow::showWindowMessage(const QString& message, const QString& status)
{
    // Modal to this window, the box stays in front of it and keeps a second
    // Connect from stacking another box behind it; one still open gives way.
    if (messageBox_)
        messageBox_->done(QMessageBox::Ok);
    // The box is shown without blocking the event loop; messageBox_ is a QPointer, so it turns
    // null if the box is destroyed.
    QMessageBox* box = WindowMessageBox::open(this, QMessageBox::Warning, message, kMessage);
    messageBox_ = box;
    // An empty status leaves the status line alone. done(Ok) on a replaced box emits its finished
    // signal, so that box's status is still set before the new box's.
    if (!status.isEmpty())
        connect(box, &QMessageBox::finished, this, [this, status] { setStatus(status); });
}
