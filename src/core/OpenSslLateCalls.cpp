// The libcrypto functions the program uses (the signature check of
// downloads), defined here and passed on to the library, which is opened on
// the first call (see LateLibrary): one of the largest libraries on the
// system, needed only when a download is checked. Without it, no signature
// verifies.
#include "core/LateLibrary.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

LateLibrary& libcrypto()
{
    // The ABI the headers above describe.
    static LateLibrary library("libcrypto.so.3");
    return library;
}

}  // namespace

QIVO_LATE_CALL(libcrypto, EVP_PKEY*, EVP_PKEY_new_raw_public_key, nullptr,
               (int type, ENGINE* engine, const unsigned char* key, size_t length),
               (type, engine, key, length))
QIVO_LATE_CALL(libcrypto, EVP_PKEY*, d2i_PUBKEY, nullptr,
               (EVP_PKEY** key, const unsigned char** cursor, long length), (key, cursor, length))
QIVO_LATE_CALL(libcrypto, int, EVP_PKEY_get_id, EVP_PKEY_NONE, (const EVP_PKEY* key), (key))
QIVO_LATE_CALL_VOID(libcrypto, EVP_PKEY_free, (EVP_PKEY* key), (key))
QIVO_LATE_CALL(libcrypto, EVP_MD_CTX*, EVP_MD_CTX_new, nullptr, (), ())
QIVO_LATE_CALL_VOID(libcrypto, EVP_MD_CTX_free, (EVP_MD_CTX* context), (context))
QIVO_LATE_CALL(libcrypto, int, EVP_DigestVerifyInit, 0,
               (EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* digest, ENGINE* engine,
                EVP_PKEY* key),
               (context, keyContext, digest, engine, key))
QIVO_LATE_CALL(libcrypto, int, EVP_DigestVerify, 0,
               (EVP_MD_CTX* context, const unsigned char* signature, size_t signatureLength,
                const unsigned char* data, size_t dataLength),
               (context, signature, signatureLength, data, dataLength))
