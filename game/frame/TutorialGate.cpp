/*
 * Stores one replaceable query in the current engine's statics and runs it anew for each question,
 * so no answer is cached here.
 */
#include "game/frame/TutorialGate.h"

#include "engine/core/Engine.h"

namespace Brisolo::TutorialGate {
namespace {

struct TutorialGateSlot {
    Query query;
};

TutorialGateSlot& Installed() {
    return engine::Engine::Current().GetStatics().Get<TutorialGateSlot>();
}

}  // namespace

void Install(Query query) {
    Installed().query = std::move(query);
}

std::optional<bool> Running() {
    const Query& query = Installed().query;
    // Calling an empty query would throw, so it is tested first.
    return query ? query() : std::nullopt;
}

}  // namespace Brisolo::TutorialGate
