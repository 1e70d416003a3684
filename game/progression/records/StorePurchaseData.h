#pragma once
// What the store has granted: the one-time packs owned (product ids, in purchase order) and the
// latest transactions granted, so a store that reports one again grants nothing. Saved as it is.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"

namespace Brisolo::Managers {

struct StorePurchaseData : ISaveData {
    // A store reports an unfinished transaction again soon after, never years later.
    static constexpr std::size_t kKeptTransactions = 64;

    std::optional<std::vector<std::string>> entitlements;
    std::optional<std::vector<std::string>> grantedTransactions;  // oldest first

    bool Owns(const std::string& productId) const;
    bool WasGranted(const std::string& transactionId) const;
    // Keeps the id (dropping the oldest past the limit) and, for a one-time pack, the entitlement.
    void RecordGrant(const std::string& transactionId, const std::string& productId, bool oneTime);

    void PrepareSaveData() override {}
    void LoadSaveData() override {}
};
ENGINE_JSON_RECORD(StorePurchaseData, entitlements, grantedTransactions)

}  // namespace Brisolo::Managers
