/*
 * Answers what is owned and what was already granted by searching two lists, where an absent list
 * counts as empty. RecordGrant appends the transaction id without looking for it, so WasGranted
 * has to be asked first.
 */
#include "game/progression/records/StorePurchaseData.h"

#include <algorithm>

namespace Brisolo::Managers {
namespace {

bool Holds(const std::optional<std::vector<std::string>>& list, const std::string& value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

}  // namespace

bool StorePurchaseData::Owns(const std::string& productId) const {
    return Holds(entitlements, productId);
}

bool StorePurchaseData::WasGranted(const std::string& transactionId) const {
    return Holds(grantedTransactions, transactionId);
}

void StorePurchaseData::RecordGrant(const std::string& transactionId, const std::string& productId,
                                    bool oneTime) {
    std::vector<std::string>& granted =
        grantedTransactions ? *grantedTransactions : grantedTransactions.emplace();
    granted.push_back(transactionId);
    // A 65th id pushes out the first. Erasing up to end - 64 also trims a longer loaded list in
    // one step.
    if (granted.size() > kKeptTransactions)
        granted.erase(granted.begin(), granted.end() - static_cast<std::ptrdiff_t>(kKeptTransactions));
    if (oneTime && !Owns(productId))
        (entitlements ? *entitlements : entitlements.emplace()).push_back(productId);
}

}  // namespace Brisolo::Managers
