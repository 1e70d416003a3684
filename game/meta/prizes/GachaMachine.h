#pragma once
// The prize machine: a set of five prizes of rising value (one per tier) revealed one pull at a time
// in a weighted random order. A set lives twelve hours from its creation, or until its last prize is
// collected; then the next opening (or the once-a-second check while the scene is loaded) makes a new
// one. Tiers 3 and 4 wait for another restaurant's content; each prize is saved as it arrives, and a
// tier that cannot be filled gets a fallback so that every set has its five prizes.
//
// Scene placement: after the player manager, the wallet, the restaurant manager and the power-up
// catalogue, which it reads.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/frame/SingletonInstance.h"
#include "game/meta/prizes/GachaConfig.h"
#include "game/progression/records/GachaData.h"

namespace Brisolo::UI {
class GachaView;
}

namespace Brisolo::Managers {

struct UpgradablePrize;

// What a pull's popup is opened with: the tapped tray and the price to show.
struct GachaPullRequest {
    std::int32_t trayIndex = 0;
    std::int32_t amount = 0;
};

class GachaMachine : public SingletonInstance<GachaMachine> {
    ENGINE_COMPONENT(GachaMachine, engine::Component)
public:
    static constexpr std::int32_t kPrizeCount = 5;
    static constexpr const char* kViewController = "GachaViewController";
    static constexpr const char* kAvailablePrizesView = "AvailablePrizesViewController";
    static constexpr const char* kVideoOfferView = "VideoGachaViewController";
    static constexpr const char* kGemConfirmationView = "GachaTrayPurchaseViewController";
    static constexpr const char* kPrizeWinView = "PrizeWinViewController";
    static constexpr const char* kAllCollectedView = "AllGachaPrizesCollectedViewController";

    // Authored.
    std::string gachaConfigAsset;
    GachaConfig gachaConfig;
    std::string currencyIconsPath;
    std::string mixedRewardImageName;
    std::string mixedPrizeTitleLocaleKey;
    std::string energyAtlasPath;
    std::string energySpriteName;
    std::string energyPrizeTitle;
    // Seconds a tier 3 or 4 prize may wait for its restaurant's content before the mixed prize
    // takes its place.
    float upgradableLoadTimeout = 10.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    // ---- the set
    // Opening the machine: renews the set when it is due, otherwise completes and shows it.
    void Init();
    bool HasEnoughLevel() const;
    bool HasNewPrizes() const;
    // Expired, fully collected or empty.
    bool IsDue() const;
    // `resetTime` minus now; negative once expired.
    engine::TimeSpan GetRemainingTime() const;
    // A new record, saved, and its prizes generated.
    void ResetAll();
    // The profile's record; null (logged) without a profile.
    GachaData* GetGachaData() const;
    // The first prize of that tier; none when the set has none.
    static const GachaPrizeSavedInfo* GetPrizeByTier(const std::vector<GachaPrizeSavedInfo>& prizes,
                                                     std::int32_t tier);
    // Opens the prize list unless it was shown for this set (or `forceOpen`) and marks it shown.
    void OpenAvailablePrizesPopup(bool forceOpen);
    bool IsShowingGachaScreen() const;

    // ---- pulls (GachaPulls.cpp)
    // The price of the next pull; pulls past the authored list pay the last price (logged).
    GachaPrice NextPrice() const;
    std::int32_t CostToOpenNextTray() const { return NextPrice().amount; }
    bool MustToWatchVideoToUnlock() const { return NextPrice().canBuyWithADVideo; }
    // A tray tap: the video offer, the pull at once when free, or the gem confirmation.
    void ReceivePrize(std::int32_t trayIndex);
    // The pull itself: spends the price, credits the next prize of the order and saves. False
    // (nothing changed) when the set has no prize left for it, the tray is out of range or the
    // player cannot pay (the shop opens).
    bool NextPrize(std::int32_t trayIndex);
    // The revealed-prize popup, at once.
    void OpenPrizeWinAnimation();
    // The revealed-prize popup closed: the all-collected popup that waited for it opens.
    void OnPrizePopupClosed();
    // The machine's screen, when the scene has it.
    static UI::GachaView* MachineView();

protected:
    void OnInitialize() override;

private:
    void GenerateNewPrizes();
    void CreatePrizeOfTier(std::int32_t tier);
    void RequestUpgradablePrize(std::int32_t tier);
    void ReceiveUpgradablePrize(std::uint64_t setNumber, std::int32_t tier, const UpgradablePrize& prize);
    engine::Routine FallBackWhenContentIsLate(std::uint64_t setNumber);
    // Appends the prize (an exhausted upgradable becomes the mixed prize) and shows a full set.
    void CreateAndAddToPrizes(GachaPrizeSavedInfo prize);
    GachaPrizeSavedInfo MixedPrize(GachaPrizeType upgradableType, std::int32_t chance) const;
    // Fills every tier the set lacks and no load is still bringing.
    void CompleteShortSet();
    void InitGacha();
    void SaveGame() const;

    // Pull steps (GachaPulls.cpp).
    GachaPrizeSavedInfo* PrizeOfNextPull(std::int32_t trayIndex) const;
    bool CanPay(const GachaPrice& price) const;
    void SpendHCToOpenTray(const GachaPrice& price);
    void CreditPrize(const GachaPrizeSavedInfo& prize);
    void CreditUpgradable(const GachaPrizeSavedInfo& prize);
    void CloseViewOnAllPrizesCollected(GachaData& data);
    void OfferMissingCurrency(const GachaPrice& price);
    void OpenAllCollectedPopup();

    // Tiers waiting for content, of the set numbered `setNumber_` (memory only).
    std::set<std::int32_t> pendingTiers_;
    std::uint64_t setNumber_ = 0;
    float sinceRenewalCheck_ = 0.0f;
    bool allCollectedAfterPrize_ = false;
};

}  // namespace Brisolo::Managers
