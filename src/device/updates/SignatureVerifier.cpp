/*
 * Checks Ed25519 detached signatures with OpenSSL's one-shot EVP_DigestVerify. The constructor
 * decodes the Base64 key setting into key_ through keyFrom, and sets missing_ only when the
 * setting was blank; an unusable key leaves key_ null, so every check returns false. Both verify
 * overloads end in verifyBytes, which normalises the signature with signatureBytes before
 * checking. verifyFile opens the file and its ".sig" companion and turns each failure into a
 * translated reason.
 */
#include "device/updates/SignatureVerifier.h"

#include "i18n/Translation.h"

#include <QFile>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

// Lengths of a raw Ed25519 public key and of an Ed25519 signature.
constexpr int RawKeyBytes = 32;
constexpr int SignatureBytes = 64;

// The 64 signature bytes from a ".sig" file: raw, or Base64 text around them.
QByteArray signatureBytes(const QByteArray& file)
{
    // Taking 64 bytes as raw loses nothing: 64 characters of Base64 would decode to only 48 bytes.
    if (file.size() == SignatureBytes)
        return file;
    // trimmed drops a trailing newline; any other non-Base64 character makes the decoding fail,
    // and the result is empty.
    const auto decoded = QByteArray::fromBase64Encoding(file.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == SignatureBytes)
        return decoded.decoded;
    return {};
}

EVP_PKEY* keyFrom(const QByteArray& bytes)
{
    // Exactly 32 bytes is a raw key; any other length is parsed as DER SubjectPublicKeyInfo.
    if (bytes.size() == RawKeyBytes) {
        return EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                           reinterpret_cast<const unsigned char*>(bytes.constData()),
                                           size_t(bytes.size()));
    }
    const auto* cursor = reinterpret_cast<const unsigned char*>(bytes.constData());
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, long(bytes.size()));
    // A DER key of another algorithm, such as RSA, is freed and rejected, so only Ed25519 keys are
    // kept.
    if (key && EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return key;
}

}  // namespace

// key_ holds the EVP_PKEY as void*; the deleter casts it back before freeing.
void SignatureVerifier::KeyDeleter::operator()(void* key) const
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(key));
}

SignatureVerifier::SignatureVerifier(const QString& publicKeyBase64)
{
    const QByteArray text = publicKeyBase64.trimmed().toLatin1();
    if (text.isEmpty()) {
        missing_ = true;
        return;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // A bad key leaves key_ null with missing_ false, which verifyFile reports as an invalid key
    // rather than a missing one.
    if (decoded)
        key_.reset(keyFrom(decoded.decoded));
}

SignatureVerifier::~SignatureVerifier() = default;

bool SignatureVerifier::verify(const QByteArray& data, const QByteArray& signature) const
{
    return verifyBytes(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), signature);
}

bool SignatureVerifier::verify(QFile& file, const QByteArray& signature) const
{
    const qint64 size = file.size();
    // An empty file cannot be mapped, so the empty message is verified directly through a non-null
    // pointer to "".
    if (size == 0)
        return verifyBytes(reinterpret_cast<const unsigned char*>(""), 0, signature);
    // Ed25519 signs the message whole, so the check needs all of it at once:
    // a read-only mapping lends it from the page cache without a copy.
    uchar* mapped = file.map(0, size);
    if (!mapped)
        return false;
    const bool good = verifyBytes(mapped, size_t(size), signature);
    file.unmap(mapped);
    return good;
}

bool SignatureVerifier::verifyBytes(const unsigned char* data, size_t size, const QByteArray& signature) const
{
    if (!key_)
        return false;
    const QByteArray bytes = signatureBytes(signature);
    if (bytes.isEmpty())
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest argument is null.
    if (!context
        || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(key_.get())) != 1)
        return false;
    // Only a return of 1 means a valid signature; 0 and negative errors both give false.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                            size_t(bytes.size()), data, size)
        == 1;
}

bool SignatureVerifier::verifyFile(const QString& path, QString* reason) const
{
    auto fail = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (!key_)
        return fail(translate(missing_ ? QStringLiteral("no hay ninguna clave de publicador configurada")
                                        : QStringLiteral("la clave de publicador no es válida")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(translate(QStringLiteral("No se encuentra el archivo")));
    QFile signature(signatureName(path));
    if (!signature.open(QIODevice::ReadOnly))
        return fail(translate(QStringLiteral("falta la firma")));
    // 4096 bytes is well above the 88 Base64 characters of a 64-byte signature; anything beyond is
    // not read.
    if (!verify(file, signature.read(4096)))
        return fail(translate(QStringLiteral("la firma no es válida")));
    return true;
}
