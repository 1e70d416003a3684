#pragma once
// Reads input scripts (the grammar is in docs/engine.md). Pure: no engine needed, nothing
// logged; a malformed line answers "<source>:<line>: <what is wrong>".
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/script/Script.h"
#include "engine/storage/Result.h"

namespace engine {

Result<Script> ParseScript(std::string_view text, std::string source);

// Reads and parses a script file; the file's path as given names it in errors.
Result<Script> LoadScriptFile(const std::filesystem::path& path);

}  // namespace engine
