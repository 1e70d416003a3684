#pragma once
// Headless stand-in: logs the link it was asked to open.
#include "engine/device/UrlOpener.h"

namespace engine {

class LoggingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
