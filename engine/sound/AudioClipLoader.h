#pragma once
// The asset catalog's "audio" type: WAV files decoded into AudioClip.
namespace engine {

class AssetCatalog;

void RegisterAudioLoader(AssetCatalog& catalog);

}  // namespace engine
