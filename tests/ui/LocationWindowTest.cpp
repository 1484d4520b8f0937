// The location window against a location service on the loopback: a good
// answer stores the place and marks the project; every other answer, an error
// or a time-out changes nothing and the window says why, staying responsive.
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "support/FindControl.h"
#include "support/HttpServerFixture.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/LocationWindowNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace LocationWindowNames;

const QString kPeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
const QString kServicePath = QStringLiteral("/WebServices/Geolocation/geolocation.php");

class LocationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.locationName = QStringLiteral("Sevilla");
        state.latitude = 37.38;
        state.longitude = -5.98;
    }

    // Starts the service answering `body` (none: 404) and a window that asks it.
    void startService(const QByteArray* body, HttpServerOptions options = {})
    {
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
        if (body) {
            ASSERT_TRUE(server.putFile(kServicePath, *body));
        }
        window = std::make_unique<LocationWindow>(state, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        window->setSearchTimeoutMs(1500);
        window->show();
    }

    template <class T>
    T* control(const char* name)
    {
        return findControl<T>(window.get(), name);
    }

    // Types the place, clicks the search and waits for its end, counting the
    // event-loop turns meanwhile.
    int search(const QString& place)
    {
        control<QLineEdit>(kPlaceEdit)->setText(place);
        control<QToolButton>(kSearchButton)->click();
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        while (window->searchRunning() && clock.elapsed() < 10000)
            QTest::qWait(10);
        EXPECT_FALSE(window->searchRunning());
        return turns;
    }

    void expectUnchanged()
    {
        EXPECT_EQ(state.locationName, QStringLiteral("Sevilla"));
        EXPECT_DOUBLE_EQ(state.latitude, 37.38);
        EXPECT_DOUBLE_EQ(state.longitude, -5.98);
        EXPECT_FALSE(state.isModified());
        EXPECT_FALSE(control<QLabel>(kStatus)->text().isEmpty());
    }

    ProjectState state;
    HttpServerFixture server{kPeerScript};
    std::unique_ptr<LocationWindow> window;
};

TEST_F(LocationWindowTest, AGoodAnswerStoresThePlaceAndMarksTheProject)
{
    // The service ends its answer with a line break of its page: each number
    // is read up to the first character that does not fit.
    const QByteArray body = "40.4168,-3.7038<br>\n";
    startService(&body);
    EXPECT_FALSE(state.isModified());  // showing changes nothing
    search(QStringLiteral("Madrid, España"));
    EXPECT_EQ(state.locationName, QStringLiteral("Madrid, España"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.4168);
    EXPECT_DOUBLE_EQ(state.longitude, -3.7038);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(control<QLineEdit>(kLatitudeEdit)->text(), QStringLiteral("40.416800"));

    const QList<HttpPeerRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path,
              kServicePath + QStringLiteral("?cmd=get_lon_lat&location=Madrid%2C%20Espa%C3%B1a"));
    EXPECT_EQ(requests[0].header(QStringLiteral("Accept-Charset")),
              QStringLiteral("ISO-8859-1,utf-8;q=0.7,*;q=0.7"));
}

TEST_F(LocationWindowTest, OtherAnswersChangeNothingAndSayWhy)
{
    struct Case {
        const char* name;
        const char* body;  // null: no such page (404)
    };
    const Case cases[] = {{"no comma", "40.4168"}, {"out of range", "95.1,3.2"}, {"not found", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray body = c.body ? QByteArray(c.body) : QByteArray();
        server.stop();
        startService(c.body ? &body : nullptr);
        search(QStringLiteral("Madrid"));
        expectUnchanged();
        window.reset();
    }
}

TEST_F(LocationWindowTest, AnOversizeAnswerIsRefused)
{
    const QByteArray body = "40.4," + QByteArray(5000, '1');
    startService(&body);
    search(QStringLiteral("Madrid"));
    expectUnchanged();
}

TEST_F(LocationWindowTest, ASlowAnswerTimesOutWhileTheWindowStaysResponsive)
{
    // The body comes in pieces 0.6 s apart: a 0.4 s bound ends the search first.
    const QByteArray body = "40." + QByteArray(200, '1') + ",-3.7";
    HttpServerOptions options;
    options.slowMs = 600;
    startService(&body, options);
    window->setSearchTimeoutMs(400);
    const int turns = search(QStringLiteral("Madrid"));
    EXPECT_GT(turns, 5);
    expectUnchanged();
}

TEST_F(LocationWindowTest, TypedCoordinatesAreStoredOrMarkedAndNoHostSwitchesTheSearchOff)
{
    window = std::make_unique<LocationWindow>(state, QString());
    window->show();
    EXPECT_FALSE(control<QToolButton>(kSearchButton)->isEnabled());
    EXPECT_EQ(control<QLabel>(kStatus)->text(), translate("La búsqueda de ubicación no está configurada"));
    EXPECT_EQ(control<QLineEdit>(kLatitudeEdit)->text(), QStringLiteral("37.380000"));
    EXPECT_FALSE(state.isModified());

    control<QLineEdit>(kLatitudeEdit)->clear();
    QTest::keyClicks(control<QLineEdit>(kLatitudeEdit), QStringLiteral("40,5"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.5);
    EXPECT_TRUE(state.isModified());
    control<QLineEdit>(kLongitudeEdit)->clear();
    QTest::keyClicks(control<QLineEdit>(kLongitudeEdit), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(state.longitude, -5.98);
    EXPECT_TRUE(control<QLineEdit>(kLongitudeEdit)->property("error").toBool());

    // A refused text keeps nothing that its first characters gave: "95" is
    // not 9, "200" is not 20. Ending a field's typing (Enter, or leaving it)
    // starts the next typing from what it stored.
    control<QLineEdit>(kLongitudeEdit)->selectAll();
    QTest::keyClicks(control<QLineEdit>(kLongitudeEdit), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(state.longitude, -5.98);
    EXPECT_TRUE(control<QLineEdit>(kLongitudeEdit)->property("error").toBool());
    QTest::keyClick(control<QLineEdit>(kLatitudeEdit), Qt::Key_Return);
    control<QLineEdit>(kLatitudeEdit)->selectAll();
    QTest::keyClicks(control<QLineEdit>(kLatitudeEdit), QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.5);
    EXPECT_TRUE(control<QLineEdit>(kLatitudeEdit)->property("error").toBool());
    control<QLineEdit>(kLatitudeEdit)->selectAll();
    QTest::keyClicks(control<QLineEdit>(kLatitudeEdit), QStringLiteral("-33.9"));
    EXPECT_DOUBLE_EQ(state.latitude, -33.9);
    EXPECT_FALSE(control<QLineEdit>(kLatitudeEdit)->property("error").toBool());
    QTest::keyClick(control<QLineEdit>(kLatitudeEdit), Qt::Key_Return);
    control<QLineEdit>(kLatitudeEdit)->selectAll();
    QTest::keyClicks(control<QLineEdit>(kLatitudeEdit), QStringLiteral("-95"));
    EXPECT_DOUBLE_EQ(state.latitude, -33.9);
}

// A long reason makes the window taller; the next opening shows no reason and
// comes back at the height of what it shows, with no empty band.
TEST_F(LocationWindowTest, ReopensAtItsNaturalHeight)
{
    startService(nullptr);  // every search: no such page
    const int natural = window->height();
    control<QLineEdit>(kPlaceEdit)->setText(QStringLiteral("Madrid"));
    window->resize(window->width(), natural + 120);  // as a long reason or the user leaves it
    window->close();
    window->show();
    EXPECT_TRUE(control<QLabel>(kStatus)->text().isEmpty());
    EXPECT_EQ(window->height(), natural);
}

}  // namespace
