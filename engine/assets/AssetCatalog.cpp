/*
 * Keeps a list of asset entries, finds them by address, GUID or label, and loads them into a
 * shared cache. Requests are only queued when made; the next frame begin resolves each one through
 * the loader for its type, completes or fails its handle, and lets requests for the same file
 * share one value. Handles act as holders of cache entries, and releasing the last holder drops
 * the catalog's own reference. The key and label indexes store positions in the entry list, so
 * they must be rebuilt after any change to it.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/CatalogFragment.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// 16 MiB, the most that is read from one catalog fragment.
constexpr std::size_t kMaxFragmentBytes = std::size_t{16} << 20;

// The sub-asset name is left out on purpose: "atlas[a]" and "atlas[b]" share one loaded atlas. The
// type is included because the same file read by two loaders gives two different values.
std::string CacheId(const AssetLocation& location) {
    return location.type + "|" + location.path.string();
}

// Reading, parsing JSON and parsing entries can each fail. The first two add the fragment's file
// name here, and the last receives it as the origin. A key repeated within a JSON object is an
// error, not a silent override.
Result<std::vector<AssetLocation>> ReadFragment(const std::filesystem::path& file,
                                                const FragmentRoots& roots) {
    const std::string origin = file.filename().string();
    auto text = ReadFileBounded(file, kMaxFragmentBytes);
    if (!text)
        return Result<std::vector<AssetLocation>>::Failure("catalog fragment " + origin + ": " +
                                                           text.Error());
    auto json = ParseJson(text.Value(), ParseOptions{.rejectDuplicateKeys = true});
    if (!json)
        return Result<std::vector<AssetLocation>>::Failure("catalog fragment " + origin + ": " +
                                                           json.Error());
    return ParseCatalogFragment(json.Value(), origin, roots);
}

// Handles are tracked by raw pointer, and a freed address can be reused. Locking first means an
// expired handle never matches a new one at the same address.
bool SameHandle(const std::weak_ptr<AsyncOperation>& a, const AsyncOperation* b) {
    auto locked = a.lock();
    return locked && locked.get() == b;
}

}  // namespace

AssetCatalog::AssetCatalog(Engine& engine, AssetRoots roots) : engine_(engine), roots_(std::move(roots)) {
    RegisterStandardLoaders(*this);
    engine_.AddFrameSystem(*this);
}

AssetCatalog::~AssetCatalog() {
    // The engine holds a reference to this object for its frame calls, so it must be taken out
    // before the object dies.
    engine_.RemoveFrameSystem(*this);
}

// ---- entries

Result<void> AssetCatalog::LoadFragments(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    if (ec) {
        Log::Error("Asset catalog: cannot read {}: {}", folder.string(), ec.message());
        return Result<void>::Failure("cannot read the catalog folder " + folder.string() + ": " +
                                     ec.message());
    }
    // Directory order is unspecified. Sorting makes the winner of a clash the same on every
    // machine: the fragment whose path sorts first.
    std::sort(files.begin(), files.end());

    // Addresses and GUIDs already taken, with the fragment that took them.
    std::unordered_map<std::string, std::string> claimed;
    // Entries from earlier calls and mounted packs count as taken too, so loading another folder
    // cannot silently shadow them.
    for (const AssetLocation& entry : entries_) {
        claimed.emplace(entry.address, entry.origin);
        if (!entry.guid.empty()) claimed.emplace(entry.guid, entry.origin);
    }
    const FragmentRoots fragmentRoots{{{"authored", roots_.authored}, {"built", roots_.built}}, "authored"};
    std::vector<std::string> problems;
    for (const auto& file : files) {
        auto parsed = ReadFragment(file, fragmentRoots);
        if (!parsed) {
            problems.push_back(parsed.Error());
            continue;
        }
        for (AssetLocation& entry : parsed.Value()) {
            // Addresses and GUIDs share one namespace, so an address equal to another entry's GUID
            // is a clash as well. Only the later entry is dropped; the rest of its fragment still
            // goes in.
            std::string clash = claimed.count(entry.address) ? entry.address : std::string();
            if (clash.empty() && !entry.guid.empty() && claimed.count(entry.guid)) clash = entry.guid;
            if (!clash.empty()) {
                problems.push_back(
                    fmt::format("\"{}\" is listed by both {} and {}", clash, claimed[clash], entry.origin));
                continue;
            }
            claimed.emplace(entry.address, entry.origin);
            if (!entry.guid.empty()) claimed.emplace(entry.guid, entry.origin);
            entries_.push_back(std::move(entry));
        }
    }
    Reindex();
    for (const std::string& problem : problems) Log::Error("Asset catalog: {}", problem);
    // A failure here does not mean nothing was loaded: valid entries are already indexed, and the
    // result lists what was left out.
    if (problems.empty()) return Result<void>::Success();
    std::string joined;
    for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
    return Result<void>::Failure(joined);
}

// Mounting the same pack again replaces its entries, and an empty list removes them. There is no
// clash check: pack entries go to the end of the list, where Find prefers them, so a pack can
// override an address that is already present.
void AssetCatalog::MountPack(const std::string& pack, std::vector<AssetLocation> entries) {
    const std::string origin = "pack " + pack;
    std::erase_if(entries_, [&origin](const AssetLocation& entry) { return entry.origin == origin; });
    for (AssetLocation& entry : entries) {
        entry.origin = origin;
        entries_.push_back(std::move(entry));
    }
    Reindex();
}

void AssetCatalog::Reindex() {
    byKey_.clear();
    byLabel_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const AssetLocation& entry = entries_[i];
        byKey_[entry.address].push_back(i);
        // An entry whose GUID equals its address would otherwise be listed twice under one key.
        if (!entry.guid.empty() && entry.guid != entry.address) byKey_[entry.guid].push_back(i);
        for (const std::string& label : entry.labels) {
            auto& list = byLabel_[label];
            // Positions are visited in rising order, so looking at the last one is enough to catch
            // a label repeated within the same entry.
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
    for (auto& [key, list] : byKey_) std::sort(list.begin(), list.end());
    ++revision_;
}

std::vector<std::size_t> AssetCatalog::KeyMatches(std::string_view addressOrGuid) const {
    auto it = byKey_.find(std::string(addressOrGuid));
    return it == byKey_.end() ? std::vector<std::size_t>{} : it->second;
}

// Returns label matches first, then key matches, with an entry that is both listed once among the
// latter. If label "food" marks entries 2 and 5 and "food" is also the address of 5, the order is
// 2, 5. Labels are skipped when a sub-asset is named, and a malformed address gives an empty list.
std::vector<AssetLocation> AssetCatalog::Locate(std::string_view keyOrLabel) const {
    auto address = ParseAssetAddress(keyOrLabel);
    if (!address) return {};
    const std::vector<std::size_t> keyed = KeyMatches(address.Value().key);
    std::vector<std::size_t> order;
    if (!address.Value().HasSubAsset()) {
        if (auto it = byLabel_.find(address.Value().key); it != byLabel_.end()) {
            for (std::size_t i : it->second) {
                if (std::find(keyed.begin(), keyed.end(), i) == keyed.end()) order.push_back(i);
            }
        }
    }
    order.insert(order.end(), keyed.begin(), keyed.end());
    std::vector<AssetLocation> locations;
    locations.reserve(order.size());
    for (std::size_t i : order) {
        // The entry is copied, so writing the requested sub-asset name leaves the catalog's own
        // entry untouched.
        locations.push_back(entries_[i]);
        locations.back().subAsset = address.Value().subAsset;
    }
    return locations;
}

std::optional<AssetLocation> AssetCatalog::Find(std::string_view addressOrGuid) const {
    auto address = ParseAssetAddress(addressOrGuid);
    if (!address) return std::nullopt;
    const std::vector<std::size_t> keyed = KeyMatches(address.Value().key);
    if (keyed.empty()) return std::nullopt;
    // The highest position wins, which is how a pack mounted later takes over an address. Labels
    // play no part here, unlike in Locate.
    AssetLocation location = entries_[keyed.back()];
    location.subAsset = address.Value().subAsset;
    return location;
}

// ---- loaders

void AssetCatalog::AddLoader(std::string type, std::type_index valueType, ErasedLoad load) {
    // Registering a type again replaces its load function but keeps the sub-asset finder if the
    // value type is unchanged.
    Loader& loader = loaders_[std::move(type)];
    if (loader.type != valueType) loader.find = nullptr;  // a sub-asset finder of another type no longer fits
    loader.type = valueType;
    loader.load = std::move(load);
}

void AssetCatalog::AddSubAssets(const std::string& type, std::type_index parentType, std::type_index subType,
                                ErasedFind find) {
    auto it = loaders_.find(type);
    // The finder receives the parent type-erased, so it may only be paired with a loader that
    // produces the parent type it expects.
    if (it == loaders_.end() || it->second.type != parentType) {
        Log::Error("Asset catalog: sub-assets of \"{}\" registered before a loader of that type", type);
        return;
    }
    it->second.subType = subType;
    it->second.find = std::move(find);
}

// ---- loads

void AssetCatalog::Request(std::string_view address, std::type_index wanted, AsyncOperationPtr handle,
                           Success succeed) {
    // A bad or unknown address is not failed on the spot. It is queued with its error, so the
    // handle fails at a frame begin like any other load and the caller has time to attach a
    // callback.
    auto parsed = ParseAssetAddress(address);
    std::optional<AssetLocation> location;
    std::string error;
    if (!parsed) {
        error = parsed.Error();
    } else {
        location = Find(address);
        if (!location) error = "no such address in the asset catalog";
    }
    if (location)
        return Request(*location, std::string(address), wanted, std::move(handle), std::move(succeed));
    pending_.push_back(
        {std::nullopt, std::string(address), error, wanted, std::move(handle), std::move(succeed)});
}

void AssetCatalog::Request(const AssetLocation& location, std::string requested, std::type_index wanted,
                           AsyncOperationPtr handle, Success succeed) {
    // The hold is taken when the request is made, not when it loads, so Release can find a record
    // for a handle whose load is still waiting.
    Hold(handle, CacheId(location));
    pending_.push_back({location, std::move(requested), {}, wanted, std::move(handle), std::move(succeed)});
}

void AssetCatalog::RequestAll(std::string_view label, std::type_index wanted, AsyncOperationPtr handle,
                              std::function<void(std::vector<Erased>)> succeed) {
    const std::vector<AssetLocation> locations = Locate(label);
    if (locations.empty()) {
        // The missing success callback is never called: without a location the value stays null,
        // and Process fails the handle first.
        pending_.push_back({std::nullopt, std::string(label), "no asset has this key or label", wanted,
                            std::move(handle), nullptr});
        return;
    }
    // Shared by the requests below, which all complete one handle. Each writes its own slot, so
    // the values keep the order from Locate whatever order they finish in.
    struct Gather {
        std::vector<Erased> values;
        std::size_t missing;
        std::function<void(std::vector<Erased>)> succeed;
    };
    auto gather = std::make_shared<Gather>(
        Gather{std::vector<Erased>(locations.size()), locations.size(), std::move(succeed)});
    for (std::size_t i = 0; i < locations.size(); ++i) {
        Request(locations[i], locations[i].address, wanted, handle, [gather, i](const Erased& value) {
            gather->values[i] = value;
            // With three assets the count goes 3, 2, 1, 0 and the last success delivers the list.
            // If the second fails, the handle is already done, the third is skipped, and the list
            // is never delivered.
            if (--gather->missing == 0) gather->succeed(std::move(gather->values));
        });
    }
}

void AssetCatalog::Hold(const AsyncOperationPtr& handle, const std::string& cacheId) {
    HandleRecord& record = handles_[handle.get()];
    if (!SameHandle(record.handle, handle.get()))
        record = HandleRecord{handle, {}};  // a dead handle's address
    // A group load adds one id per location, and ids can repeat when locations share a file.
    // Release tolerates that because it removes every matching holder at once.
    record.cacheIds.push_back(cacheId);
    cache_[cacheId].holders.push_back(handle);
}

void AssetCatalog::OnFrameBegin() {
    // Requests made while this batch runs (from completion callbacks) wait for the next frame.
    std::vector<Pending> batch = std::move(pending_);
    // A moved-from vector is only guaranteed to be valid, so it is emptied explicitly before
    // callbacks add to it.
    pending_.clear();
    // Failures are remembered for this batch only; a request in a later frame tries the file
    // again.
    std::map<std::string, std::string> failedThisFrame;
    for (Pending& pending : batch) Process(pending, failedThisFrame);
}

void AssetCatalog::Process(Pending& pending, std::map<std::string, std::string>& failedThisFrame) {
    // The queued request keeps the handle alive, so its address still identifies it here. Erasing
    // the mark as it is read stops it from applying to a later handle at that address. For a group
    // load the first part fails the handle and the others stop at the next check.
    if (releasedEarly_.erase(pending.handle.get())) {
        pending.handle->Fail(pending.requested + ": released before the load finished");
        return;
    }
    if (pending.handle->IsDone()) return;  // another part of the same LoadAllAsync already failed it
    std::string error = pending.error;
    Erased value;
    if (pending.location) {
        const AssetLocation& location = *pending.location;
        const std::string sub = location.subAsset;
        auto loader = loaders_.find(location.type);
        if (loader == loaders_.end() || !loader->second.load) {
            error = "no loader for assets of type \"" + location.type + "\"";
        } else if (failing_.count(pending.requested) || failing_.count(location.address)) {
            // Requests can be forced to fail by the text they used or by the entry's address,
            // before the cache or the loader is touched.
            error = "made to fail";
        } else if (!sub.empty() && !loader->second.find) {
            error = "assets of type \"" + location.type + "\" have no sub-assets";
        } else if ((sub.empty() ? loader->second.type : loader->second.subType) != pending.wanted) {
            // Values are stored without their type, so this comparison is what ensures the caller
            // gets the type it asked for. It runs before any file is read, and for a sub-asset it
            // compares the part's type instead of the parent's.
            error = "an asset of type \"" + location.type + "\" cannot be loaded as the requested type";
        } else {
            value = Acquire(CacheId(location), loader->second, location, failedThisFrame, error);
            if (value && !sub.empty()) {
                // Only the whole parent is cached, so each sub-asset request runs the finder
                // again. An exception from the finder becomes an ordinary load failure instead of
                // escaping the frame.
                const Erased parent = std::move(value);
                try {
                    value = loader->second.find(parent, sub, error);
                } catch (const std::exception& e) {
                    error = e.what();
                }
                if (!value && error.empty()) error = "no sub-asset \"" + sub + "\"";
            }
        }
    }
    // Every failure path ends here with a null value, so the error is logged and the handle failed
    // in one place.
    if (!value) {
        Log::Error("Asset load failed: {}: {}", pending.requested, error);
        pending.handle->Fail(pending.requested + ": " + error);
        return;
    }
    pending.succeed(value);
}

AssetCatalog::Erased AssetCatalog::Acquire(const std::string& cacheId, const Loader& loader,
                                           const AssetLocation& location,
                                           std::map<std::string, std::string>& failedThisFrame,
                                           std::string& error) {
    // The entry normally exists already, created by Hold with no value in it.
    CacheEntry& entry = cache_[cacheId];
    if (entry.strong) return entry.strong;
    // After the last release the catalog's reference is gone, but someone may still be using the
    // value. Picking it up again avoids a second read and keeps one copy of the asset in memory.
    if ((entry.strong = entry.alive.lock())) return entry.strong;
    // Several requests for a file that just failed share that failure instead of retrying it.
    if (auto failed = failedThisFrame.find(cacheId); failed != failedThisFrame.end()) {
        error = failed->second;
        return nullptr;
    }
    Erased value;
    try {
        value = loader.load(location.path, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!value) {
        if (error.empty()) error = "the loader gave nothing for " + location.path.string();
        // A failure is not stored in the cache entry, so it does not outlast the batch.
        failedThisFrame[cacheId] = error;
        return nullptr;
    }
    entry.strong = value;
    entry.alive = value;
    return value;
}

void AssetCatalog::Release(const AsyncOperationPtr& handle) {
    if (!handle) return;
    auto record = handles_.find(handle.get());
    // A second release of the same handle ends here, as does one whose request never matched an
    // entry.
    if (record == handles_.end() || !SameHandle(record->second.handle, handle.get())) return;
    // The load is still queued, so it is only marked; Process fails the handle when it reaches it.
    if (!handle->IsDone()) releasedEarly_.insert(handle.get());
    for (const std::string& cacheId : record->second.cacheIds) {
        auto entry = cache_.find(cacheId);
        if (entry == cache_.end()) continue;
        auto& holders = entry->second.holders;
        // Holders whose handles died without a release are cleared out too, so they do not keep
        // the asset loaded.
        std::erase_if(holders, [&handle](const std::weak_ptr<AsyncOperation>& holder) {
            return holder.expired() || SameHandle(holder, handle.get());
        });
        // Two loads of one file give two holders: the first release keeps the value, the second
        // lets it go. Code that still has its own pointer keeps it alive beyond that.
        if (holders.empty()) entry->second.strong.reset();
    }
    handles_.erase(record);
    Prune();
}

std::size_t AssetCatalog::ReleaseUnused() {
    std::size_t dropped = 0;
    for (auto& [id, entry] : cache_) {
        // A count of one means the cache's own reference is the last. This catches assets whose
        // handles were dropped without a release, which Prune leaves loaded.
        if (entry.strong && entry.strong.use_count() == 1) {
            entry.strong.reset();
            ++dropped;
        }
    }
    Prune();
    return dropped;
}

// Forgets records of dead handles and cache entries with nothing left to track. An entry stays
// while it has a value, while the value is still alive elsewhere, or while a handle holds it,
// which includes one waiting to load.
void AssetCatalog::Prune() {
    std::erase_if(handles_, [](const auto& item) { return item.second.handle.expired(); });
    for (auto it = cache_.begin(); it != cache_.end();) {
        CacheEntry& entry = it->second;
        std::erase_if(entry.holders,
                      [](const std::weak_ptr<AsyncOperation>& holder) { return holder.expired(); });
        const bool unused = !entry.strong && entry.alive.expired() && entry.holders.empty();
        // Erasing returns the next position, so the loop advances once either way without using an
        // invalid iterator.
        it = unused ? cache_.erase(it) : std::next(it);
    }
}

// True only while the catalog itself keeps the value; an asset released here but still in use
// elsewhere counts as not cached. A sub-asset address answers for its whole parent.
bool AssetCatalog::IsCached(std::string_view address) const {
    auto location = Find(address);
    if (!location) return false;
    auto entry = cache_.find(CacheId(*location));
    return entry != cache_.end() && entry->second.strong != nullptr;
}

}  // namespace engine
