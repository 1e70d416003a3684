#pragma once
// Scene and prefab documents addressed through the asset catalog, by catalog key or GUID (a scene
// also by the GUID inside its file). Keys the catalog does not know go to the fallback source, so
// folders of documents keep working beside the catalog.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/DocumentSource.h"

namespace engine {

class CatalogDocumentSource final : public DocumentSource {
public:
    explicit CatalogDocumentSource(std::shared_ptr<AssetCatalog> catalog,
                                   std::shared_ptr<DocumentSource> fallback = nullptr);

    std::shared_ptr<const Json> LoadDocument(std::string_view key, std::string& error) override;
    // The catalog's "scene" entries, then the fallback's scenes the catalog does not list.
    std::vector<SceneInfo> Scenes() override;

private:
    std::shared_ptr<const Json> LoadFile(const AssetLocation& location, std::string& error);

    std::shared_ptr<AssetCatalog> catalog_;
    std::shared_ptr<DocumentSource> fallback_;
    std::recursive_mutex mutex_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> byPath_;
    std::optional<std::vector<SceneInfo>> scenes_;
    std::uint64_t scenesRevision_ = 0;
};

}  // namespace engine
