/*
 * Streams atlas sprites through the asset catalog one at a time and caches the handles. GetSprite
 * answers from the cache or files the callback under its address; Update starts the next load when
 * none is running, and OnLoaded caches the result and calls those waiting. An address keeps its
 * entry in queueDictionary from the first request until its load ends, which is how later requests
 * join it.
 */
#include "game/frame/sprites/AtlasSpriteLoader.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(AtlasSpriteLoader) {
    type.Method("UnloadAllAssets", &AtlasSpriteLoader::UnloadAllAssets);
}

namespace {

engine::AssetCatalog* Catalog() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->Service<engine::AssetCatalog>() : nullptr;
}

bool IsValid(const AtlasSpriteLoader::SpriteHandle& handle) {
    return handle && handle->Succeeded() && handle->Result();
}

}  // namespace

std::string AtlasSpriteLoader::SpriteAddress(const std::string& spriteAtlasAddress,
                                             const std::string& spriteName) {
    return spriteAtlasAddress + "[" + spriteName + "]";
}

void AtlasSpriteLoader::GetSprite(const std::string& spriteAtlasAddress, const std::string& spriteName,
                                  SpriteAction spriteAction) {
    if (spriteName.empty() || spriteName == "0" || spriteAtlasAddress.empty()) return;
    const std::string address = SpriteAddress(spriteAtlasAddress, spriteName);
    if (auto cached = assetsReferenceDictionary.find(address);
        cached != assetsReferenceDictionary.end() && IsValid(cached->second)) {
        if (spriteAction) spriteAction(cached->second->Result());
        return;
    }
    // Only the first request queues the address: three widgets asking for one sprite make one
    // queue entry and three callbacks. This also holds while the load is already running.
    auto [waiters, isNew] = queueDictionary.try_emplace(address);
    waiters->second.push_back(std::move(spriteAction));
    if (isNew) assetQueue.push_back(address);
}

void AtlasSpriteLoader::Update() {
    if (waitingResponse || assetQueue.empty()) return;
    StartNextLoad();
}

void AtlasSpriteLoader::StartNextLoad() {
    waitingResponse = true;
    lockItem = assetQueue.front();
    assetQueue.pop_front();
    // A copy, because OnLoaded resets lockItem through EndLoad while still using the address.
    const std::string address = *lockItem;
    engine::Log::Debug("<color=cyan>[Sprite Loader ] Loading Sprite: {}</color>", address);
    engine::AssetCatalog* catalog = Catalog();
    if (!catalog) {
        // Reported as a failed load, so the waiting list is dropped and the loader is free again.
        OnLoaded(address, nullptr);
        return;
    }
    SpriteHandle handle = catalog->LoadAsync<engine::Sprite>(address);
    engine::Ref<AtlasSpriteLoader> self(this);
    // A strong handle captured in its own completion callback would form a cycle and keep the
    // operation alive.
    std::weak_ptr<engine::AsyncResult<std::shared_ptr<const engine::Sprite>>> weak = handle;
    handle->OnCompleted([self, address, weak](engine::AsyncOperation&) {
        SpriteHandle done = weak.lock();
        if (self) {
            self->OnLoaded(address, done);
        } else if (engine::AssetCatalog* assets = Catalog(); assets && done) {
            // The loader was destroyed during the load, so nobody else would give this handle
            // back.
            assets->Release(done);
        }
    });
}

void AtlasSpriteLoader::OnLoaded(const std::string& address, const SpriteHandle& handle) {
    std::vector<SpriteAction> waiters;
    if (auto it = queueDictionary.find(address); it != queueDictionary.end()) {
        // The list is moved out and its entry removed before any callback runs, so a callback can
        // call GetSprite without changing the list being walked.
        waiters = std::move(it->second);
        queueDictionary.erase(it);
    }
    // Comes before the result check, so a failure also lets the next address start.
    EndLoad();
    if (!IsValid(handle)) {
        engine::Log::Error("Sprite load failed.");
        if (engine::AssetCatalog* catalog = Catalog(); catalog && handle) catalog->Release(handle);
        return;
    }
    // Cached before the callbacks run, so a callback asking for the same sprite gets it at once.
    assetsReferenceDictionary[address] = handle;
    // This shared pointer keeps the sprite object alive for the remaining callbacks, even if one
    // of them calls UnloadAllAssets.
    const std::shared_ptr<const engine::Sprite> sprite = handle->Result();
    for (const SpriteAction& action : waiters) {
        if (action) engine::Contain("a sprite callback", [&] { action(sprite); });
    }
}

void AtlasSpriteLoader::EndLoad() {
    lockItem.reset();
    waitingResponse = false;
}

void AtlasSpriteLoader::UnloadAllAssets() {
    ReleaseCached();
    // Only addresses still queued lose their callbacks. The one being loaded has already left
    // assetQueue, so its callbacks still run and its sprite enters the emptied cache.
    for (const std::string& address : assetQueue) queueDictionary.erase(address);
    assetQueue.clear();
}

void AtlasSpriteLoader::ReleaseCached() {
    if (engine::AssetCatalog* catalog = Catalog()) {
        for (const auto& [address, handle] : assetsReferenceDictionary) {
            if (IsValid(handle)) catalog->Release(handle);
        }
    }
    assetsReferenceDictionary.clear();
}

void AtlasSpriteLoader::OnDestroy() {
    ReleaseCached();
}

}  // namespace Brisolo
