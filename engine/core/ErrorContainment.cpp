/*
 * Rethrows the exception being handled to find out its type, so call this only from inside a catch
 * block.
 */
#include "engine/core/ErrorContainment.h"

#include <exception>

namespace engine {

void LogContainedException(std::string_view origin) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception in {}: {}", origin, e.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", origin);
    }
}

}  // namespace engine
