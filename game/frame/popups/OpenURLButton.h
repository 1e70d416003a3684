#pragma once
// A button that opens a web or store link; the link is the argument of its click binding:
//   "onClick": [{"target": {"ref": "Settings/Help:OpenURLButton"}, "method": "OpenLink",
//                "arg": "https://example.org/help"}]
// Only http, https and store ("market://") links are opened, through the engine's UrlOpener.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Brisolo {

class OpenURLButton : public engine::Component {
    ENGINE_COMPONENT(OpenURLButton, engine::Component)
public:
    void OpenLink(const std::string& url);

    // A link with one of the allowed schemes, something after it, and no spaces or control
    // characters.
    static bool IsAllowedLink(std::string_view url);
};

}  // namespace Brisolo
