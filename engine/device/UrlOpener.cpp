/*
 * Reads a link's scheme by checking and lowering each character before "://".
 */
#include "engine/device/UrlOpener.h"

namespace engine {

std::string UrlScheme(std::string_view url) {
    const std::size_t end = url.find("://");
    if (end == std::string_view::npos || end == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(other && i > 0)) return {};
        scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return scheme;
}

}  // namespace engine
