// The remote-desktop window end to end against a device played by a loopback
// TCP server (RemoteDesktopPeer): it sends real PNG and JPEG frames (split, joined,
// broken) and records every byte the window sends back.
#include "ui/device/RemoteDesktopWindow.h"

#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "device/remotedesktop/RemoteDesktopTexts.h"
#include "i18n/LanguagePlan.h"
#include "peers/RemoteDesktopPeer.h"
#include "support/FindControl.h"
#include "support/GrabForLook.h"
#include "support/ScopedLanguage.h"
#include "ui/common/DarkStyle.h"
#include "ui/common/LanguageApplier.h"
#include "ui/device/PictureButton.h"
#include "ui/device/RemoteDesktopWindowNames.h"
#include "ui/device/RemoteScreenView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

using namespace RemoteDesktopWindowNames;

QByteArray encoded(QSize size, QColor colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A mark in the top left corner tells a picture shown from one left blank.
    for (int y = 0; y < std::min(20, size.height()); ++y)
        for (int x = 0; x < std::min(20, size.width()); ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A real 8 x 8 PNG whose header claims `side` x `side` pixels.
QByteArray hugePngHeader(quint32 side)
{
    QByteArray png = encoded(QSize(8, 8), Qt::red, "PNG");
    // The IHDR chunk follows the 8-byte signature: length, type, width, height, ..., CRC.
    constexpr int kType = 12;
    constexpr int kCrc = kType + 4 + 13;
    qToBigEndian(side, png.data() + kType + 4);
    qToBigEndian(side, png.data() + kType + 8);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + kType), 4 + 13));
    qToBigEndian(crc, png.data() + kCrc);
    return png;
}

std::string str(const QString& text)
{
    return text.toStdString();
}

std::vector<QMessageBox*> openBoxes()
{
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(kMessage) && widget->isVisible())
            boxes.push_back(qobject_cast<QMessageBox*>(widget));
    return boxes;
}

QMessageBox* openBox()
{
    const std::vector<QMessageBox*> boxes = openBoxes();
    return boxes.empty() ? nullptr : boxes.front();
}

// The text of the box the window shows, after closing it; empty when none came.
QString closeBox()
{
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = openBox()) != nullptr; }, 10000))
        return {};
    const QString text = box->text();
    box->done(QMessageBox::Ok);
    QApplication::processEvents();
    return text;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class RemoteDesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(peer.port()); }

    void TearDown() override
    {
        window.reset();
        while (QMessageBox* box = openBox())
            delete box;
    }

    void open(quint16 port, int connectTimeoutMs = 5000)
    {
        RemoteDesktopSettings settings;
        settings.port = port;
        settings.connectTimeoutMs = connectTimeoutMs;
        settings.statusResetMs = 300;
        window = std::make_unique<RemoteDesktopWindow>(state, settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        screen = window->findChild<RemoteScreenView*>(kScreen);
        ASSERT_TRUE(screen);
    }

    template <class Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(window.get(), name);
    }

    void connectWithEnter(const QString& host = QStringLiteral("127.0.0.1"))
    {
        auto* edit = control<QLineEdit>(kAddressEdit);
        edit->setText(host);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void connectToPeer()
    {
        connectWithEnter();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return peer.connected() && window->client().isConnected(); }, 5000));
    }

    // Sends a frame and waits until the window shows a picture of `size`.
    void showFrame(QSize size, QColor colour = Qt::darkCyan, const char* format = "PNG")
    {
        peer.sendFrame(encoded(size, colour, format));
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->picture().size() == size; }, 5000));
    }

    bool waitForStatus(const QString& text, int timeoutMs = 5000) const
    {
        return QTest::qWaitFor([&] { return window->statusText() == text; }, timeoutMs);
    }

    bool waitForReceived(const QByteArray& bytes) const
    {
        return QTest::qWaitFor([&] { return peer.received() == bytes; }, 5000);
    }

    ProjectState state;
    RemoteDesktopPeer peer;
    std::unique_ptr<RemoteDesktopWindow> window;
    RemoteScreenView* screen = nullptr;
};

TEST_F(RemoteDesktopWindowTest, HasEveryControlAndOpensAtItsSize)
{
    for (const char* name : {kToolbar, kTitle, kConnectionPanel, kAddressCaption, kAddressEdit,
                             kConnectButton, kDisconnectButton, kDesk, kDeviceFrame, kScreen, kSwipeUpButton,
                             kSwipeDownButton, kSwipeLeftButton, kSwipeRightButton, kStatusBar})
        EXPECT_TRUE(control(name)) << name;
    for (const char* name : {kFrameReadTimer, kStatusResetTimer, kClient})
        EXPECT_TRUE(window->findChild<QObject*>(QLatin1String(name))) << name;
    for (const QString& name : languagePlanControls(QStringLiteral("RemoteDesktopForm"))) {
        if (name != QLatin1String("(title)")) {
            EXPECT_TRUE(window->findChild<QWidget*>(name)) << name.toStdString();
        }
    }

    EXPECT_EQ(window->size(), QSize(1184, 822));
    EXPECT_EQ(control<QLineEdit>(kAddressEdit)->text(), "192.168.0.1");
    EXPECT_EQ(str(window->statusText()), "Log");
    EXPECT_EQ(screen->size(), QSize(480, 272));
    EXPECT_EQ(control(kSwipeUpButton)->size(), QSize(85, 50));
    EXPECT_EQ(control(kSwipeLeftButton)->size(), QSize(50, 85));
    EXPECT_EQ(control(kSwipeUpButton)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_GE(control(kDesk)->width(), 795);
    EXPECT_GE(control(kDesk)->height(), 545);
}

TEST_F(RemoteDesktopWindowTest, ShowsFramesAndSendsPointerAndSwipeCommands)
{
    // Before the first frame the pointer and the arrows send nothing.
    connectToPeer();
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
    QTest::mouseClick(control(kSwipeUpButton), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(peer.received(), "");

    // A PNG frame split across writes.
    const QByteArray first = RemoteDesktopPeer::framed(encoded(QSize(480, 272), Qt::darkGreen, "PNG"));
    peer.sendRaw(first.left(6));
    QTest::qWait(30);
    peer.sendRaw(first.mid(6, 500));
    QTest::qWait(30);
    peer.sendRaw(first.mid(506));
    ASSERT_TRUE(waitForStatus("New image loaded"));
    EXPECT_EQ(screen->picture().size(), QSize(480, 272));
    EXPECT_EQ(screen->picture().pixel(5, 5), qRgb(255, 255, 255));

    sendMouse(screen, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    EXPECT_EQ(str(window->statusText()), "Mouse down: [100,50]");
    sendMouse(screen, QEvent::MouseMove, QPoint(105, 55), Qt::LeftButton);
    EXPECT_EQ(str(window->statusText()), "Mouse move: [105,55]");
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(110, 60), Qt::NoButton);
    EXPECT_EQ(str(window->statusText()), "Mouse up: [110,60]");
    EXPECT_TRUE(waitForReceived("0:100:50:1:105:55:2:110:60:")) << peer.received().toStdString();
    peer.takeReceived();

    // A press right after a release waits behind it.
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(1, 2), Qt::LeftButton);
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(3, 4), Qt::NoButton);
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton);
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(7, 8), Qt::NoButton);
    EXPECT_TRUE(waitForReceived("0:1:2:2:3:4:0:5:6:2:7:8:")) << peer.received().toStdString();
    peer.takeReceived();

    // Leaving while pressed releases at 0,0; the later release sends nothing.
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(200, 100), Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(screen, &leave);
    EXPECT_EQ(str(window->statusText()), "Mouse out");
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(200, 100), Qt::NoButton);
    QTest::qWait(150);
    EXPECT_EQ(peer.takeReceived(), "0:200:100:2:0:0:");

    // Moving without a button held sends nothing; dragging out of the picture leaves it.
    sendMouse(screen, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton);
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(30, 40), Qt::LeftButton);
    sendMouse(screen, QEvent::MouseMove, QPoint(-5, 40), Qt::LeftButton);
    EXPECT_TRUE(waitForReceived("0:30:40:2:0:0:")) << peer.received().toStdString();
    peer.takeReceived();

    const struct {
        const char* arrow;
        const char* commands;
        const char* status;
    } swipes[] = {
        {kSwipeUpButton, "0:240:271:1:240:112:1:240:111:2:240:112:", "Slide up"},
        {kSwipeDownButton, "0:240:1:1:240:161:1:240:162:2:240:161:", "Slide down"},
        {kSwipeLeftButton, "0:240:136:1:440:136:1:441:136:2:440:136:", "Slide to left"},
        {kSwipeRightButton, "0:240:136:1:40:136:1:39:136:2:40:136:", "Slide to right"},
    };
    for (const auto& swipe : swipes) {
        QTest::mouseClick(control(swipe.arrow), Qt::LeftButton);
        EXPECT_EQ(str(window->statusText()), swipe.status);
        EXPECT_TRUE(waitForReceived(swipe.commands)) << swipe.arrow << ": " << peer.received().toStdString();
        peer.takeReceived();
    }

    // A smaller JPEG picture is stretched, and points are sent in its own pixels.
    showFrame(QSize(320, 240), Qt::darkBlue, "JPEG");
    EXPECT_EQ(screen->size(), QSize(480, 272));
    sendMouse(screen, QEvent::MouseButtonPress, QPoint(479, 271), Qt::LeftButton);
    EXPECT_EQ(str(window->statusText()), "Mouse down: [319,239]");
    sendMouse(screen, QEvent::MouseButtonRelease, QPoint(240, 136), Qt::NoButton);
    EXPECT_TRUE(waitForReceived("0:319:239:2:160:120:")) << peer.received().toStdString();
}

TEST_F(RemoteDesktopWindowTest, LayoutFollowsTheFrameSize)
{
    connectToPeer();
    showFrame(QSize(800, 480));
    EXPECT_EQ(screen->size(), QSize(800, 480));
    auto* back = control(kDesk);
    for (const char* part :
         {kScreen, kDeviceFrame, kSwipeUpButton, kSwipeDownButton, kSwipeLeftButton, kSwipeRightButton})
        EXPECT_TRUE(back->rect().contains(control(part)->geometry())) << part;
    EXPECT_EQ(control(kDeviceFrame)->size(), QSize(945, 616));

    // A frame of the same size leaves the layout alone (the case moved aside stays).
    auto* frame = control(kDeviceFrame);
    frame->move(0, 0);
    peer.sendFrame(encoded(QSize(800, 480), Qt::red, "PNG"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qRed(screen->picture().pixel(100, 100)) > 200; }, 5000));
    EXPECT_EQ(frame->pos(), QPoint(0, 0));

    showFrame(QSize(320, 240));
    EXPECT_EQ(screen->size(), QSize(480, 272));
    EXPECT_EQ(control(kDeviceFrame)->size(), QSize(625, 408));
    EXPECT_NE(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(screen->geometry().center(), control(kDeviceFrame)->geometry().center());
}

TEST_F(RemoteDesktopWindowTest, BadFramesAreDroppedOnceAndReadingGoesOn)
{
    connectToPeer();
    showFrame(QSize(480, 272), Qt::darkGreen);

    // Two frames in one write are shown on two ticks: the second one stays.
    peer.sendRaw(RemoteDesktopPeer::framed(encoded(QSize(480, 272), Qt::red, "PNG")) +
                 RemoteDesktopPeer::framed(encoded(QSize(480, 272), Qt::blue, "JPEG")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qBlue(screen->picture().pixel(100, 100)) > 200; }, 5000));

    // A length out of range: what came with it is dropped and the line says so.
    peer.sendRaw(QByteArray::fromHex("ffffffff") + QByteArray(64, 'z'));
    EXPECT_TRUE(waitForStatus(RemoteDesktopTexts::kBadFrameLength));
    showFrame(QSize(400, 240), Qt::darkRed);

    // A frame that is no picture, and ones declaring more pixels than any device
    // screen has: each dropped once.
    for (const QByteArray& bad : {QByteArray(3000, '\x42'), hugePngHeader(20000), hugePngHeader(4096)}) {
        peer.sendFrame(bad);
        EXPECT_TRUE(waitForStatus(RemoteDesktopTexts::kBadFrame));
        QTest::qWait(50);
        EXPECT_EQ(screen->picture().size(), QSize(400, 240));
        EXPECT_FALSE(openBox());
        showFrame(QSize(480, 272), Qt::darkYellow, "JPEG");
        showFrame(QSize(400, 240), Qt::darkRed);
    }
    EXPECT_TRUE(window->client().isConnected());
}

TEST_F(RemoteDesktopWindowTest, StrayBytesAndSplitPrefixesBothLeadToTheNextFrame)
{
    connectToPeer();
    showFrame(QSize(480, 272), Qt::darkGreen);
    const QColor colours[] = {Qt::red, Qt::blue, Qt::darkYellow};
    for (int stray : {1, 2, 3}) {
        SCOPED_TRACE(stray);
        peer.sendRaw(QByteArray(stray, '\x05'));
        QTest::qWait(200);  // many ticks of the reader pass meanwhile
        const QColor colour = colours[stray - 1];
        peer.sendFrame(encoded(QSize(480, 272), colour, "PNG"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QColor(screen->picture().pixel(100, 100)) == colour; }, 5000));
    }

    // A length prefix in pieces 60 ms apart, alone and behind stray bytes that
    // are split too: the reader ticks several times between the pieces.
    const struct {
        const char* name;
        QByteArray stray;
        std::vector<int> cuts;  // offsets in the stray bytes and the frame that follows them
        QColor colour;
    } cases[] = {
        {"prefix 1+3", {}, {1}, Qt::darkMagenta},
        {"prefix 3+1", {}, {3}, Qt::cyan},
        {"prefix 1+1+1+1", {}, {1, 2, 3}, Qt::darkRed},
        {"2 stray bytes split, then the prefix split 2+2", QByteArray("\x05\xff", 2), {1, 4}, Qt::magenta},
        {"3 stray zero bytes, then the prefix split 1+3", QByteArray(3, '\0'), {3, 4}, Qt::darkBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.stray + RemoteDesktopPeer::framed(encoded(QSize(480, 272), c.colour, "PNG"));
        int from = 0;
        for (int cut : c.cuts) {
            peer.sendRaw(bytes.mid(from, cut - from));
            QTest::qWait(60);
            from = cut;
        }
        peer.sendRaw(bytes.mid(from));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QColor(screen->picture().pixel(100, 100)) == c.colour; }, 5000));
        EXPECT_EQ(screen->picture().pixel(5, 5), qRgb(255, 255, 255));
    }
    EXPECT_TRUE(window->client().isConnected());
}

TEST_F(RemoteDesktopWindowTest, FramesAreDecodedOffTheWindowsThreadAndFloodsOfLargeOnesRefused)
{
    // A flood of small frames each declaring 4096 x 4096 pixels: none is decoded
    // at all, the window's thread decodes nothing, and the next real frame shows.
    connectToPeer();
    const quint64 decodedHere = PictureLoader::decodedOnThisThread();
    showFrame(QSize(480, 272), Qt::darkGreen);
    QByteArray flood;
    for (int i = 0; i < 20; ++i)
        flood += RemoteDesktopPeer::framed(hugePngHeader(4096));
    peer.sendRaw(flood + RemoteDesktopPeer::framed(encoded(QSize(800, 480), Qt::blue, "JPEG")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->picture().size() == QSize(800, 480); }, 5000));
    EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere);
    EXPECT_TRUE(window->client().isConnected());
}

TEST_F(RemoteDesktopWindowTest, SecondConnectAndDisconnections)
{
    connectToPeer();
    // The box is modal to the window, so it stays in front of it; a second
    // Connect that reaches the window all the same leaves one box, not two.
    connectWithEnter();
    ASSERT_TRUE(QTest::qWaitFor([] { return openBox() != nullptr; }, 5000));
    EXPECT_EQ(openBox()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), openBox());
    connectWithEnter();
    QApplication::processEvents();
    EXPECT_EQ(openBoxes().size(), 1u);
    EXPECT_EQ(str(closeBox()), "An established connection already exists");
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_EQ(str(window->statusText()), "An established connection already exists");
    EXPECT_EQ(peer.connections(), 1);

    // The device closing clears the picture; a partial frame does not survive.
    showFrame(QSize(480, 272));
    peer.sendRaw(RemoteDesktopPeer::framed(encoded(QSize(480, 272), Qt::red, "PNG")).left(300));
    QTest::qWait(50);
    peer.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->picture().isNull(); }, 5000));
    EXPECT_FALSE(window->client().isConnected());

    // Reconnecting starts clean: the next connection's first frame shows.
    connectToPeer();
    showFrame(QSize(400, 240), Qt::darkMagenta);

    // The button disconnects and clears the picture.
    QTest::mouseClick(control(kDisconnectButton), Qt::LeftButton);
    EXPECT_TRUE(screen->picture().isNull());
    EXPECT_FALSE(window->client().isConnected());
    EXPECT_FALSE(openBox());
}

TEST_F(RemoteDesktopWindowTest, StatusReturnsToLogAfterTheLastPassingText)
{
    // The test window's status time is 300 ms instead of 3 s.
    connectToPeer();
    showFrame(QSize(480, 272));
    EXPECT_EQ(str(window->statusText()), "New image loaded");
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(control(kSwipeLeftButton), Qt::LeftButton);
    EXPECT_EQ(str(window->statusText()), "Slide to left");
    // The click restarted the count: 200 ms on, the text is still there.
    QTest::qWait(200);
    if (clock.elapsed() < 250) {
        EXPECT_EQ(str(window->statusText()), "Slide to left");
    }
    EXPECT_TRUE(waitForStatus("Log", 3000));
    EXPECT_GE(clock.elapsed(), 250);  // timers may fire a few percent early
}

TEST_F(RemoteDesktopWindowTest, RefusedConnectionSaysUnexpectedError)
{
    quint16 freePort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        freePort = probe.serverPort();
    }
    open(freePort);
    control<QLineEdit>(kAddressEdit)->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(control(kConnectButton), Qt::LeftButton);
    EXPECT_EQ(str(closeBox()), "Unexpected error when trying to connect, be sure the Ip is correct");
    EXPECT_EQ(str(window->statusText()),
              "Unexpected error when trying to connect, be sure the ip is correct");
    EXPECT_FALSE(window->client().isConnected());
    // A connect error stays in the status line: it does not pass like the pointer's texts.
    QTest::qWait(600);
    EXPECT_EQ(str(window->statusText()),
              "Unexpected error when trying to connect, be sure the ip is correct");

    // So does an address that is no address; the busy cursor does not outlive the attempt.
    for (const char* address : {"", "300.1.2.3.4", "no host name"}) {
        control<QLineEdit>(kAddressEdit)->setText(QString::fromUtf8(address));
        QTest::mouseClick(control(kConnectButton), Qt::LeftButton);
        EXPECT_EQ(str(closeBox()), "Unexpected error when trying to connect, be sure the Ip is correct")
            << address;
        EXPECT_NE(window->cursor().shape(), Qt::BusyCursor) << address;
    }
}

TEST_F(RemoteDesktopWindowTest, UnansweredConnectionTimesOutWithoutBlockingTheWindow)
{
    // A device whose accept queue is full: one connection waits, never accepted,
    // and further attempts get no answer at all.
    QTcpServer full;
    full.setListenBacklogSize(0);
    ASSERT_TRUE(full.listen(QHostAddress::LocalHost, 0));
    full.pauseAccepting();
    QTcpSocket waiting;
    waiting.connectToHost(QHostAddress::LocalHost, full.serverPort());
    ASSERT_TRUE(waiting.waitForConnected(2000));

    constexpr int kTimeoutMs = 1000;
    open(full.serverPort(), kTimeoutMs);
    control<QLineEdit>(kAddressEdit)->setText(QStringLiteral("127.0.0.1"));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(control(kConnectButton), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), kTimeoutMs / 2);  // the click returns at once

    // Meanwhile the window answers: the address can be edited.
    QTest::qWait(kTimeoutMs / 3);
    auto* edit = control<QLineEdit>(kAddressEdit);
    QTest::keyClicks(edit, "9");
    EXPECT_TRUE(edit->text().endsWith('9'));
    EXPECT_FALSE(window->client().isConnected());
    EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
    // A second connect while the first is pending is refused.
    QTest::mouseClick(control(kConnectButton), Qt::LeftButton);
    EXPECT_EQ(str(closeBox()), "An established connection already exists");

    EXPECT_EQ(str(closeBox()), "Connection timeout have been reached, be sure the Ip is correct");
    EXPECT_GE(clock.elapsed(), kTimeoutMs - 50);
    EXPECT_EQ(str(window->statusText()), "Connection timeout have been reached, be sure the ip is correct");
    EXPECT_FALSE(window->client().isConnected());
    EXPECT_NE(window->cursor().shape(), Qt::BusyCursor);
}

TEST_F(RemoteDesktopWindowTest, CaptionsFitInBothLanguages)
{
    window->setPalette(darkPalette());  // as the program shows it
    connectToPeer();
    showFrame(QSize(480, 272));
    for (auto language : {ScopedLanguage::Spanish, ScopedLanguage::English}) {
        ScopedLanguage scoped(language);
        LanguageContext context;
        context.language = language;
        applyLanguage({window.get()}, context);
        QApplication::processEvents();

        const bool english = language == ScopedLanguage::English;
        EXPECT_EQ(str(window->windowTitle()), english ? "Remote Desktop" : "Escritorio remoto");
        EXPECT_EQ(str(control<QLabel>(kAddressCaption)->text()),
                  english ? "IP to connect to:" : "Ip a la que conectar:");

        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString();
            }
        }
        for (QPushButton* button : window->findChildren<QPushButton*>())
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
        const QRect inside = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                EXPECT_TRUE(inside.contains(QRect(child->mapTo(window.get(), QPoint()), child->size())))
                    << child->objectName().toStdString();
            }
        }

        saveGrabForLook(window.get(), QLatin1String(english ? "remote_desktop_en.png" : "remote_desktop_es.png"));
    }
}

}  // namespace
