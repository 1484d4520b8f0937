#include "editor/GeolocationSearch.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace {

constexpr double kLatitudeLimit = 90.0;
constexpr double kLongitudeLimit = 180.0;

// A plain decimal in the C locale: optional sign, digits, an optional fraction.
std::optional<double> plainDecimal(const QString& text, double limit)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

}  // namespace

QString GeolocationSearch::searchUrl(const QString& host, const QString& place)
{
    QString authority = host.trimmed();
    // A host without a port of its own uses the service's port.
    const QUrl probe(QStringLiteral("http://") + authority);
    if (probe.port() < 0)
        authority += QLatin1Char(':') + QString::number(kDefaultPort);
    return QStringLiteral("http://") + authority +
           QStringLiteral("/WebServices/Geolocation/geolocation.php?cmd=get_lon_lat&location=") +
           QString::fromLatin1(QUrl::toPercentEncoding(place));
}

HttpRequest GeolocationSearch::searchRequest(const QString& host, const QString& place, int totalTimeoutMs)
{
    HttpRequest request;
    request.url = searchUrl(host, place);
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.totalTimeoutMs = totalTimeoutMs;
    request.stallTimeoutMs = totalTimeoutMs;
    request.maxBodyBytes = kMaxAnswerBytes;
    request.maxRedirects = 0;
    request.headers = {
        "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 6.0; pt-BR; rv:1.9.1.2) Gecko/20090729 Firefox/3.5.2 "
        "(.NET CLR 3.5.30729)",
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
        "Accept-Language: pt-br,pt;q=0.8,en-us;q=0.5,en;q=0.3",
        "Accept-Charset: ISO-8859-1,utf-8;q=0.7,*;q=0.7",
        "Content-Encoding: gzip,deflate",
        "Content-Type: application/x-www-form-urlencoded",
    };
    return request;
}

std::optional<GeolocationSearch::Coordinates> GeolocationSearch::parseAnswer(const QByteArray& body)
{
    const QString text = QString::fromLatin1(body);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const std::optional<double> latitude = plainDecimal(text.left(comma), kLatitudeLimit);
    const std::optional<double> longitude = plainDecimal(text.mid(comma + 1), kLongitudeLimit);
    if (!latitude || !longitude)
        return std::nullopt;
    return Coordinates{*latitude, *longitude};
}

QString GeolocationSearch::applyResult(ProjectState& state, const QString& place, const HttpResult& result)
{
    if (!result.ok())
        return translate("No se ha podido consultar la ubicación: %1").arg(result.message());
    const std::optional<Coordinates> found = parseAnswer(result.body);
    if (!found)
        return translate("El servicio de ubicación no ha dado coordenadas para este lugar");
    state.locationName = place;
    state.latitude = found->latitude;
    state.longitude = found->longitude;
    state.projectModified = true;
    return {};
}

std::optional<double> GeolocationSearch::parseTyped(const QString& text, double limit)
{
    return plainDecimal(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), limit);
}

QString GeolocationSearch::formatCoordinate(double value)
{
    return QString::asprintf("%f", value);
}
