#pragma once
// Remote content: packs listed by `<remote root>/catalog.json` (see RemoteCatalog.h) that are copied
// into the data dir's cache, `<data dir>/remote-content/`, checked against their SHA-256, and then
// mounted in the asset catalog, so their keys resolve to the cached files. A cached pack is used
// only once it has been checked in this run. Work runs a budget of bytes per frame; every query
// completes on a later frame, with success or an error, never hanging.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/PackTransfer.h"
#include "engine/assets/RemoteCatalog.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"

namespace engine {

struct RemoteContentOptions {
    std::filesystem::path remoteRoot;  // empty: no remote packs, every asset ships with the game
    std::filesystem::path cacheDir;    // `<data dir>/remote-content`
    std::uint64_t bytesPerFrame = std::uint64_t{1} << 20;
};

class RemoteContent final : public FrameSystem {
public:
    RemoteContent(Engine& engine, std::shared_ptr<AssetCatalog> catalog, RemoteContentOptions options);
    ~RemoteContent() override;
    RemoteContent(const RemoteContent&) = delete;
    RemoteContent& operator=(const RemoteContent&) = delete;

    static std::filesystem::path CacheDirIn(const std::filesystem::path& dataDir) {
        return dataDir / "remote-content";
    }

    // Bytes of the packs the keys need that are not in the cache (or fail their check there). Keys
    // held by no pack but known to the catalog count 0; an unknown key fails the query.
    AsyncHandle<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Copies and checks the packs the keys need; progress is the share of their bytes copied and the
    // result the bytes copied. A pack that is missing or fails its check fails the download by name.
    AsyncHandle<std::int64_t> DownloadDependenciesAsync(std::vector<std::string> keys);
    // The requester is done with the operation; one still running is stopped (its unfinished copies
    // deleted unless another operation needs them) and fails at once.
    void Release(const AsyncOperationPtr& operation);

    void SetBytesPerFrame(std::uint64_t bytes) { options_.bytesPerFrame = bytes; }
    // Why the remote catalog could not be read; empty when it was (or there is none).
    const std::string& CatalogError() const { return catalogError_; }
    bool IsPackReady(const std::string& pack) const { return ready_.count(pack) != 0; }

    void OnFrameBegin() override;

private:
    struct Job {
        bool download = false;
        std::vector<std::string> keys;
        AsyncHandle<std::int64_t> operation;
        std::vector<std::shared_ptr<PackTransfer>> transfers;
        std::string error;
    };
    struct Outcome {
        std::int64_t bytes = 0;
        std::string error;  // empty on success
    };

    AsyncHandle<std::int64_t> Queue(std::vector<std::string> keys, bool download);
    void Accept(Job& job);
    Result<std::vector<const RemotePack*>> PacksFor(const std::vector<std::string>& keys) const;
    std::shared_ptr<PackTransfer> TransferFor(const RemotePack& pack, bool fetch);
    void StepTransfers();
    // The job's result once it is over; updates a download's progress meanwhile.
    std::optional<Outcome> Evaluate(Job& job) const;
    void Forget(const std::shared_ptr<PackTransfer>& transfer);

    Engine& engine_;
    std::shared_ptr<AssetCatalog> catalog_;
    RemoteContentOptions options_;
    RemoteCatalog remote_;
    std::string catalogError_;
    std::set<std::string> ready_;  // checked in this run and mounted
    std::vector<std::shared_ptr<PackTransfer>> transfers_;
    std::vector<Job> incoming_;
    std::vector<Job> jobs_;
};

}  // namespace engine
