#pragma once
// A customer's mood, which decides the payment factor, the tip and the faces.
#include <string>

namespace Brisolo::Gameplay {

enum class CustomerState { Angry = 0, Normal = 1, Happy = 2, None = 3 };

// "20% Tip!" and the like; empty for no mood. Coin rain adds 30 points to every tip.
std::string TipLabel(CustomerState state, bool coinRain);

}  // namespace Brisolo::Gameplay
