#pragma once
// How the spine voices its sounds (the pop-up sounds, the buttons): the audio manager installs the
// player when it wakes. Without one nothing plays. One per engine.
#include <functional>
#include <string>

namespace Brisolo::SoundHook {

using Player = std::function<void(const std::string& soundId)>;

void Install(Player player);
void Play(const std::string& soundId);

}  // namespace Brisolo::SoundHook
