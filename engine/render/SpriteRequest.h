#pragma once
// A sprite asked of the asset catalog by address ("atlases/food[tomato]") on behalf of a component:
// the answer is handed over when it arrives, unless a newer request or a cancel came first. The
// catalog's handle is released with the request (so a component that owns one releases it when it
// goes).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRequest {
public:
    SpriteRequest() = default;
    ~SpriteRequest() { Cancel(); }
    SpriteRequest(const SpriteRequest&) = delete;
    SpriteRequest& operator=(const SpriteRequest&) = delete;

    // Without a catalog (headless unit tests) nothing arrives and a warning names the address.
    void Load(const std::string& address, std::function<void(std::shared_ptr<const Sprite>)> deliver);
    void Cancel();

private:
    AsyncOperationPtr handle_;
    std::shared_ptr<bool> current_;  // its callback delivers only while this is the live request
};

}  // namespace engine
