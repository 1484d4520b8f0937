#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>

class QFile;

// Checks Ed25519 detached signatures against the publisher's public key.
//
// The key is the `publisherKey` setting: Base64 of the raw 32-byte public key
// (or of its DER SubjectPublicKeyInfo). A signature is the file's name with
// ".sig" appended, holding the 64 signature bytes raw or as Base64 text.
// Without a usable key nothing verifies.
class SignatureVerifier
{
public:
    explicit SignatureVerifier(const QString& publicKeyBase64);
    ~SignatureVerifier();
    SignatureVerifier(const SignatureVerifier&) = delete;
    SignatureVerifier& operator=(const SignatureVerifier&) = delete;

    // True when the setting held a usable key.
    bool hasKey() const { return key_ != nullptr; }
    // True when the setting was empty (no key configured at all).
    bool keyMissing() const { return missing_; }

    // True when `signature` (raw or Base64) is the publisher's signature of `data`.
    bool verify(const QByteArray& data, const QByteArray& signature) const;
    // The same for the whole of an open file, read through a mapping of it
    // rather than copied into memory.
    bool verify(QFile& file, const QByteArray& signature) const;
    // Reads `path` and `path` + ".sig" and verifies; false with a reason otherwise.
    bool verifyFile(const QString& path, QString* reason) const;

    // The name of the signature file that belongs to `file`.
    static QString signatureName(const QString& file) { return file + QStringLiteral(".sig"); }

private:
    bool verifyBytes(const unsigned char* data, size_t size, const QByteArray& signature) const;

    struct KeyDeleter {
        void operator()(void* key) const;
    };
    std::unique_ptr<void, KeyDeleter> key_;
    bool missing_ = false;
};
