/*
 * Answers scene and prefab documents by asking the catalog first, then matching the key against
 * scene GUIDs, then trying the fallback. LoadDocument calls Scenes and itself while holding the
 * lock, so the mutex has to be recursive. Both go through LoadFile, which keeps parsed files by
 * path for the life of the object, while the scene list is rebuilt once the catalog's revision has
 * moved.
 */
#include "engine/assets/CatalogDocumentSource.h"

#include <algorithm>

#include "engine/assets/StandardLoaders.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

CatalogDocumentSource::CatalogDocumentSource(std::shared_ptr<AssetCatalog> catalog,
                                             std::shared_ptr<DocumentSource> fallback)
    : catalog_(std::move(catalog)), fallback_(std::move(fallback)) {}

// Expects mutex_ to be held, as it reads and fills byPath_. Only a successful parse is stored, so
// a file that failed is read again on the next request.
std::shared_ptr<const Json> CatalogDocumentSource::LoadFile(const AssetLocation& location,
                                                            std::string& error) {
    const std::string path = location.path.string();
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    auto text = ReadFileBounded(location.path, kMaxDocumentBytes);
    if (!text) {
        error = "document \"" + location.address + "\": " + text.Error();
        return nullptr;
    }
    auto json = ParseJson(text.Value(), ParseOptions{.rejectDuplicateKeys = true});
    if (!json) {
        error = "document \"" + location.address + "\" (" + path + ") is not valid JSON: " + json.Error();
        return nullptr;
    }
    auto document = std::make_shared<const Json>(std::move(json).Value());
    byPath_.emplace(path, document);
    return document;
}

std::shared_ptr<const Json> CatalogDocumentSource::LoadDocument(std::string_view key, std::string& error) {
    std::lock_guard lock(mutex_);
    if (auto location = catalog_->Find(key)) return LoadFile(*location, error);
    for (const SceneInfo& scene : Scenes()) {
        // A GUID written only inside a scene file is unknown to Find, so it is turned into the
        // scene's key and looked up again. The key inequality stops endless recursion when a
        // scene's guid equals its key.
        if (scene.guid == key && scene.key != key) return LoadDocument(scene.key, error);
    }
    if (fallback_) return fallback_->LoadDocument(key, error);
    error = "no document \"" + std::string(key) + "\" in the asset catalog";
    return nullptr;
}

std::vector<SceneInfo> CatalogDocumentSource::Scenes() {
    std::lock_guard lock(mutex_);
    if (scenes_ && scenesRevision_ == catalog_->Revision()) return *scenes_;
    std::vector<SceneInfo> scenes;
    for (const AssetLocation& entry : catalog_->Entries()) {
        if (entry.type != "scene") continue;
        // A key a pack overrides is listed once, by the location the key means now.
        const auto current = catalog_->Find(entry.address);
        if (!current || current->path != entry.path) continue;
        std::string error;
        auto document = LoadFile(entry, error);
        if (!document) {
            Log::Error("Scene skipped: {}", error);
            continue;
        }
        SceneInfo info;
        info.key = entry.address;
        try {
            // The default applies only when the member is absent. A wrong type, such as a
            // buildIndex of "2" in quotes, throws, and the catch drops that one scene.
            info.name = document->value("name", entry.path.stem().string());
            info.guid = entry.guid.empty() ? document->value("guid", std::string{}) : entry.guid;
            info.buildIndex = document->value("buildIndex", -1);
        } catch (const std::exception& e) {
            Log::Error("Scene skipped: \"{}\" has a malformed name, guid or buildIndex: {}", entry.address,
                       e.what());
            continue;
        }
        scenes.push_back(std::move(info));
    }
    if (fallback_) {
        for (SceneInfo& info : fallback_->Scenes()) {
            const bool listed = std::any_of(scenes.begin(), scenes.end(), [&info](const SceneInfo& known) {
                // Empty GUIDs are not compared, or two unrelated scenes without one would count as
                // the same.
                return known.key == info.key || (!info.guid.empty() && known.guid == info.guid);
            });
            if (!listed) scenes.push_back(std::move(info));
        }
    }
    scenes_ = scenes;
    scenesRevision_ = catalog_->Revision();
    return scenes;
}

}  // namespace engine
