/*
 * Holds the table of the four products, built once on the first call and shared by reference; each
 * row follows UpdateProduct's field order.
 */
#include "device/updates/UpdateProduct.h"

const std::array<UpdateProduct, UpdateProduct::Count>& UpdateProduct::all()
{
    // The three firmwares share this fetching key; the application uses its downloading text
    // instead and has an empty downloadedKey, which UpdateDownloader::status() skips.
    static const QString checking = QStringLiteral("Comprobando actualizaciones pendientes");
    static const std::array<UpdateProduct, Count> products{{
        {QStringLiteral("actualizacionbotoneran"), QStringLiteral("version_lq.txt"), checking,
         QStringLiteral("Firmware Lumiq ya actualizado"), QStringLiteral("Descargando firmware Lumiq"),
         QStringLiteral("Firmware Lumiq descargado")},
        {QStringLiteral("actualizacionovk"), QStringLiteral("version_ulka.txt"), checking,
         QStringLiteral("Firmware RevIruzaz ya actualizado"), QStringLiteral("Descargando firmware RevIruzaz"),
         QStringLiteral("Firmware RevIruzaz descargado")},
        {QStringLiteral("actualizacionporvexknx"), QStringLiteral("version_pvx.txt"), checking,
         QStringLiteral("Firmware Porvex ya actualizado"), QStringLiteral("Descargando firmware Porvex"),
         QStringLiteral("Firmware Porvex descargado")},
        {QStringLiteral("actualizacionQiVOKNX"), QStringLiteral("version.txt"),
         QStringLiteral("Descargando QiVO KNX"), QStringLiteral("Aplicación ya actualizada"),
         QStringLiteral("Descargando QiVO KNX"), QString()},
    }};
    return products;
}
