#pragma once
// Opens a link outside the game (the browser, the store). An engine service: the app installs the
// SDL one in a window and the logging one headless; tests install a recording fake. Callers decide
// which links may be opened; an opener never hands a link to a shell.
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Answers whether the link was handed to the system.
    virtual bool Open(const std::string& url) = 0;
};

// The link's scheme in lower case ("https" for "HTTPS://x"), or empty when the link does not start
// with a well-formed "scheme://".
std::string UrlScheme(std::string_view url);

}  // namespace engine
