#pragma once
// Whether a recipe tutorial runs, for the spine and the subsystems below the kitchen: the tutorial
// manager installs the answer when it wakes. No answer (nullopt) while no tutorial manager is live
// or none has installed one. One per engine.
#include <functional>
#include <optional>

namespace Brisolo::TutorialGate {

using Query = std::function<std::optional<bool>()>;

void Install(Query query);
std::optional<bool> Running();

}  // namespace Brisolo::TutorialGate
