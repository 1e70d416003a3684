#pragma once
// The asset catalog's drawing types:
//   "atlas":  a frame index (and the PNG it names) as SpriteAtlas; "atlas[sprite]" is one of its
//             frames as Sprite, sharing the atlas's lifetime. A missing frame fails that load.
//   "sprite": a PNG as one Sprite covering the whole image (pivot centred, 100 pixels per unit).
namespace engine {

class AssetCatalog;

void RegisterRenderLoaders(AssetCatalog& catalog);

}  // namespace engine
