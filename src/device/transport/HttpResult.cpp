/*
 * Turns an HttpResult's failure into one translated sentence for the user, with the stored detail
 * after a colon where the fetch kept one.
 */
#include "device/transport/HttpResult.h"

#include "i18n/Translation.h"

namespace {

// The main text, then the library's reason after a colon when there is one.
QString withDetail(const QString& text, const QString& detail)
{
    // An empty detail adds nothing, so a bare trailing colon never appears.
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

}  // namespace

QString HttpResult::message() const
{
    // Only InvalidUrl, Connection, Redirect and LocalFile append detail; the other sentences are
    // complete on their own.
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::InvalidUrl:
        return withDetail(translate(QStringLiteral("Dirección web no válida (solo http y https)")), detail);
    case Failure::Connection:
        return withDetail(translate(QStringLiteral("No se ha podido conectar con el servidor")), detail);
    case Failure::TimedOut:
        return translate(QStringLiteral("El servidor no ha respondido a tiempo"));
    case Failure::Stalled:
        return translate(QStringLiteral("El servidor ha dejado de enviar datos"));
    case Failure::TooLarge:
        return translate(QStringLiteral("La respuesta del servidor es demasiado grande"));
    case Failure::Redirect:
        return withDetail(translate(QStringLiteral("Redirección no admitida")), detail);
    case Failure::TooManyRedirects:
        return translate(QStringLiteral("Demasiadas redirecciones"));
    case Failure::Unauthorized:
        // credentialsSent tells a refused login apart from a server asking for credentials the
        // fetch never sent.
        return credentialsSent ? translate(QStringLiteral("El servidor ha rechazado las credenciales"))
                               : translate(QStringLiteral("El servidor pide credenciales"));
    case Failure::HttpStatus:
        return translate(QStringLiteral("El servidor ha respondido con el estado HTTP %1")).arg(httpStatus);
    case Failure::Cancelled:
        return translate(QStringLiteral("Descarga cancelada"));
    case Failure::LocalFile:
        return withDetail(translate(QStringLiteral("No se puede escribir el archivo")), detail);
    }
    // Reached only for a value outside the enumeration.
    return {};
}
