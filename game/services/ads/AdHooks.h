#pragma once
// What the ads ask of the layers above them, installed by those layers when they wake: the player
// manager answers for the profile, the audio manager for the sound. Without a profile answer there
// is no profile (no interstitials, no no-ads grant); without sound hooks ads leave the sound alone.
// One set per engine.
#include <functional>
#include <optional>

namespace Brisolo::Managers::AdHooks {

struct ProfileView {
    int playerStars = 0;
    bool noAds = false;
};
using ProfileQuery = std::function<std::optional<ProfileView>()>;

struct Sound {
    std::function<void()> playMapMusic;
    std::function<void()> stopAll;
    // Before a rewarded video; answers whether the music was muted (there was something to mute).
    std::function<bool()> muteMusicForVideo;
    std::function<void()> restoreMusicAfterVideo;
};

void InstallProfile(ProfileQuery query);
void InstallSound(Sound sound);

std::optional<ProfileView> Profile();
const Sound& SoundHooks();

}  // namespace Brisolo::Managers::AdHooks
