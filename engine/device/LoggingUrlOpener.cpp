/*
 * Logs the link and answers false, since nothing was handed over.
 */
#include "engine/device/LoggingUrlOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool LoggingUrlOpener::Open(const std::string& url) {
    Log::Info("Open URL (no browser here): {}", url);
    return false;
}

}  // namespace engine
