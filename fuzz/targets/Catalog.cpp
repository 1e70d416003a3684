// The asset catalog's readers: a local catalog fragment and the remote catalog of content packs.
#include "engine/assets/CatalogFragment.h"
#include "engine/assets/RemoteCatalog.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = engine::ParseJson(fuzz::Text(data, size), {.rejectDuplicateKeys = true});
    if (!json) return 0;
    const engine::FragmentRoots roots{{{"authored", "/assets"}, {"built", "/built"}}, "authored"};
    (void)engine::ParseCatalogFragment(json.Value(), "fuzz.json", roots);
    (void)engine::ParseRemoteCatalog(json.Value(), "/data/packs");
    return 0;
}
