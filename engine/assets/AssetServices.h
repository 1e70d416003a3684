#pragma once
// Puts the asset services in place for a run: the catalog (from `<authored>/catalog/`), remote
// content (cache in `<data dir>/remote-content/`) and the document source over the catalog.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/CatalogDocumentSource.h"
#include "engine/assets/RemoteContent.h"

namespace engine {

struct AssetServicesSetup {
    AssetRoots roots;
    std::filesystem::path dataDir;
    std::filesystem::path remoteRoot;  // empty: no remote packs
    // Where scenes and prefabs not in the catalog come from; may be null.
    std::shared_ptr<DocumentSource> fallbackDocuments;
};

struct AssetServices {
    std::shared_ptr<AssetCatalog> catalog;
    std::shared_ptr<RemoteContent> remote;
    std::shared_ptr<CatalogDocumentSource> documents;
    std::string catalogProblems;  // empty when every fragment merged cleanly (already logged)
};

// Registers AssetCatalog, RemoteContent and DocumentSource as services of the engine.
AssetServices InstallAssetServices(Engine& engine, const AssetServicesSetup& setup);

}  // namespace engine
