#pragma once
// The work on one remote pack, a few bytes per frame: check the cached copy (sizes and SHA-256) and,
// when it is missing or damaged and a fetch is wanted, copy the pack from the remote folder into
// `<cache>/<name>.partial/`, checking each file as it streams, then rename it to `<cache>/<name>/`.
// A cached copy that fails its check is deleted; a copy that fails is deleted and never used.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/RemoteCatalog.h"
#include "engine/assets/Sha256.h"

namespace engine {

class PackTransfer {
public:
    enum class State { Running, Verified, Absent, Failed };

    PackTransfer(RemotePack pack, std::filesystem::path remoteRoot, std::filesystem::path cacheDir,
                 bool fetch);
    ~PackTransfer();  // an unfinished copy is deleted
    PackTransfer(const PackTransfer&) = delete;
    PackTransfer& operator=(const PackTransfer&) = delete;

    // Works through at most `budget` bytes; answers how many it used.
    std::uint64_t Step(std::uint64_t budget);
    // Copy the pack when the cached copy turns out missing or damaged (a size query only checks).
    void RequestFetch() { fetch_ = true; }
    bool Fetching() const { return fetch_; }

    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::Running; }
    // Set once the cached copy has been checked: whether it was there and sound.
    std::optional<bool> CachedCopyValid() const { return cachedValid_; }
    const std::string& Error() const { return error_; }
    std::uint64_t CopiedBytes() const { return copied_; }
    // 1 once verified, the copied share while copying, else 0.
    double Fraction() const;
    const RemotePack& Pack() const { return pack_; }

private:
    enum class Phase { Start, Verify, Copy, Done };

    std::uint64_t Work(std::uint64_t limit);
    std::uint64_t VerifyChunk(std::uint64_t limit);
    std::uint64_t CopyChunk(std::uint64_t limit);
    void CachedCopyInvalid(const std::string& why);
    void BeginCopy();
    void FinishCopy();
    void MarkVerified();
    void Fail(std::string error);
    void CloseFiles();

    RemotePack pack_;
    std::filesystem::path source_;   // <remote root>/<name>
    std::filesystem::path cached_;   // <cache>/<name>
    std::filesystem::path partial_;  // <cache>/<name>.partial
    bool fetch_;
    State state_ = State::Running;
    Phase phase_ = Phase::Start;
    std::optional<bool> cachedValid_;
    std::string error_;

    std::size_t fileIndex_ = 0;
    std::uint64_t fileDone_ = 0;  // bytes of the current file handled
    std::ifstream reader_;
    int writer_ = -1;
    Sha256 hash_;
    std::uint64_t copied_ = 0;
};

}  // namespace engine
