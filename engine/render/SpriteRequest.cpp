/*
 * Loads a sprite through the catalog, one request at a time. Load cancels the previous request,
 * keeps the new handle and makes a shared token that the completion callback holds only weakly, so
 * dropping the token is what silences an answer still to come.
 */
#include "engine/render/SpriteRequest.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AssetCatalog* Catalog() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Service<AssetCatalog>() : nullptr;
}

}  // namespace

void SpriteRequest::Load(const std::string& address,
                         std::function<void(std::shared_ptr<const Sprite>)> deliver) {
    Cancel();
    AssetCatalog* catalog = Catalog();
    if (!catalog) {
        Log::Warning("No asset catalog to load the sprite \"{}\"", address);
        return;
    }
    auto handle = catalog->LoadAsync<Sprite>(address);
    handle_ = handle;
    current_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> live = current_;
    handle->OnCompleted([live, deliver = std::move(deliver)](AsyncOperation& operation) {
        if (live.expired() || !operation.Succeeded()) return;  // replaced, cancelled, or failed (logged)
        deliver(static_cast<AsyncResult<std::shared_ptr<const Sprite>>&>(operation).Result());
    });
}

void SpriteRequest::Cancel() {
    // Dropped before the handle is released, so a callback that ran during the release would
    // already find its request expired.
    current_.reset();
    if (!handle_) return;
    if (AssetCatalog* catalog = Catalog()) catalog->Release(handle_);
    handle_.reset();
}

}  // namespace engine
