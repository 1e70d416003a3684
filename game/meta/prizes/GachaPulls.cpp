// The prize machine's pulls: the price of each pull, the reveal and the crediting of its prize.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/screens/GachaView.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::Managers {
namespace {

// CanPay and OfferMissingCurrency treat every type not listed here as gems.
bool IsCoinPrice(Currencies type) {
    return type == Currencies::ICON_SC || type == Currencies::ICON_SC_NO_OUTLINE;
}

void OpenView(const char* view, std::any param = {}) {
    if (auto* views = ViewManager::GetInstance()) views->PopViewController(view, std::move(param));
}

// A saved amount below 0 would take currency away.
int Credited(int amount, GachaPrizeType type) {
    if (amount >= 0) return amount;
    engine::Log::Error("A prize of type {} holds the amount {}; it credits nothing", static_cast<int>(type),
                       amount);
    return 0;
}

}  // namespace

GachaPrice GachaMachine::NextPrice() const {
    // The default price has an amount of 0 and no video, so ReceivePrize goes straight to the
    // pull.
    if (gachaConfig.rewards.empty()) {
        engine::Log::Error("The prize machine has no pull prices; the pull is free");
        return {};
    }
    const GachaData* data = GetGachaData();
    // The index is clamped because it reaches 5 once all five prizes are collected. With three
    // authored prices and index 4, last is 2, so the log names pull 5 and the price at index 2
    // applies.
    const std::int32_t pull = data ? std::clamp(data->currentPrizeIndex, 0, kPrizeCount - 1) : 0;
    const auto last = static_cast<std::int32_t>(gachaConfig.rewards.size()) - 1;
    if (pull > last)
        engine::Log::Error("The prize machine has no price for pull {}; the last one is used", pull + 1);
    return gachaConfig.rewards[static_cast<std::size_t>(std::min(pull, last))];
}

// Every check a pull must pass before money is involved; ReceivePrize and NextPrize both start
// here. The pointer leads into currentPrizes, so it must not be kept across an append or a reset.
GachaPrizeSavedInfo* GachaMachine::PrizeOfNextPull(std::int32_t trayIndex) const {
    GachaData* data = GetGachaData();
    if (!data) return nullptr;
    if (trayIndex < 0 || trayIndex >= kPrizeCount) {
        engine::Log::Error("The prize machine has no tray {}", trayIndex);
        return nullptr;
    }
    const std::int32_t pull = data->currentPrizeIndex;
    if (pull < 0 || pull >= static_cast<std::int32_t>(data->drawSequence.size())) {
        engine::Log::Warning("The prize set has no pull {} left", pull + 1);
        return nullptr;
    }
    const std::int32_t position = data->drawSequence[static_cast<std::size_t>(pull)];
    // The sequence has its full length from the start, while late prizes are still missing from
    // the list. With three prizes present and a sequence starting with 3, the first pull is
    // refused, and it succeeds once a fourth prize has been added.
    if (position < 0 || position >= static_cast<std::int32_t>(data->currentPrizes.size())) {
        engine::Log::Error("Pull {} reveals prize {}, which the set of {} does not hold", pull + 1, position,
                           data->currentPrizes.size());
        return nullptr;
    }
    GachaPrizeSavedInfo& prize = data->currentPrizes[static_cast<std::size_t>(position)];
    if (prize.collected) {
        engine::Log::Error("Pull {} reveals prize {}, which was already collected", pull + 1, position);
        return nullptr;
    }
    return &prize;
}

// The prize is looked up before any offer opens, so the player is not asked to pay for a pull that
// has nothing to reveal. Only a free pull completes here; the other two views receive the tray
// index with the price so that the pull can be made for that tray.
void GachaMachine::ReceivePrize(std::int32_t trayIndex) {
    GachaPrizeSavedInfo* prize = PrizeOfNextPull(trayIndex);
    if (!prize) return;
    const GachaPrice price = NextPrice();
    if (price.canBuyWithADVideo) {
        if (auto* wallet = PlayerEconomyManager::GetInstance()) wallet->currentPrizeInfo = *prize;
        OpenView(kVideoOfferView, GachaPullRequest{trayIndex, price.amount});
    } else if (price.amount < 1) {
        NextPrize(trayIndex);
    } else {
        OpenView(kGemConfirmationView, GachaPullRequest{trayIndex, price.amount});
    }
}

bool GachaMachine::CanPay(const GachaPrice& price) const {
    // A video price is always payable here because it takes nothing from the wallet. NextPrize
    // does not check that a video was watched; that is up to its caller.
    if (price.canBuyWithADVideo || price.amount < 1) return true;
    const auto* wallet = PlayerEconomyManager::GetInstance();
    if (!wallet) return false;
    return (IsCoinPrice(price.type) ? wallet->ScAmount() : wallet->HcAmount()) >= price.amount;
}

// Prize, price and funds are settled before the first change, so a false result leaves the set and
// the wallet as they were.
bool GachaMachine::NextPrize(std::int32_t trayIndex) {
    GachaPrizeSavedInfo* prize = PrizeOfNextPull(trayIndex);
    GachaData* data = GetGachaData();
    if (!prize || !data) return false;
    // Read before currentPrizeIndex moves on, since NextPrice would then give the price of the
    // following pull.
    const GachaPrice price = NextPrice();
    if (!CanPay(price)) {
        OfferMissingCurrency(price);
        return false;
    }
    SpendHCToOpenTray(price);
    CreditPrize(*prize);
    // Marked before the copy into the wallet, so that currentPrizeInfo also carries the collected
    // state and the tray.
    prize->collected = true;
    prize->collectedAtIndex = trayIndex;
    if (auto* wallet = PlayerEconomyManager::GetInstance()) wallet->currentPrizeInfo = *prize;
    ++data->currentPrizeIndex;
    SaveGame();
    engine::Log::Info("Prize machine pull {} on tray {}: prize type {}, amount {}", data->currentPrizeIndex,
                      trayIndex, static_cast<int>(prize->type), prize->primaryAmount);
    // The popup reads the prize in flight as it opens, so it opens once the prize is set.
    if (!price.canBuyWithADVideo) OpenPrizeWinAnimation();
    if (AudioManager* audio = AudioManager::GetInstance())
        StartRoutine(
            audio->PlaySounds({GameConstants::SFX_GACHA_REVEAL, GameConstants::SFX_GACHA_REVEAL_END}));
    if (UI::GachaView* view = MachineView()) view->UpdatePrize(*prize);
    // Comes after the popup has been opened, because it looks at whether that popup is open to
    // decide between waiting and showing the all-collected popup at once.
    CloseViewOnAllPrizesCollected(*data);
    return true;
}

void GachaMachine::OfferMissingCurrency(const GachaPrice& price) {
    const bool coins = IsCoinPrice(price.type);
    engine::Log::Info("The prize machine's pull costs {} {}; the player is short", price.amount,
                      coins ? "coins" : "gems");
    PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = coins ? UI::Currency::SC : UI::Currency::HC,
         .amountOffered = std::to_string(price.amount),
         .price = "1",
         .callback = {}});
}

void GachaMachine::OpenPrizeWinAnimation() {
    OpenView(kPrizeWinView);
}

void GachaMachine::OnPrizePopupClosed() {
    if (!allCollectedAfterPrize_) return;
    // Cleared before opening, so that closing a later prize popup does not bring the all-collected
    // popup up again.
    allCollectedAfterPrize_ = false;
    OpenAllCollectedPopup();
}

void GachaMachine::OpenAllCollectedPopup() {
    // Wrapped explicitly in std::function<void()> because std::any keeps the exact type it is
    // given; a bare lambda could not be read back as a std::function. The lambda captures nothing
    // and looks the screen up when it runs, so a screen that has gone by then is skipped.
    OpenView(kAllCollectedView, std::function<void()>([] {
                 if (UI::GachaView* view = MachineView()) view->CloseView();
             }));
}

void GachaMachine::SpendHCToOpenTray(const GachaPrice& price) {
    auto* wallet = PlayerEconomyManager::GetInstance();
    // Free and video pulls pass CanPay without a balance check, so they have to leave here before
    // any removal.
    if (!wallet || price.canBuyWithADVideo || price.amount < 1) return;
    if (price.type == Currencies::ICON_HC)
        wallet->RemoveHC(price.amount);
    else if (price.type == Currencies::ICON_SC)
        wallet->RemoveSC(price.amount);
}

void GachaMachine::CreditPrize(const GachaPrizeSavedInfo& prize) {
    auto* wallet = PlayerEconomyManager::GetInstance();
    PlayerManager* player = PlayerManager::GetInstance();
    if (!wallet || !player) return;
    // For the mixed types this is the coin part; the gem part is checked separately, so one
    // negative amount does not cancel the other.
    const int primary = Credited(prize.primaryAmount, prize.type);
    switch (prize.type) {
        case GachaPrizeType::Energy:
            wallet->AddEnergy(primary, true);
            break;
        case GachaPrizeType::SC:
            wallet->AddSC(primary);
            break;
        case GachaPrizeType::HC:
            wallet->AddHC(primary);
            break;
        case GachaPrizeType::PowerUp:
            // The power-up is found by the sprite name stored with the prize, and one is added,
            // matching the primaryAmount of 1 set when it was created.
            if (auto* powerUps = PowerUpManager::GetInstance())
                powerUps->IncreasePowerUpAmount(prize.spriteName, 1, true);
            break;
        case GachaPrizeType::Decoration:
        case GachaPrizeType::Ingredient:
        case GachaPrizeType::Station:
            CreditUpgradable(prize);
            break;
        case GachaPrizeType::Restaurant:
            player->UnlockRestaurant(prize.restaurantId, 0, 0, true, false);
            break;
        case GachaPrizeType::Tier4_Mix:
        case GachaPrizeType::Tier5_Mix:
            wallet->AddSC(primary);
            wallet->AddHC(Credited(prize.secondaryAmount, prize.type));
            break;
    }
    SaveGame();
}

// Records every level from 1 up to the maximum, not just the last: a maximum of 3 makes three
// calls, with 1, 2 and 3, and a maximum of 0 makes none. The player is used unchecked because
// CreditPrize has already made sure it exists.
void GachaMachine::CreditUpgradable(const GachaPrizeSavedInfo& prize) {
    PlayerManager* player = PlayerManager::GetInstance();
    for (std::int32_t level = 1; level <= prize.upgradableMaxLevel; ++level)
        player->SaveUpgradeData(prize.restaurantId, prize.prizeId, level, true);
}

void GachaMachine::CloseViewOnAllPrizesCollected(GachaData& data) {
    if (!data.AllPrizesCollected()) return;
    data.showedNewAvailablePrizes = false;
    SaveGame();
    // Over the revealed prize it waits for that popup to close, so the machine never closes under it.
    const ViewManager* views = ViewManager::GetInstance();
    // With the prize popup open, the flag hands the job to OnPrizePopupClosed; otherwise nothing
    // would trigger it later, so the popup opens now.
    if (views && views->IsViewOpened(kPrizeWinView))
        allCollectedAfterPrize_ = true;
    else
        OpenAllCollectedPopup();
}

}  // namespace Brisolo::Managers
