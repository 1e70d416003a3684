/*
 * Keeps one set of profile and sound callbacks in the current engine's statics; installing again
 * replaces the earlier callback.
 */
#include "game/services/ads/AdHooks.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers::AdHooks {
namespace {

struct Installed {
    ProfileQuery profile;
    Sound sound;
};

Installed& Hooks() {
    return engine::Engine::Current().GetStatics().Get<Installed>();
}

}  // namespace

void InstallProfile(ProfileQuery query) {
    Hooks().profile = std::move(query);
}

void InstallSound(Sound sound) {
    Hooks().sound = std::move(sound);
}

std::optional<ProfileView> Profile() {
    const ProfileQuery& query = Hooks().profile;
    // Empty both when no query is installed and when the query itself has no profile.
    return query ? query() : std::nullopt;
}

const Sound& SoundHooks() {
    return Hooks().sound;
}

}  // namespace Brisolo::Managers::AdHooks
