#pragma once
// Output helpers shared by the asset tools: a build that is interrupted must never leave a
// half-written file that looks newer than its inputs.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Writes to a temporary file beside `path`, then renames it over `path`. Throws std::runtime_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Renames an already written temporary file over `path` (for writers that take a file name).
void CommitTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path);
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
// A Make-style dependency file ("target: dep dep ...") so the build reruns the tool when any file
// it read changes, including files named inside the inputs.
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& inputs);
std::string ReadTextFile(const std::filesystem::path& path);

}  // namespace tools
