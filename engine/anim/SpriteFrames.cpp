#include "engine/anim/SpriteFrames.h"

#include <map>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRequest.h"

namespace engine {
namespace {

struct SpriteFrameCache {
    struct Entry {
        SpriteRequest request;  // asked once; a failed load never delivers (the catalog logs why)
        std::shared_ptr<const Sprite> sprite;
        bool requested = false;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

std::shared_ptr<const Sprite> SpriteFrames::Get(Engine& engine, const std::string& address) {
    if (address.empty() || !engine.Service<AssetCatalog>()) return nullptr;
    auto& entry = engine.GetStatics().Get<SpriteFrameCache>().entries[address];
    if (!entry.requested) {
        entry.requested = true;
        entry.request.Load(
            address, [&entry](std::shared_ptr<const Sprite> sprite) { entry.sprite = std::move(sprite); });
    }
    if (entry.sprite) entry.request.Cancel();  // the cache keeps its own share of the sprite
    return entry.sprite;
}

}  // namespace engine
