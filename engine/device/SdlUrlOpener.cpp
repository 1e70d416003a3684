/*
 * Passes http and https links to SDL and refuses the rest, including text without a well-formed
 * scheme, before SDL sees them. SDL_OpenURL answers 0 on success.
 */
#include "engine/device/SdlUrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") {
        Log::Info("No handler for this link on this device: {}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
