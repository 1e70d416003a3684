#pragma once
// Opens http and https links with the system's browser through SDL. Other schemes (the store's)
// have no handler on a desktop: they are logged.
#include "engine/device/UrlOpener.h"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
