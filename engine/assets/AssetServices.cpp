/*
 * Builds the catalog, then the remote content and document source that share it, and registers all
 * three with the engine. Problems met while merging fragments are handed back as text and do not
 * stop the setup.
 */
#include "engine/assets/AssetServices.h"

namespace engine {

AssetServices InstallAssetServices(Engine& engine, const AssetServicesSetup& setup) {
    AssetServices services;
    services.catalog = std::make_shared<AssetCatalog>(engine, setup.roots);
    if (auto loaded = services.catalog->LoadFragments(setup.roots.authored / "catalog"); !loaded)
        services.catalogProblems = loaded.Error();
    services.remote = std::make_shared<RemoteContent>(
        engine, services.catalog,
        RemoteContentOptions{setup.remoteRoot, RemoteContent::CacheDirIn(setup.dataDir)});
    services.documents = std::make_shared<CatalogDocumentSource>(services.catalog, setup.fallbackDocuments);
    engine.SetService(services.catalog);
    engine.SetService(services.remote);
    // The explicit type registers it under the interface rather than the concrete class.
    engine.SetService<DocumentSource>(services.documents);
    return services;
}

}  // namespace engine
