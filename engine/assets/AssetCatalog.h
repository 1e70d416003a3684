#pragma once
// The asset catalog: addresses, labels and GUIDs mapped to typed files, merged from fragment files
// (one per feature) and from downloaded remote packs. Loads are asynchronous, complete on a later
// frame, are shared by everyone asking for the same file and cached until released. Loaded assets are
// shared_ptr<const T>: releasing drops the catalog's share, so a reader that kept one stays valid.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetLocation.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/storage/Result.h"

namespace engine {

struct AssetRoots {
    std::filesystem::path authored;  // the source tree's assets/
    std::filesystem::path built;     // what the build generates (atlases, sounds, fonts)
};

class AssetCatalog final : public FrameSystem {
public:
    AssetCatalog(Engine& engine, AssetRoots roots);
    ~AssetCatalog() override;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // ---- entries
    // Merges every *.json of the folder in file-name order. An address or GUID listed by two fragments
    // is an error naming both; the first listing is kept and loading goes on with the rest.
    Result<void> LoadFragments(const std::filesystem::path& folder);
    // The assets of a verified remote pack; they resolve after the local entries of the same address.
    void MountPack(const std::string& pack, std::vector<AssetLocation> entries);
    // Every location a key, GUID or label answers: label matches first, then the address/GUID matches
    // (local, then packs), so the last location is the one a key means. "atlas[sprite]" answers the
    // atlas's locations with the sub-asset set. Empty when nothing matches.
    std::vector<AssetLocation> Locate(std::string_view keyOrLabel) const;
    // The location an address or GUID means (the last match), ignoring labels.
    std::optional<AssetLocation> Find(std::string_view addressOrGuid) const;
    const std::vector<AssetLocation>& Entries() const { return entries_; }
    // Changes whenever entries are added, so derived views know to refresh.
    std::uint64_t Revision() const { return revision_; }
    const AssetRoots& Roots() const { return roots_; }

    // ---- loaders, per catalog type
    // `load(path, error)` answers the asset, or null with `error` set. "json", "scene", "prefab"
    // (engine::Json) and "text" (std::string) come registered.
    template <class T>
    void RegisterLoader(std::string type,
                        std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> load);
    // How "asset[name]" finds a sub-asset in a loaded T. Answer a pointer that shares ownership with the
    // parent (shared_ptr's aliasing constructor), so a held sub-asset keeps its parent alive.
    template <class T, class S>
    void RegisterSubAssets(std::string type,
                           std::function<std::shared_ptr<const S>(const std::shared_ptr<const T>&,
                                                                  const std::string&, std::string&)>
                               find);

    // ---- loads; failures are logged with the address and reported through the handle
    template <class T>
    AsyncHandle<std::shared_ptr<const T>> LoadAsync(std::string_view address);
    template <class T>
    AsyncHandle<std::shared_ptr<const T>> LoadAsync(const AssetLocation& location);
    // Every asset a label (or key) answers, in Locate order; fails when nothing matches or any load fails.
    template <class T>
    AsyncHandle<std::vector<std::shared_ptr<const T>>> LoadAllAsync(std::string_view label);
    // The requester is done with the handle. The catalog drops its share of the asset once no other
    // unreleased handle wants it. A handle released before it finished fails. Unknown handles: no-op.
    void Release(const AsyncOperationPtr& handle);
    // Drops every cached asset that nobody but the catalog holds; answers how many went.
    std::size_t ReleaseUnused();
    // Whether the catalog itself holds a share of what the address means.
    bool IsCached(std::string_view address) const;

    // ---- tests: loads of these addresses (as requested, or the catalog key) fail
    void FailLoadsOf(std::string address) { failing_.insert(std::move(address)); }
    void ClearFailures() { failing_.clear(); }

    void OnFrameBegin() override;

private:
    using Erased = std::shared_ptr<const void>;
    using ErasedLoad = std::function<Erased(const std::filesystem::path&, std::string&)>;
    using ErasedFind = std::function<Erased(const Erased&, const std::string&, std::string&)>;
    using Success = std::function<void(const Erased&)>;

    struct Loader {
        std::type_index type = typeid(void);
        ErasedLoad load;
        std::type_index subType = typeid(void);
        ErasedFind find;
    };
    struct CacheEntry {
        Erased strong;                                       // the catalog's share
        std::weak_ptr<const void> alive;                     // reused while anyone still holds the asset
        std::vector<std::weak_ptr<AsyncOperation>> holders;  // unreleased handles that want it
    };
    struct HandleRecord {
        std::weak_ptr<AsyncOperation> handle;
        std::vector<std::string> cacheIds;
    };
    struct Pending {
        std::optional<AssetLocation> location;
        std::string requested;
        std::string error;  // why `requested` did not resolve
        std::type_index wanted = typeid(void);
        AsyncOperationPtr handle;
        Success succeed;
    };

    void AddLoader(std::string type, std::type_index valueType, ErasedLoad load);
    void AddSubAssets(const std::string& type, std::type_index parentType, std::type_index subType,
                      ErasedFind find);
    void Request(std::string_view address, std::type_index wanted, AsyncOperationPtr handle, Success succeed);
    void Request(const AssetLocation& location, std::string requested, std::type_index wanted,
                 AsyncOperationPtr handle, Success succeed);
    void RequestAll(std::string_view label, std::type_index wanted, AsyncOperationPtr handle,
                    std::function<void(std::vector<Erased>)> succeed);
    void Hold(const AsyncOperationPtr& handle, const std::string& cacheId);
    void Process(Pending& pending, std::map<std::string, std::string>& failedThisFrame);
    Erased Acquire(const std::string& cacheId, const Loader& loader, const AssetLocation& location,
                   std::map<std::string, std::string>& failedThisFrame, std::string& error);
    void Prune();
    void Reindex();
    std::vector<std::size_t> KeyMatches(std::string_view addressOrGuid) const;

    Engine& engine_;
    AssetRoots roots_;
    std::vector<AssetLocation> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> byKey_;  // address and GUID
    std::unordered_map<std::string, std::vector<std::size_t>> byLabel_;
    std::uint64_t revision_ = 0;
    std::map<std::string, Loader, std::less<>> loaders_;
    std::unordered_map<std::string, CacheEntry> cache_;
    std::unordered_map<const AsyncOperation*, HandleRecord> handles_;
    std::set<const AsyncOperation*> releasedEarly_;
    std::vector<Pending> pending_;
    std::set<std::string, std::less<>> failing_;
};

// ---- templates

template <class T>
void AssetCatalog::RegisterLoader(
    std::string type, std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> load) {
    AddLoader(std::move(type), typeid(T),
              [load = std::move(load)](const std::filesystem::path& path, std::string& error) -> Erased {
                  return load(path, error);
              });
}

template <class T, class S>
void AssetCatalog::RegisterSubAssets(
    std::string type,
    std::function<std::shared_ptr<const S>(const std::shared_ptr<const T>&, const std::string&, std::string&)>
        find) {
    AddSubAssets(type, typeid(T), typeid(S),
                 [find = std::move(find)](const Erased& parent, const std::string& name, std::string& error)
                     -> Erased { return find(std::static_pointer_cast<const T>(parent), name, error); });
}

template <class T>
AsyncHandle<std::shared_ptr<const T>> AssetCatalog::LoadAsync(std::string_view address) {
    auto handle = std::make_shared<AsyncResult<std::shared_ptr<const T>>>();
    Request(address, typeid(T), handle, [raw = handle.get()](const Erased& value) {
        raw->Succeed(std::static_pointer_cast<const T>(value));
    });
    return handle;
}

template <class T>
AsyncHandle<std::shared_ptr<const T>> AssetCatalog::LoadAsync(const AssetLocation& location) {
    auto handle = std::make_shared<AsyncResult<std::shared_ptr<const T>>>();
    const std::string requested =
        location.subAsset.empty() ? location.address : location.address + "[" + location.subAsset + "]";
    Request(location, requested, typeid(T), handle, [raw = handle.get()](const Erased& value) {
        raw->Succeed(std::static_pointer_cast<const T>(value));
    });
    return handle;
}

template <class T>
AsyncHandle<std::vector<std::shared_ptr<const T>>> AssetCatalog::LoadAllAsync(std::string_view label) {
    auto handle = std::make_shared<AsyncResult<std::vector<std::shared_ptr<const T>>>>();
    RequestAll(label, typeid(T), handle, [raw = handle.get()](std::vector<Erased> values) {
        std::vector<std::shared_ptr<const T>> typed;
        typed.reserve(values.size());
        for (Erased& value : values) typed.push_back(std::static_pointer_cast<const T>(std::move(value)));
        raw->Succeed(std::move(typed));
    });
    return handle;
}

}  // namespace engine
