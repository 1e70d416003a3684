/*
 * Keeps one set of profile callbacks in the current engine's statics and forwards the rate
 * pop-up's two events to it. A callback that was not set is skipped.
 */
#include "game/services/review/RatingHooks.h"

#include "engine/core/Engine.h"

namespace Brisolo::Services::RatingHooks {
namespace {

Profile& Installed() {
    return engine::Engine::Current().GetStatics().Get<Profile>();
}

}  // namespace

void Install(Profile profile) {
    Installed() = std::move(profile);
}

void PlayerHasOpenedRate() {
    if (const auto& mark = Installed().playerHasOpenedRate) mark();
}

void ClosedRateWithoutRating() {
    if (const auto& heard = Installed().closedRateWithoutRating) heard();
}

}  // namespace Brisolo::Services::RatingHooks
