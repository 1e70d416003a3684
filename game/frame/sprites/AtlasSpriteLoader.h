#pragma once
// Hands out sprites of the atlases by atlas address and sprite name. A cached sprite is handed over at
// once; otherwise the callback waits in the address's list and the loader streams one address at a
// time (at most one a frame, first asked first loaded), so every widget asking for the same sprite
// shares one load. Loaded sprites stay cached until UnloadAllAssets (every way to the map).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/render/Sprite.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo {

class AtlasSpriteLoader : public SingletonInstance<AtlasSpriteLoader> {
    ENGINE_COMPONENT(AtlasSpriteLoader, engine::Component)
public:
    using SpriteAction = std::function<void(const std::shared_ptr<const engine::Sprite>&)>;
    using SpriteHandle = engine::AsyncHandle<std::shared_ptr<const engine::Sprite>>;

    // "atlas[name]".
    static std::string SpriteAddress(const std::string& spriteAtlasAddress, const std::string& spriteName);

    // A name that is empty or "0", or an empty atlas address, asks for nothing: the callback never runs.
    // It also never runs when the load fails. A request without a callback still loads the sprite.
    void GetSprite(const std::string& spriteAtlasAddress, const std::string& spriteName,
                   SpriteAction spriteAction);
    // Releases every cached sprite and forgets the requests not yet started; a load under way completes.
    void UnloadAllAssets();

    void Update() override;
    void OnDestroy() override;

    bool IsCached(const std::string& address) const { return assetsReferenceDictionary.contains(address); }
    bool IsWaiting(const std::string& address) const { return queueDictionary.contains(address); }
    const std::deque<std::string>& Queue() const { return assetQueue; }
    const std::optional<std::string>& LoadingAddress() const { return lockItem; }

private:
    void StartNextLoad();
    void OnLoaded(const std::string& address, const SpriteHandle& handle);
    void EndLoad();
    void ReleaseCached();

    std::unordered_map<std::string, SpriteHandle> assetsReferenceDictionary;
    std::unordered_map<std::string, std::vector<SpriteAction>> queueDictionary;
    std::deque<std::string> assetQueue;
    std::optional<std::string> lockItem;
    bool waitingResponse = false;
};

}  // namespace Brisolo
