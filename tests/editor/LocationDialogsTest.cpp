// The rules of the individual-address and geolocation windows: the address
// filter, the search request, the reading of the answer and typed coordinates.
#include "core/ProjectState.h"
#include "editor/GeolocationSearch.h"
#include "editor/IndividualAddressFilter.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <QUrlQuery>
#include <cmath>
#include <limits>

namespace {

// Types `keys` one after another at the end of the edit, as the filter sees them.
IndividualAddressFilter::State typeAddress(const QString& start, const QString& keys, int value = 0)
{
    IndividualAddressFilter::State state{start, int(start.size()), value};
    for (const QChar key : keys) {
        const QString text = state.text.left(state.caret) + key + state.text.mid(state.caret);
        state = IndividualAddressFilter::check(text, state.caret + 1, state.value);
    }
    return state;
}

TEST(IndividualAddressFilterTest, TypingKeepsAValidAddressText)
{
    struct Case {
        const char* start;
        const char* keys;
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", "1.1.25", "1.1.25", 4377},
        {"", "1.1.256", "1.1.25", 4377},   // 256 is past the device range: the 6 is refused
        {"", "1 ", "1.", 4096},            // a blank types a dot; a dot leaves the value
        {"", "1 1 3", "1.1.3", 4355},
        {"", "16", "1", 4096},             // area above 15
        {"", "1.16", "1.1", 4352},         // line above 15
        {"", "1.1.2.3", "1.1.2.", -1},     // no fourth part (the dot itself leaves a text no address reads)
        {"", "1a.b2", "1.2", 4608},        // letters are removed
        {"", ".5", ".5", -2},              // an empty part
        {"0.0.", "254", "0.0.254", 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto state = typeAddress(QString::fromLatin1(c.start), QString::fromLatin1(c.keys));
        EXPECT_EQ(state.text, QString::fromLatin1(c.text));
        EXPECT_EQ(state.value, c.value);
        EXPECT_LE(state.caret, state.text.size());
    }
}

TEST(IndividualAddressFilterTest, OnlyACompleteAddressIsStoredOnClose)
{
    EXPECT_EQ(IndividualAddressFilter::valueOnClose(QStringLiteral("1.1.25")), 4377);
    EXPECT_EQ(IndividualAddressFilter::valueOnClose(QStringLiteral("0.0.254")), 254);
    for (const char* bad : {"1.1.", ".5", "1..2", "1.1", "", "1.1.256", "16.0.0", "1.1.2.3"})
        EXPECT_FALSE(IndividualAddressFilter::valueOnClose(QString::fromLatin1(bad))) << bad;
}

TEST(GeolocationSearchTest, TheRequestCarriesThePlaceAsOneQueryValue)
{
    const QString url = GeolocationSearch::searchUrl(QStringLiteral("geo.example"), QStringLiteral("A Coruña & Co"));
    EXPECT_TRUE(url.startsWith(
        QLatin1String("http://geo.example:8080/WebServices/Geolocation/geolocation.php?cmd=get_lon_lat&location=")));
    const QUrlQuery query(QUrl(url).query());
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("location"), QUrl::FullyDecoded), QStringLiteral("A Coruña & Co"));
    // A host that names its port keeps it.
    EXPECT_TRUE(GeolocationSearch::searchUrl(QStringLiteral("127.0.0.1:9000"), QStringLiteral("x"))
                    .startsWith(QLatin1String("http://127.0.0.1:9000/WebServices/")));

    const HttpRequest request = GeolocationSearch::searchRequest(QStringLiteral("geo.example"), QStringLiteral("Madrid"));
    EXPECT_EQ(request.connectTimeoutMs, 5000);
    EXPECT_EQ(request.totalTimeoutMs, 10000);
    EXPECT_EQ(request.maxBodyBytes, 4096);
    EXPECT_EQ(request.maxRedirects, 0);
    EXPECT_TRUE(request.headers.contains("Accept-Language: pt-br,pt;q=0.8,en-us;q=0.5,en;q=0.3"));
    EXPECT_TRUE(request.headers.contains("Content-Type: application/x-www-form-urlencoded"));
}

TEST(GeolocationSearchTest, OnlyTwoCoordinatesInRangeCountAsAnAnswer)
{
    struct Case {
        const char* body;
        bool found;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"40.4168,-3.7038", true, 40.4168, -3.7038},
        {"40.4168,-3.7038\r\n", true, 40.4168, -3.7038},
        // Each side is read up to the first character that does not fit a number.
        {"40.4168,-3.7038<br>", true, 40.4168, -3.7038},
        {" 40.4168, -3.7038 ", true, 40.4168, -3.7038},
        {"4.04168e1,-3.7038E0", true, 40.4168, -3.7038},
        {"+40.5abc,3.25e", true, 40.5, 3.25},
        {".5,-7.", true, 0.5, -7},
        {"1,2,3", true, 1, 2},
        {"-90,180", true, -90, 180},
        {"40.4168", false, 0, 0},          // no comma
        {"abc,", false, 0, 0},
        {"40.1,", false, 0, 0},
        {",3", false, 0, 0},
        {"91,0", false, 0, 0},              // latitude out of range
        {"0,-180.5", false, 0, 0},          // longitude out of range
        {"1e3,2", false, 0, 0},
        {"nan,inf", false, 0, 0},
        {"<html>Error 500, try later</html>", false, 0, 0},
        {"+-1,2", false, 0, 0},
        {"0x10,2", true, 0, 2},             // the number is the "0" before the "x"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto answer = GeolocationSearch::parseAnswer(QByteArray(c.body));
        ASSERT_EQ(answer.has_value(), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(answer->latitude, c.latitude);
            EXPECT_DOUBLE_EQ(answer->longitude, c.longitude);
        }
    }
}

TEST(GeolocationSearchTest, AResultChangesTheLocationOnlyWhenItHoldsCoordinates)
{
    ProjectState state;
    state.locationName = QStringLiteral("Sevilla");
    state.latitude = 37.38;
    state.longitude = -5.98;
    HttpResult bad;
    bad.failure = HttpResult::Failure::HttpStatus;
    bad.httpStatus = 404;
    EXPECT_TRUE(GeolocationSearch::applyResult(state, QStringLiteral("Madrid"), bad).refused);
    HttpResult noComma;
    noComma.body = "not found";
    EXPECT_TRUE(GeolocationSearch::applyResult(state, QStringLiteral("Madrid"), noComma).refused);
    EXPECT_EQ(state.locationName, QStringLiteral("Sevilla"));
    EXPECT_DOUBLE_EQ(state.latitude, 37.38);
    EXPECT_FALSE(state.isModified());

    HttpResult good;
    good.body = "40.4168,-3.7038";
    EXPECT_FALSE(GeolocationSearch::applyResult(state, QStringLiteral("Madrid"), good).refused);
    EXPECT_EQ(state.locationName, QStringLiteral("Madrid"));
    EXPECT_DOUBLE_EQ(state.latitude, 40.4168);
    EXPECT_DOUBLE_EQ(state.longitude, -3.7038);
    EXPECT_TRUE(state.isModified());
}

TEST(GeolocationSearchTest, AFailureIsToldInTheProgramsOwnWordsFirst)
{
    HttpResult failed;
    failed.failure = HttpResult::Failure::Connection;
    failed.detail = QStringLiteral("Failed to connect to 127.0.0.1 port 1: Couldn't connect to server");
    for (const int language : {0, 1}) {
        setLanguageIndex(language);
        ProjectState state;
        const QString said = GeolocationSearch::applyResult(state, QStringLiteral("Madrid"), failed).message;
        EXPECT_EQ(said, translate("No se ha podido consultar la ubicación: %1")
                                .arg(translate("No se ha podido conectar con el servidor")) +
                            QStringLiteral(" (") + failed.detail + u')')
            << language;
    }
    setLanguageIndex(0);
}

// A window that keeps a search's outcome composes from it the reason the
// search was refused with, in the language in force; an answer that stores
// coordinates has none.
TEST(GeolocationSearchTest, TheRefusalReasonIsTheOneTheSearchWasRefusedWith)
{
    HttpResult failed;
    failed.failure = HttpResult::Failure::Connection;
    failed.detail = QStringLiteral("Failed to connect to 127.0.0.1 port 1: Couldn't connect to server");
    HttpResult notFound;
    notFound.failure = HttpResult::Failure::HttpStatus;
    notFound.httpStatus = 404;
    HttpResult noComma;
    noComma.body = "not found";
    HttpResult good;
    good.body = "40.4168,-3.7038";
    for (const int language : {0, 1}) {
        setLanguageIndex(language);
        for (const HttpResult* result : {&failed, &notFound, &noComma, &good}) {
            ProjectState state;
            const RuleOutcome outcome =
                GeolocationSearch::applyResult(state, QStringLiteral("Madrid"), *result);
            EXPECT_EQ(GeolocationSearch::refusalReason(*result),
                      outcome.refused ? outcome.message : QString())
                << language << " " << result->body.constData();
        }
    }
    setLanguageIndex(0);
}

TEST(GeolocationSearchTest, TypedCoordinatesTakeACommaOrADot)
{
    EXPECT_EQ(GeolocationSearch::parseTyped(QStringLiteral("40,5"), 90), 40.5);
    EXPECT_EQ(GeolocationSearch::parseTyped(QStringLiteral(" -3.75 "), 180), -3.75);
    for (const char* bad : {"", "abc", "40,5,1", "91", "1e2", "4O"})
        EXPECT_FALSE(GeolocationSearch::parseTyped(QString::fromLatin1(bad), 90)) << bad;
    EXPECT_EQ(GeolocationSearch::formatCoordinate(40.4168), QStringLiteral("40.416800"));
}

TEST(GeolocationSearchTest, NothingIsStoredWhileATypedCoordinateIsRefused)
{
    // Each case types a text one character at a time into a field that showed
    // the stored value; the coordinate then holds what the whole text gives,
    // or its value from before the typing when the text is refused.
    using Coordinate = GeolocationSearch::Coordinate;
    struct Case {
        Coordinate which;
        const char* typed;
        bool refused;
        double stored;
    };
    const double before = 12.5;
    const Case cases[] = {
        {Coordinate::Latitude, "95", true, before},  // "9" read on the way stays no more
        {Coordinate::Latitude, "-91", true, before},
        {Coordinate::Longitude, "200", true, before},
        {Coordinate::Longitude, "180.5", true, before},
        {Coordinate::Latitude, "abc", true, before},
        {Coordinate::Latitude, "4O", true, before},
        {Coordinate::Latitude, "40.5", false, 40.5},
        {Coordinate::Latitude, "40,5", false, 40.5},
        {Coordinate::Latitude, "-90", false, -90},
        {Coordinate::Longitude, "-3.7038", false, -3.7038},
        {Coordinate::Longitude, "180", false, 180},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.typed);
        SCOPED_TRACE(c.typed);
        ProjectState state;
        state.latitude = before;
        state.longitude = before;
        bool accepted = false;
        for (qsizetype length = 1; length <= text.size(); ++length)
            accepted = GeolocationSearch::applyTyped(state, c.which, text.left(length), before);
        EXPECT_EQ(accepted, !c.refused);
        const double stored = c.which == Coordinate::Latitude ? state.latitude : state.longitude;
        const double other = c.which == Coordinate::Latitude ? state.longitude : state.latitude;
        EXPECT_DOUBLE_EQ(stored, c.stored);
        EXPECT_DOUBLE_EQ(other, before);
    }

    // A text refused from its first character changes nothing at all.
    ProjectState state;
    state.latitude = before;
    EXPECT_FALSE(GeolocationSearch::applyTyped(state, Coordinate::Latitude, QStringLiteral("x"), before));
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(GeolocationSearch::applyTyped(state, Coordinate::Latitude, QStringLiteral("1"), before));
    EXPECT_TRUE(state.isModified());
}

}  // namespace
