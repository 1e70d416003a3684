#pragma once
// Incremental SHA-256 (libcrypto), for checking remote packs as their bytes stream by.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    // Lower-case hex of the digest; the hasher starts over afterwards.
    std::string FinishHex();

    static std::string Hex(std::string_view bytes);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace engine
