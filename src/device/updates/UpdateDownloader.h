#pragma once

#include "device/transport/DownloadFile.h"
#include "device/transport/HttpFetcher.h"
#include "device/updates/ResourcePackInstaller.h"
#include "device/updates/StatusLine.h"
#include "device/updates/UpdateProduct.h"

#include <array>
#include <atomic>
#include <functional>

// Where the downloads go and what they may be.
struct UpdateDownloadConfig {
    QString server;        // host[:port] of the update server
    QString appDir;        // the application folder (resources, "replace.exe")
    QString updateFolder;  // its "Update" folder (firmware images, version copies)
    QString publisherKey;  // Base64 Ed25519 public key; empty: nothing is installed
    int connectTimeoutMs = 5000;
    int stallTimeoutMs = 30000;
    qint64 maxFileBytes = qint64(512) << 20;
    ResourcePackInstaller::Limits packLimits;
    const std::atomic_bool* cancel = nullptr;
};

struct UpdateDownloadResult {
    bool ok = false;
    bool cancelled = false;          // stopped through the cancel flag
    StatusLine failure;              // "Error de actualización" and the file, or "Descarga cancelada", when !ok
    std::array<bool, UpdateProduct::Count> completed{};  // products whose every step ran
    bool applicationUpdated = false; // the application's steps all ran
    QString savedProgram;            // where a new program was kept ("replace.exe"), or empty
};

// Fetches and installs what is pending, product by product, blocking (a
// worker runs it).
//
// Every firmware image, the new program and the resource pack must carry the
// publisher's signature ("<file>.sig" beside it on the server). They are
// large: each arrives in a temporary file beside its target as it comes, so
// memory stays small whatever their size, and takes the target's place only
// once it is whole and its signature checked. Images keep their ".sig" beside
// them for the firmware updater. A product's version copy is written only
// after all its files succeeded, so a failed product never counts as current.
// The first failure, or the cancel flag, stops the sequence. The new program
// is kept as "replace.exe" and never run; an old "Instalador.exe" is deleted.
class UpdateDownloader
{
public:
    using StatusSink = std::function<void(const StatusLine&)>;

    UpdateDownloader(UpdateDownloadConfig config, StatusSink status, HttpFetcher::Progress progress = {});

    UpdateDownloadResult run(const std::array<bool, UpdateProduct::Count>& pending);

private:
    bool runProduct(int product);
    bool firmwareImage(int product, const QString& serverName, const QString& localName);
    bool applicationSteps();
    bool newProgram();
    bool resourcePack();
    bool versionCopy(int product);
    HttpRequest request(int product, const QString& serverName, qint64 maxBytes) const;
    // A small file (a version text, a signature), held in memory.
    bool fetchSmall(int product, const QString& serverName, qint64 maxBytes, QByteArray* body);
    // A large file, written to `file` as it arrives.
    bool fetchLarge(int product, const QString& serverName, DownloadFile& file);
    // Fetches the signature of a file that arrived whole and checks it.
    bool checkSignature(int product, const QString& serverName, DownloadFile& file, QByteArray* signature);
    bool commit(DownloadFile& file, const QString& shownName);
    bool save(const QString& path, const QByteArray& bytes, const QString& shownName);
    bool failed(const QString& file, const QString& reasonKey, const QString& detail = {});
    void status(const QString& key);

    UpdateDownloadConfig config_;
    StatusSink status_;
    HttpFetcher::Progress progress_;
    StatusLine failure_;
    QString savedProgram_;
};
