/*
 * Renames a file to a time-stamped name beside it and returns the new path, passing a failed
 * rename back as a message.
 */
#include "engine/storage/DamagedFile.h"

#include <string>
#include <system_error>

#include <fmt/format.h>

namespace engine {

Result<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, const DateTime& when) {
    using Moved = Result<std::filesystem::path>;
    const std::string stem = file.string() + ".damaged-" + when.ToString("yyyyMMdd-HHmmss");
    std::error_code error;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::filesystem::path target = attempt == 1 ? stem : fmt::format("{}-{}", stem, attempt);
        // On POSIX, rename replaces an existing target, so taken names are passed over to keep
        // earlier damaged copies. The last name tried ends in "-100".
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(file, target, error);
        if (error)
            return Moved::Failure(fmt::format("cannot move {} aside: {}", file.string(), error.message()));
        return Moved::Success(target);
    }
    return Moved::Failure(
        fmt::format("cannot move {} aside: every damaged-file name is taken", file.string()));
}

}  // namespace engine
