#include "engine/anim/SpriteFrames.h"

#include <map>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

struct SpriteFrameCache {
    struct Entry {
        AsyncHandle<std::shared_ptr<const Sprite>> load;
        std::shared_ptr<const Sprite> sprite;
        bool failed = false;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

std::shared_ptr<const Sprite> SpriteFrames::Get(Engine& engine, const std::string& address) {
    if (address.empty()) return nullptr;
    auto* catalog = engine.Service<AssetCatalog>();
    if (!catalog) return nullptr;
    auto& entry = engine.GetStatics().Get<SpriteFrameCache>().entries[address];
    if (entry.sprite || entry.failed) return entry.sprite;
    if (!entry.load) entry.load = catalog->LoadAsync<Sprite>(address);
    if (!entry.load->IsDone()) return nullptr;
    if (entry.load->Succeeded()) {
        entry.sprite = entry.load->Result();
    } else {
        entry.failed = true;
    }
    catalog->Release(entry.load);  // the cache keeps its own share of the sprite
    entry.load.reset();
    return entry.sprite;
}

}  // namespace engine
