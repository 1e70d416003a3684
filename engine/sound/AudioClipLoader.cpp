/*
 * Registers an "audio" loader that decodes a file through AudioClip::LoadFile and hands back a
 * shared clip, or null with the reason copied into `error`.
 */
#include "engine/sound/AudioClipLoader.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/sound/AudioClip.h"

namespace engine {

void RegisterAudioLoader(AssetCatalog& catalog) {
    catalog.RegisterLoader<AudioClip>(
        "audio", [](const std::filesystem::path& path, std::string& error) -> std::shared_ptr<AudioClip> {
            auto clip = AudioClip::LoadFile(path);
            if (!clip) {
                error = clip.Error();
                return nullptr;
            }
            return std::make_shared<AudioClip>(std::move(clip).Value());
        });
}

}  // namespace engine
