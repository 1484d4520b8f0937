#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One of the four things the update check compares with the update server,
// in check and download order: the Lumiq, RevIruzaz and Porvex firmwares and
// the application.
struct UpdateProduct {
    static constexpr int Count = 4;
    static constexpr int Application = 3;

    QString serverFolder;   // folder on the update server, holding "version.txt"
    QString localCopy;      // the version copy in the application's "Update" folder
    QString fetchingKey;    // status while its version text is fetched (Spanish, translated when shown)
    QString currentKey;     // status when its version text equals the copy
    QString downloadingKey; // status when its download starts
    QString downloadedKey;  // status after one of its firmware images was saved

    // The four products, in order.
    static const std::array<UpdateProduct, Count>& all();
};

// The name of the file on the server that holds a product's version text.
inline QString serverVersionFile()
{
    return QStringLiteral("version.txt");
}
