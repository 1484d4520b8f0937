#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// A fresh Ed25519 key pair for tests of signed downloads: the public key in
// the form the `publisherKey` setting takes, and detached signatures.
class TestSigner
{
public:
    TestSigner();
    ~TestSigner();
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;

    // Base64 of the raw 32-byte public key.
    QString publicKeyBase64() const;
    // The 64 raw signature bytes of `data`.
    QByteArray sign(const QByteArray& data) const;

private:
    struct KeyDeleter {
        void operator()(void* key) const;
    };
    std::unique_ptr<void, KeyDeleter> m_key;
};
