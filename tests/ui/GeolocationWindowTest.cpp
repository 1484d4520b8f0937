// The geolocation window against a location service on the loopback: a good
// answer stores the place and marks the project; every other answer, an error
// or a time-out changes nothing and the window says why, staying responsive.
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "support/HttpServerFixture.h"
#include "ui/editor/Geolocation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kPeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
const QString kServicePath = QStringLiteral("/WebServices/Geolocation/geolocation.php");

class GeolocationWindowTest : public ::testing::Test {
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
        window = std::make_unique<TFormGeolocation>(state, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        window->setSearchTimeoutMs(1500);
        window->show();
    }

    // Types the place, clicks the search and waits for its end, counting the
    // event-loop turns meanwhile.
    int search(const QString& place)
    {
        window->edit_location->setText(place);
        window->SpeedButton2->click();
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
        EXPECT_FALSE(window->l_status->text().isEmpty());
    }

    ProjectState state;
    HttpServerFixture server{kPeerScript};
    std::unique_ptr<TFormGeolocation> window;
};

TEST_F(GeolocationWindowTest, AGoodAnswerStoresThePlaceAndMarksTheProject)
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
    EXPECT_EQ(window->edit_lat->text(), QStringLiteral("40.416800"));

    const QList<HttpPeerRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path,
              kServicePath + QStringLiteral("?cmd=get_lon_lat&location=Madrid%2C%20Espa%C3%B1a"));
    EXPECT_EQ(requests[0].header(QStringLiteral("Accept-Charset")), QStringLiteral("ISO-8859-1,utf-8;q=0.7,*;q=0.7"));
}

TEST_F(GeolocationWindowTest, OtherAnswersChangeNothingAndSayWhy)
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

TEST_F(GeolocationWindowTest, AnOversizeAnswerIsRefused)
{
    const QByteArray body = "40.4," + QByteArray(5000, '1');
    startService(&body);
    search(QStringLiteral("Madrid"));
    expectUnchanged();
}

TEST_F(GeolocationWindowTest, ASlowAnswerTimesOutWhileTheWindowStaysResponsive)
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

TEST_F(GeolocationWindowTest, TypedCoordinatesAreStoredOrMarkedAndNoHostSwitchesTheSearchOff)
{
    window = std::make_unique<TFormGeolocation>(state, QString());
    window->show();
    EXPECT_FALSE(window->SpeedButton2->isEnabled());
    EXPECT_EQ(window->l_status->text(), translate("La búsqueda de ubicación no está configurada"));
    EXPECT_EQ(window->edit_lat->text(), QStringLiteral("37.380000"));
    EXPECT_FALSE(state.isModified());

    window->edit_lat->clear();
    QTest::keyClicks(window->edit_lat, QStringLiteral("40,5"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.5);
    EXPECT_TRUE(state.isModified());
    window->edit_lon->clear();
    QTest::keyClicks(window->edit_lon, QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(state.longitude, -5.98);
    EXPECT_TRUE(window->edit_lon->property("error").toBool());

    // A refused text keeps nothing that its first characters gave: "95" is
    // not 9, "200" is not 20. Ending a field's typing (Enter, or leaving it)
    // starts the next typing from what it stored.
    window->edit_lon->selectAll();
    QTest::keyClicks(window->edit_lon, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(state.longitude, -5.98);
    EXPECT_TRUE(window->edit_lon->property("error").toBool());
    QTest::keyClick(window->edit_lat, Qt::Key_Return);
    window->edit_lat->selectAll();
    QTest::keyClicks(window->edit_lat, QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.5);
    EXPECT_TRUE(window->edit_lat->property("error").toBool());
    window->edit_lat->selectAll();
    QTest::keyClicks(window->edit_lat, QStringLiteral("-33.9"));
    EXPECT_DOUBLE_EQ(state.latitude, -33.9);
    EXPECT_FALSE(window->edit_lat->property("error").toBool());
    QTest::keyClick(window->edit_lat, Qt::Key_Return);
    window->edit_lat->selectAll();
    QTest::keyClicks(window->edit_lat, QStringLiteral("-95"));
    EXPECT_DOUBLE_EQ(state.latitude, -33.9);
}

}  // namespace
