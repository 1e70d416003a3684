#pragma once
// The SDL_mixer backend. Kept behind a factory so no SDL type leaves the .cpp.
#include <memory>
#include <string>

#include "engine/sound/SoundBackend.h"

namespace engine {

// Opens the audio device; null with `whyNot` set when the machine has none (or only a virtual
// driver, unless `acceptVirtualDriver`).
std::unique_ptr<SoundBackend> OpenSdlSoundBackend(bool acceptVirtualDriver, std::string& whyNot);

}  // namespace engine
