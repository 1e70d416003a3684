/*
 * Loads JSON documents from a folder by key, keeps the parsed ones in memory, and derives the
 * scene list from the files under scenes/. Scene lookups scan that list, which is itself filled
 * through LoadDocument, so scenes and other documents share one cache and one mutex. Failed loads
 * are not remembered, so asking again reads the disk again.
 */
#include "engine/core/DocumentSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<SceneInfo> DocumentSource::FindScene(std::string_view keyGuidOrName) {
    for (const SceneInfo& info : Scenes()) {
        // All three fields of one scene are tried before the next scene, so list order decides
        // when a name equals another scene's key.
        if (info.key == keyGuidOrName || info.guid == keyGuidOrName || info.name == keyGuidOrName)
            return info;
    }
    return std::nullopt;
}

std::optional<SceneInfo> DocumentSource::FindScene(int buildIndex) {
    // Scenes without a build index carry -1, so a negative request must not match them.
    if (buildIndex < 0) return std::nullopt;
    for (const SceneInfo& info : Scenes()) {
        if (info.buildIndex == buildIndex) return info;
    }
    return std::nullopt;
}

FolderDocumentSource::FolderDocumentSource(std::filesystem::path root) : root_(std::move(root)) {}

std::shared_ptr<const Json> FolderDocumentSource::LoadDocument(std::string_view key, std::string& error) {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // Two dots are refused anywhere in the key, so "a..b" fails as well as "../a".
    if (key.empty() || key.find("..") != std::string_view::npos || key.front() == '/') {
        error = "invalid document key \"" + std::string(key) + "\"";
        return nullptr;
    }
    const std::filesystem::path path = root_ / (std::string(key) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no document \"" + std::string(key) + "\" (" + path.string() + ")";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto document = std::make_shared<const Json>(Json::parse(text.str()));
        cache_.emplace(std::string(key), document);
        return document;
    } catch (const std::exception& e) {
        error = "document \"" + std::string(key) + "\" is not valid JSON: " + e.what();
        return nullptr;
    }
}

std::vector<SceneInfo> FolderDocumentSource::Scenes() {
    {
        // This lock must end before the loop below, because LoadDocument takes the same
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        if (scenes_) return *scenes_;
    }
    std::vector<SceneInfo> scenes;
    std::error_code ec;
    const std::filesystem::path folder = root_ / "scenes";
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the list, and thus which duplicate a lookup
    // finds, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string key = "scenes/" + file.stem().string();
        std::string error;
        auto document = LoadDocument(key, error);
        if (!document) {
            Log::Error("Scene file skipped: {}", error);
            continue;
        }
        SceneInfo info;
        info.key = key;
        info.name = document->value("name", file.stem().string());
        info.guid = document->value("guid", std::string{});
        info.buildIndex = document->value("buildIndex", -1);
        scenes.push_back(std::move(info));
    }
    std::lock_guard lock(mutex_);
    scenes_ = scenes;
    return scenes;
}

}  // namespace engine
