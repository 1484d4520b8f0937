#include "ui/device/RemoteDesktopWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/FrameDecodeTask.h"
#include "device/RemoteDesktopLayout.h"
#include "device/RemoteDesktopTexts.h"
#include "i18n/Translation.h"
#include "ui/common/DeferredIconEngine.h"
#include "ui/common/GuardedHandler.h"
#include "ui/device/DeviceFramePicture.h"
#include "ui/device/PictureButton.h"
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

// Object name of the boxes the window shows, so tests find them.
constexpr const char* kMessageName = "RemoteDesktopMessage";

constexpr int kClientWidth = 1184;
constexpr int kClientHeight = 822;
constexpr int kToolbarHeight = 86;
constexpr int kConnectionPanelWidth = 259;
constexpr int kStatusPanelWidth = 200;
// Border of the case picture around its 480 x 272 screen: left, top, right, bottom.
constexpr QMargins kFrameBorder(72, 68, 73, 68);

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A picture of the resource generator at 1x and 2x, read when first drawn.
QIcon resourceIcon(const QString& stem)
{
    return QIcon(new DeferredIconEngine([stem] {
        QIcon icon;
        icon.addFile(resourcePath(stem + QStringLiteral(".png")));
        icon.addFile(resourcePath(stem + QStringLiteral("@2x.png")));
        return icon;
    }));
}

}  // namespace

TRemoteDesktopForm::TRemoteDesktopForm(ProjectState& state, QWidget* parent)
    : TRemoteDesktopForm(state, RemoteDesktopSettings{}, parent)
{
}

TRemoteDesktopForm::TRemoteDesktopForm(ProjectState& state, const RemoteDesktopSettings& settings,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      settings_(settings)
{
    setObjectName(QStringLiteral("RemoteDesktopWindow"));
    setWindowTitle(translate(QStringLiteral("Escritorio remoto")));
    buildControls();
    resize(kClientWidth, kClientHeight);
}

void TRemoteDesktopForm::buildControls()
{
    client_kabrix =
        named(new RemoteDesktopClient(settings_.port, settings_.connectTimeoutMs, this), "client_kabrix");
    connect(client_kabrix, &RemoteDesktopClient::connected, this,
            guarded(this, [this] { client_kabrixConnected(); }));
    connect(client_kabrix, &RemoteDesktopClient::disconnected, this,
            guarded(this, [this] { client_kabrixDisconnected(); }));
    connect(client_kabrix, &RemoteDesktopClient::connectFailed, this,
            guarded(this,
                    [this](RemoteDesktopClient::ConnectError error) { client_kabrixConnectFailed(error); }));
    connect(client_kabrix, &RemoteDesktopClient::readFailed, this,
            guarded(this, [this] { client_kabrixReadFailed(); }));
    connect(client_kabrix, &RemoteDesktopClient::sendFailed, this,
            guarded(this, [this] { setStatus(RemoteDesktopTexts::kNoConnection); }));

    frameDecoder_ = new FrameDecodeTask(FrameDecoder(settings_.maxFrameSize), this);
    connect(frameDecoder_, &FrameDecodeTask::decoded, this,
            guarded(this, [this](const QImage& picture) { frameDecoded(picture); }));

    timer_read = named(new QTimer(this), "timer_read");
    timer_read->setInterval(settings_.readIntervalMs);
    connect(timer_read, &QTimer::timeout, this, guarded(this, [this] { timer_readTimer(); }));
    timer_clear_data = named(new QTimer(this), "timer_clear_data");
    timer_clear_data->setInterval(settings_.statusResetMs);
    connect(timer_clear_data, &QTimer::timeout, this, guarded(this, [this] { timer_clear_dataTimer(); }));

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    statusPanel_ = named(new QLabel(RemoteDesktopTexts::kIdle, StatusBar1), "StatusBar1Panel");
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    StatusBar1->addWidget(statusPanel_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildDesk(), 1);
    layout->addWidget(StatusBar1);
}

QWidget* TRemoteDesktopForm::buildToolbar()
{
    panel_toolbar = named(new QWidget(this), "panel_toolbar");
    panel_toolbar->setMinimumHeight(kToolbarHeight);

    lbl_title = named(new QLabel(translate(QStringLiteral("Escritorio remoto")), panel_toolbar), "lbl_title");
    QFont titleFont = lbl_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    lbl_title->setFont(titleFont);
    QPalette titlePalette = lbl_title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    lbl_title->setPalette(titlePalette);

    Panel1 = named(new QWidget(panel_toolbar), "Panel1");
    Panel1->setMinimumWidth(kConnectionPanelWidth);
    Label1 = named(new QLabel(translate(QStringLiteral("Ip a la que conectar")) + QLatin1Char(':'), Panel1),
                   "Label1");
    edit_ip = named(new QLineEdit(QStringLiteral("192.168.0.1"), Panel1), "edit_ip");
    Label1->setBuddy(edit_ip);
    edit_ip->installEventFilter(this);
    btn_connect = named(new QPushButton(translate(QStringLiteral("Conectar")), Panel1), "btn_connect");
    btn_disconnect =
        named(new QPushButton(translate(QStringLiteral("Desconectar")), Panel1), "btn_disconnect");
    // Enter in the address edit connects through its own handler, not through a default button.
    for (QPushButton* button : {btn_connect, btn_disconnect}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btn_connect, &QPushButton::clicked, this, guarded(this, [this] { btn_connectClick(); }));
    connect(btn_disconnect, &QPushButton::clicked, this, guarded(this, [this] { btn_disconnectClick(); }));

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(Label1, edit_ip);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btn_connect);
    buttons->addWidget(btn_disconnect);
    auto* connection = new QVBoxLayout(Panel1);
    connection->setContentsMargins(0, 0, 0, 0);
    connection->setSpacing(8);
    connection->addLayout(form);
    connection->addLayout(buttons);

    auto* row = new QHBoxLayout(panel_toolbar);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->addWidget(lbl_title, 1, Qt::AlignVCenter);
    row->addWidget(Panel1, 0, Qt::AlignVCenter);
    return panel_toolbar;
}

QWidget* TRemoteDesktopForm::buildDesk()
{
    img_back = named(new QWidget(this), "img_back");
    img_back->setBackgroundRole(QPalette::Base);
    img_back->setAutoFillBackground(true);
    img_back->setMinimumSize(RemoteDesktopLayout::kMinBack);
    img_back->installEventFilter(this);

    img_center = named(
        new DeviceFramePicture(resourcePath(QStringLiteral("remote_frame.png")),
                               resourcePath(QStringLiteral("remote_frame@2x.png")), kFrameBorder, img_back),
        "img_center");
    img_kabrix = named(new RemoteScreenView(img_back), "img_kabrix");
    img_kabrix->resize(RemoteDesktopLayout::kMinScreen);
    connect(img_kabrix, &RemoteScreenView::pressed, this,
            guarded(this, [this](QPoint position) { img_kabrixMouseDown(position); }));
    connect(img_kabrix, &RemoteScreenView::moved, this,
            guarded(this, [this](QPoint position) { img_kabrixMouseMove(position); }));
    connect(img_kabrix, &RemoteScreenView::released, this,
            guarded(this, [this](QPoint position) { img_kabrixMouseUp(position); }));
    connect(img_kabrix, &RemoteScreenView::left, this, guarded(this, [this] { img_kabrixMouseLeave(); }));

    const auto arrow = [this](const char* name, const char* stem, QSize size,
                              void (TRemoteDesktopForm::*click)()) {
        auto* button = named(new PictureButton(resourceIcon(QLatin1String(stem)), size, img_back), name);
        connect(button, &PictureButton::clicked, this, guarded(this, [this, click] { (this->*click)(); }));
        return button;
    };
    img_up = arrow("img_up", "remote_arrow_up", RemoteDesktopLayout::kVerticalButton,
                   &TRemoteDesktopForm::btn_upClick);
    img_down = arrow("img_down", "remote_arrow_down", RemoteDesktopLayout::kVerticalButton,
                     &TRemoteDesktopForm::btn_downClick);
    img_left = arrow("img_left", "remote_arrow_left", RemoteDesktopLayout::kHorizontalButton,
                     &TRemoteDesktopForm::btn_leftClick);
    img_right = arrow("img_right", "remote_arrow_right", RemoteDesktopLayout::kHorizontalButton,
                      &TRemoteDesktopForm::btn_rightClick);
    return img_back;
}

bool TRemoteDesktopForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == img_back && event->type() == QEvent::Resize) {
        runGuarded(this, [this] { FormResize(); });
    } else if (watched == edit_ip && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        runGuarded(this, [this, key] { edit_ipKeyUp(key); });
    }
    return QDialog::eventFilter(watched, event);
}

QString TRemoteDesktopForm::statusText() const
{
    return statusPanel_->text();
}

// --- connection ---------------------------------------------------------------

void TRemoteDesktopForm::btn_connectClick()
{
    // The attempt runs in the background; the cursor says so until it ends. Its
    // outcome may arrive before connectToDevice returns (a malformed address).
    setCursor(Qt::BusyCursor);
    if (!client_kabrix->connectToDevice(edit_ip->text())) {
        unsetCursor();
        showWindowMessage(RemoteDesktopTexts::kAlreadyConnected, RemoteDesktopTexts::kAlreadyConnected);
    }
}

void TRemoteDesktopForm::edit_ipKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btn_connectClick();
}

void TRemoteDesktopForm::btn_disconnectClick()
{
    unsetCursor();
    if (!client_kabrix->disconnectFromDevice())
        showWindowMessage(RemoteDesktopTexts::kErrorDisconnecting);
    clearPicture();
}

void TRemoteDesktopForm::client_kabrixConnected()
{
    unsetCursor();
    timer_read->start();
}

void TRemoteDesktopForm::client_kabrixDisconnected()
{
    clearPicture();
}

void TRemoteDesktopForm::clearPicture()
{
    // A frame of the closed connection still being decoded must not show up afterwards.
    frameDecoder_->drop();
    img_kabrix->clearPicture();
    pointer_.clearPicture();
}

void TRemoteDesktopForm::client_kabrixConnectFailed(RemoteDesktopClient::ConnectError error)
{
    unsetCursor();
    if (error == RemoteDesktopClient::ConnectError::Timeout)
        showWindowMessage(RemoteDesktopTexts::kTimeoutMessage, RemoteDesktopTexts::kTimeoutStatus);
    else
        showWindowMessage(RemoteDesktopTexts::kUnexpectedMessage, RemoteDesktopTexts::kUnexpectedStatus);
}

void TRemoteDesktopForm::client_kabrixReadFailed()
{
    timer_read->stop();
    showWindowMessage(RemoteDesktopTexts::kErrorReading);
}

// --- frames -------------------------------------------------------------------

void TRemoteDesktopForm::timer_readTimer()
{
    // One frame at a time: the next waits until the last one's picture is shown.
    if (frameDecoder_->isBusy())
        return;
    FrameEvent event = client_kabrix->takeFrame();
    if (event.kind == FrameEvent::Kind::Frame)
        frameDecoder_->start(event.data);
    else if (event.kind == FrameEvent::Kind::BadLength)
        showPassingStatus(RemoteDesktopTexts::kBadFrameLength);
}

void TRemoteDesktopForm::frameDecoded(const QImage& picture)
{
    if (picture.isNull()) {
        // Dropped once; the next frame is read at the next tick.
        showPassingStatus(RemoteDesktopTexts::kBadFrame);
        return;
    }
    const QSize before = img_kabrix->picture().size();
    img_kabrix->setPicture(picture);
    pointer_.setPicture(picture.size());
    if (RemoteDesktopLayout::needsLayout(before, picture.size()))
        FormResize();
    showPassingStatus(RemoteDesktopTexts::kNewImage);
}

void TRemoteDesktopForm::FormResize()
{
    const QSize picture = img_kabrix->picture().size();
    const QSize minimum = RemoteDesktopLayout::minimumBack(picture);
    if (img_back->minimumSize() != minimum)
        img_back->setMinimumSize(minimum);
    const RemoteDesktopLayout layout = RemoteDesktopLayout::compute(img_back->rect(), picture);
    img_kabrix->setGeometry(layout.screen);
    img_center->setGeometry(layout.frame);
    img_up->setGeometry(layout.up);
    img_down->setGeometry(layout.down);
    img_left->setGeometry(layout.left);
    img_right->setGeometry(layout.right);
}

// --- pointer and swipes --------------------------------------------------------

void TRemoteDesktopForm::img_kabrixMouseDown(QPoint position)
{
    perform(pointer_.press(position));
}

void TRemoteDesktopForm::img_kabrixMouseMove(QPoint position)
{
    perform(pointer_.move(position));
}

void TRemoteDesktopForm::img_kabrixMouseUp(QPoint position)
{
    perform(pointer_.release(position));
}

void TRemoteDesktopForm::img_kabrixMouseLeave()
{
    perform(pointer_.leave());
}

void TRemoteDesktopForm::btn_upClick()
{
    swipe(SwipeDirection::Up);
}

void TRemoteDesktopForm::btn_downClick()
{
    swipe(SwipeDirection::Down);
}

void TRemoteDesktopForm::btn_leftClick()
{
    swipe(SwipeDirection::Left);
}

void TRemoteDesktopForm::btn_rightClick()
{
    swipe(SwipeDirection::Right);
}

void TRemoteDesktopForm::swipe(SwipeDirection direction)
{
    perform(pointer_.swipe(direction));
}

void TRemoteDesktopForm::perform(const std::optional<TouchStep>& step)
{
    if (!step)
        return;
    for (const QByteArray& command : step->commands)
        client_kabrix->send(command, step->delayed ? settings_.releaseDelayMs : 0);
    showPassingStatus(step->status);
}

// --- status line ----------------------------------------------------------------

void TRemoteDesktopForm::showPassingStatus(const QString& text)
{
    setStatus(text);
    timer_clear_data->stop();
    timer_clear_data->start();
}

void TRemoteDesktopForm::setStatus(const QString& text)
{
    statusPanel_->setText(text);
}

void TRemoteDesktopForm::timer_clear_dataTimer()
{
    timer_clear_data->stop();
    setStatus(RemoteDesktopTexts::kIdle);
}

void TRemoteDesktopForm::showWindowMessage(const QString& message, const QString& status)
{
    // Modal to this window, the box stays in front of it and keeps a second
    // Connect from stacking another box behind it; one still open gives way.
    if (messageBox_)
        messageBox_->done(QMessageBox::Ok);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("QiVO KNX"), message, QMessageBox::Ok, this);
    box->setObjectName(QLatin1String(kMessageName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    messageBox_ = box;
    if (!status.isEmpty())
        connect(box, &QMessageBox::finished, this, [this, status] { setStatus(status); });
    box->open();
}
