/*
 * Feeds bytes piece by piece into one OpenSSL digest context, which the constructor makes ready
 * and hexResult uses up.
 */
#include "platform/files/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace mivato {
struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
};

Sha256::Sha256()
    : context_(std::make_unique<Context>())
{
    context_->md = EVP_MD_CTX_new();
    if (!context_->md || EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is unavailable");
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(context_->md);
}

void Sha256::addData(const char* data, qsizetype size)
{
    EVP_DigestUpdate(context_->md, data, size_t(size));
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Finalising ends the context's run and sets `length` to 32 for SHA-256, so the hex text has
    // 64 characters.
    EVP_DigestFinal_ex(context_->md, digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
} // namespace mivato
