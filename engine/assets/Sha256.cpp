/*
 * Feeds bytes to one libcrypto digest context and turns the result into hex text. The context
 * starts on construction and again after each finish, so one hasher can serve several inputs in
 * turn.
 */
#include "engine/assets/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

struct Sha256::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
    void Start() {
        // EVP_MD_CTX_new answers null when it cannot allocate, and that case is caught here too.
        if (!md || EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("SHA-256 unavailable");
    }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->Start();
}

Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(context_->md, bytes.data(), bytes.size());
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest, &length);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    // The high nibble goes first: byte 0xA7 gives "a7", and the 32-byte digest gives 64
    // characters.
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0xF]);
    }
    context_->Start();
    return hex;
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.FinishHex();
}

}  // namespace engine
