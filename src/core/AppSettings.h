#pragma once

#include <QString>

// The settings the program leaves to its installer: servers, the panel's FTP
// account, the keys that vouch for downloads. Read once at start-up from
// "settings.ini" in the application folder (ini format, keys without a section,
// e.g. `updateServer=127.0.0.1:8080`). A missing file or key keeps the default;
// an empty host switches its feature off. The password is never logged or shown.
struct AppSettings {
    QString updateServer;                      // host[:port] of the update server; empty = no update check
    QString connectivityProbe;                 // URL probed before an update check; empty = skip the probe
    QString geolocationHost;                   // host[:port] of the geolocation service; empty = off
    QString productPage;                       // URL opened by the help command; empty = off
    QString ftpUser = QStringLiteral("root");  // the panel's FTP account
    QString ftpPassword = QStringLiteral("Qw7rT2pz");
    // What identifies a door-phone's kernel in its "/proc/version": the release
    // and the start of the build signature, "3.4.39 (root@"; the build host
    // that follows is left open. A blank value keeps this default, so a
    // door-phone is never taken for a panel and offered a panel's firmware.
    QString doorPhoneKernelSignature = defaultDoorPhoneKernelSignature();
    QString publisherKey;              // Ed25519 public key (Base64) that signs downloads
    bool automaticUpdateCheck = true;  // the update check a few seconds after start-up

    static QString defaultDoorPhoneKernelSignature() { return QStringLiteral("3.4.39 (root@"); }

    // File name of the settings file inside the application folder.
    static QString fileName() { return QStringLiteral("settings.ini"); }

    // Reads appDir/settings.ini; defaults for whatever is missing or unreadable.
    static AppSettings load(const QString& appDir);
};
