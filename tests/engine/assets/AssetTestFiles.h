/*
 * Gives the asset tests a base fixture that ties these helpers together. Files go under the temp
 * folder first, LoadCatalog then reads the fragments from authored/catalog, and Frames lets
 * pending loads finish. Error lines are gathered from construction on, and Logged searches them.
 */
#pragma once
// What the asset tests share: an engine, a temp folder with authored and built roots, a catalog over
// them, file writing, frame stepping and the error lines logged meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::asset_tests {

// Makes the parent folders first, as opening a stream does not, and replaces a file that is
// already there. Binary mode keeps line ends as they are given.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so callers that care have to check for it.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AssetTest : public ::testing::Test {
protected:
    AssetTest()
        : catalog(std::make_shared<AssetCatalog>(engine, AssetRoots{dir / "authored", dir / "built"})),
          listener(Log::AddListener([this](LogLevel level, std::string_view line) {
              if (level == LogLevel::Error) errors.emplace_back(line);
          })) {}
    // The listener holds a pointer to this fixture, so it must be gone before the members it
    // writes to are destroyed.
    ~AssetTest() override { Log::RemoveListener(listener); }

    void Authored(const std::string& path, const std::string& bytes) {
        WriteFile(dir / "authored" / path, bytes);
    }
    void Fragment(const std::string& name, const std::string& json) { Authored("catalog/" + name, json); }
    Result<void> LoadCatalog() { return catalog->LoadFragments(dir / "authored/catalog"); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }
    // Looks for the text anywhere in a line, so a prefix added by the log does not matter.
    bool Logged(const std::string& text) const {
        for (const std::string& line : errors) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The order of these members matters: the catalog is built from dir and engine, and errors
    // must exist before the listener is added. In reverse, the folder is destroyed last, after its
    // users.
    test_support::TempDir dir;
    Engine engine;
    std::shared_ptr<AssetCatalog> catalog;
    std::vector<std::string> errors;
    std::uint64_t listener;
};

}  // namespace engine::asset_tests
