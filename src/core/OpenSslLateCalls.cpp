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

EVP_PKEY* EVP_PKEY_new_raw_public_key(int type, ENGINE* engine, const unsigned char* key, size_t length)
{
    static const auto real = libcrypto().function<decltype(EVP_PKEY_new_raw_public_key)>("EVP_PKEY_new_raw_public_key");
    return real ? real(type, engine, key, length) : nullptr;
}

EVP_PKEY* d2i_PUBKEY(EVP_PKEY** key, const unsigned char** cursor, long length)
{
    static const auto real = libcrypto().function<decltype(d2i_PUBKEY)>("d2i_PUBKEY");
    return real ? real(key, cursor, length) : nullptr;
}

int EVP_PKEY_get_id(const EVP_PKEY* key)
{
    static const auto real = libcrypto().function<decltype(EVP_PKEY_get_id)>("EVP_PKEY_get_id");
    return real ? real(key) : EVP_PKEY_NONE;
}

void EVP_PKEY_free(EVP_PKEY* key)
{
    static const auto real = libcrypto().function<decltype(EVP_PKEY_free)>("EVP_PKEY_free");
    if (real)
        real(key);
}

EVP_MD_CTX* EVP_MD_CTX_new()
{
    static const auto real = libcrypto().function<decltype(EVP_MD_CTX_new)>("EVP_MD_CTX_new");
    return real ? real() : nullptr;
}

void EVP_MD_CTX_free(EVP_MD_CTX* context)
{
    static const auto real = libcrypto().function<decltype(EVP_MD_CTX_free)>("EVP_MD_CTX_free");
    if (real)
        real(context);
}

int EVP_DigestVerifyInit(EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* digest, ENGINE* engine,
                         EVP_PKEY* key)
{
    static const auto real = libcrypto().function<decltype(EVP_DigestVerifyInit)>("EVP_DigestVerifyInit");
    return real ? real(context, keyContext, digest, engine, key) : 0;
}

int EVP_DigestVerify(EVP_MD_CTX* context, const unsigned char* signature, size_t signatureLength,
                     const unsigned char* data, size_t dataLength)
{
    static const auto real = libcrypto().function<decltype(EVP_DigestVerify)>("EVP_DigestVerify");
    return real ? real(context, signature, signatureLength, data, dataLength) : 0;
}
