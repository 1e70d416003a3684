/*
 * Works out a prize's currency amount in two steps: `RemoteOrDefault` settles the percentage and
 * the minimum, then `PrizeAmountRule` does the arithmetic from its arguments alone.
 */
#include "game/meta/prizes/PrizeAmount.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/Log.h"
#include "game/services/remote/RemoteConfigDefaults.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace Brisolo::Managers {
namespace {

// An unknown key is logged and reads as 0; if both keys were unknown, the rule would still give 1.
float BuiltInDefault(const std::string& key) {
    for (const auto& [name, value] : RemoteConfigDefaultsTable()) {
        if (name != key) continue;
        return std::visit([](auto number) { return static_cast<float>(number); }, value);
    }
    engine::Log::Error("The prize machine's remote value '{}' has no built-in default", key);
    return 0.0f;
}

// -1 marks a value that is not ready; a prize must not be computed from it.
float RemoteOrDefault(const std::string& key) {
    const RemoteConfigManager* remote = RemoteConfigManager::GetInstance();
    const float value = remote ? remote->GetRemoteValue(key) : -1.0f;
    // Zero is a valid remote value and is kept; only negative ones fall back.
    return value >= 0.0f ? value : BuiltInDefault(key);
}

}  // namespace

// With 10 percent and a minimum of 50, a balance of 1234 gives 123, and a balance of 300 gives 50
// because its share is only 30. A negative balance counts as 0.
std::int32_t PrizeAmountRule(float percentage, float minimum, std::int32_t balance) {
    const float share = std::floor(percentage / 100.0f * static_cast<float>(std::max(balance, 0)));
    const float amount = std::max(share, minimum);
    return std::max(static_cast<std::int32_t>(amount), std::int32_t{1});
}

std::int32_t PrizeAmount(const PrizeAmountKeys& keys, std::int32_t balance) {
    return PrizeAmountRule(RemoteOrDefault(keys.percentage), RemoteOrDefault(keys.minimum), balance);
}

}  // namespace Brisolo::Managers
