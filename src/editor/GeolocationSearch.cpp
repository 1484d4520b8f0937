#include "editor/GeolocationSearch.h"

#include "core/ProjectState.h"
#include "core/TypedNumber.h"
#include "i18n/Translation.h"

#include <QUrl>
#include <charconv>
#include <cmath>

namespace {

constexpr double kLatitudeLimit = 90.0;
constexpr double kLongitudeLimit = 180.0;

// The number at the start of a part of the service's answer, read as the C
// library reads one: leading blanks, an optional sign, digits with "." and an
// optional exponent, up to the first character that does not fit (so a
// trailing "<br>" or line end is left out). Nothing when no number starts the
// text, or when it lies outside +-limit.
std::optional<double> leadingDecimal(const QByteArray& text, double limit)
{
    const char* first = text.constData();
    const char* const last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t' || *first == '\r' || *first == '\n'))
        ++first;
    // from_chars takes no "+"; a "+-" is no number.
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    double value = 0;
    const std::from_chars_result read = std::from_chars(first, last, value, std::chars_format::general);
    if (read.ec != std::errc() || !std::isfinite(value) || std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

// Why a search failed: the program's own sentence in the current language
// first, then the network library's reason (in its own English) in brackets,
// as the transfer window reports a connection that failed.
QString failureText(const HttpResult& result)
{
    HttpResult reason = result;
    reason.detail.clear();
    QString text = translate("No se ha podido consultar la ubicación: %1").arg(reason.message());
    if (!result.detail.isEmpty())
        text += QStringLiteral(" (") + result.detail + u')';
    return text;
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
    const qsizetype comma = body.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    const std::optional<double> latitude = leadingDecimal(body.left(comma), kLatitudeLimit);
    const std::optional<double> longitude = leadingDecimal(body.mid(comma + 1), kLongitudeLimit);
    if (!latitude || !longitude)
        return std::nullopt;
    return Coordinates{*latitude, *longitude};
}

RuleOutcome GeolocationSearch::applyResult(ProjectState& state, const QString& place,
                                           const HttpResult& result)
{
    const std::optional<Coordinates> found = result.ok() ? parseAnswer(result.body) : std::nullopt;
    if (!found)
        return RuleOutcome::refusal(refusalReason(result));
    state.locationName = place;
    state.latitude = found->latitude;
    state.longitude = found->longitude;
    state.markModified();
    return RuleOutcome::done();
}

QString GeolocationSearch::refusalReason(const HttpResult& result)
{
    if (!result.ok())
        return failureText(result);
    if (!parseAnswer(result.body))
        return translate("El servicio de ubicación no ha dado coordenadas para este lugar");
    return {};
}

std::optional<double> GeolocationSearch::parseTyped(const QString& text, double limit)
{
    const std::optional<double> value = TypedNumber::decimalNumber(text, TypedNumber::DecimalForm::PlainInRange);
    if (!value || std::fabs(*value) > limit)
        return std::nullopt;
    return value;
}

bool GeolocationSearch::applyTyped(ProjectState& state, Coordinate which, const QString& text, double beforeTyping)
{
    const bool latitude = which == Coordinate::Latitude;
    double& field = latitude ? state.latitude : state.longitude;
    const std::optional<double> value = parseTyped(text, latitude ? kLatitudeLimit : kLongitudeLimit);
    const double stored = value.value_or(beforeTyping);
    if (stored != field) {
        field = stored;
        state.markModified();
    }
    return value.has_value();
}

QString GeolocationSearch::formatCoordinate(double value)
{
    return QString::asprintf("%f", value);
}
