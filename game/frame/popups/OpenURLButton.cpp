/*
 * Checks a link's text and passes it to the UrlOpener service; a refused link is logged as an
 * error, a missing service as a warning.
 */
#include "game/frame/popups/OpenURLButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(OpenURLButton) {
    type.Method("OpenLink", &OpenURLButton::OpenLink);
}

bool OpenURLButton::IsAllowedLink(std::string_view url) {
    const std::string scheme = engine::UrlScheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "market") return false;
    if (url.size() <= scheme.size() + 3) return false;
    return std::ranges::none_of(url, [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

void OpenURLButton::OpenLink(const std::string& url) {
    if (!IsAllowedLink(url)) {
        engine::Log::Error("OpenURLButton: refused to open the link '{}'", url);
        return;
    }
    engine::UrlOpener* opener = engine::Engine::Current().Service<engine::UrlOpener>();
    if (!opener) {
        engine::Log::Warning("OpenURLButton: nothing can open links here: {}", url);
        return;
    }
    opener->Open(url);
}

}  // namespace Brisolo
