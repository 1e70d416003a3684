#pragma once
// The loaders every catalog has: "json", "scene" and "prefab" as engine::Json, "text" as std::string.
#include <cstddef>

namespace engine {

class AssetCatalog;

// Larger files are refused: the readers are bounded like every reader of the game's data.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;

void RegisterStandardLoaders(AssetCatalog& catalog);

}  // namespace engine
