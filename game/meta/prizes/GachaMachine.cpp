/*
 * Creates, repairs and shows the machine's prize set, which lives in the profile's GachaData
 * record, so nothing is made or shown without a loaded profile. Init either sends a due set
 * through ResetAll and GenerateNewPrizes or tops up a short one with CompleteShortSet. New prizes
 * pass through CreateAndAddToPrizes, and the one that fills the set triggers InitGacha, which puts
 * it on screen. Tiers 3 and 4 are requested from the restaurant manager and answered by callback;
 * setNumber_ and pendingTiers_ decide whether an answer or the timeout routine may still fill a
 * tier.
 */
#include "game/meta/prizes/GachaMachine.h"

#include "game/meta/prizes/GachaViewController.h"
#include "game/meta/prizes/screens/AvailablePrizesView.h"
#include "game/meta/prizes/screens/GachaView.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/prizes/PrizeAmount.h"
#include "game/meta/prizes/PrizeDraw.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/remote/RemoteConfigConsts.h"

namespace Brisolo::Managers {
namespace {

using C = RemoteConfigConsts;

// The tiers' nominal rarity, stored with each prize.
constexpr std::int32_t kChance[GachaMachine::kPrizeCount] = {100, 100, 50, 5, 1};

engine::Random& Dice() {
    if (auto* random = engine::Engine::Current().Service<engine::Random>()) return *random;
    // Static, so that successive draws continue one sequence; a generator built afresh with the
    // same argument on each call would start over every time.
    static engine::Random fallback(0);
    return fallback;
}

bool CoinFlip() {
    return Dice().Range(0, 2) == 1;
}

std::int32_t Coins() {
    const auto* wallet = PlayerEconomyManager::GetInstance();
    return wallet ? wallet->ScAmount() : 0;
}

std::int32_t Gems() {
    const auto* wallet = PlayerEconomyManager::GetInstance();
    return wallet ? wallet->HcAmount() : 0;
}

std::int32_t Energy() {
    const auto* wallet = PlayerEconomyManager::GetInstance();
    return wallet ? wallet->EnergyAmount() : 0;
}

// The amount is settled when the set is made, not when the prize is pulled, so later changes to
// the wallet do not alter it. secondaryAmount keeps its default, as only the mixed prizes pay two
// currencies.
GachaPrizeSavedInfo CurrencyPrize(GachaPrizeType type, std::int32_t amount, const char* sprite,
                                  const char* title, std::int32_t chance) {
    GachaPrizeSavedInfo prize;
    prize.type = type;
    prize.primaryAmount = amount;
    prize.atlasPath = "CurrencyImages";
    prize.spriteName = sprite;
    prize.prizeTitle = title;
    prize.chance = chance;
    return prize;
}

GachaPrizeSavedInfo GemsPrize() {
    return CurrencyPrize(
        GachaPrizeType::HC,
        PrizeAmount({C::GACHA_TIER3_HARD_COIN_PERCENTAGE, C::GACHA_TIER3_HARD_COIN_MIN_VALUE}, Gems()),
        "hc_pack01", "kCreditHardCurrencyLocaleKey", kChance[2]);
}

bool IsUpgradableTier(std::int32_t tier) {
    return tier == 3 || tier == 4;
}

// The result only steers MixedPrize: Decoration leads to Tier4_Mix and Station to Tier5_Mix. Tiers
// are counted from 0 here, while the names of the mixed types count from 1.
GachaPrizeType UpgradableTypeOfTier(std::int32_t tier) {
    return tier == 4 ? GachaPrizeType::Station : GachaPrizeType::Decoration;
}

// An empty string means no loaded profile or no unlocked restaurant; RequestUpgradablePrize
// answers it with the mixed prize.
std::string RandomUnlockedRestaurant() {
    const PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return "";
    const std::vector<std::string> unlocked = player->UnlockedRestaurantIds();
    if (unlocked.empty()) return "";
    // The index relies on Range leaving out its upper bound, as CoinFlip does: with three
    // restaurants it must give 0, 1 or 2.
    return unlocked[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(unlocked.size())))];
}

}  // namespace

ENGINE_REGISTER_COMPONENT(GachaMachine) {
    type.Method("Init", &GachaMachine::Init);
    type.Method("ResetAll", &GachaMachine::ResetAll);
    type.Method("ReceivePrize", &GachaMachine::ReceivePrize);
}

void GachaMachine::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("gachaConfigAsset", gachaConfigAsset);
    visitor.Field("currencyIconsPath", currencyIconsPath);
    visitor.Field("mixedRewardImageName", mixedRewardImageName);
    visitor.Field("mixedPrizeTitleLocaleKey", mixedPrizeTitleLocaleKey);
    visitor.Field("energyAtlasPath", energyAtlasPath);
    visitor.Field("energySpriteName", energySpriteName);
    visitor.Field("energyPrizeTitle", energyPrizeTitle);
    visitor.Field("upgradableLoadTimeout", upgradableLoadTimeout);
}

void GachaMachine::OnInitialize() {
    SingletonInstance::OnInitialize();
    // When the record does not load, gachaConfig stays as it was. With its defaults the star
    // requirement is 0 and there are no prices, which NextPrice treats as a free pull.
    if (auto config = LoadAuthoredRecord<GachaConfig>(gachaConfigAsset))
        gachaConfig = std::move(config).Value();
}

void GachaMachine::Update() {
    // Unscaled time keeps the check running once a second even when game time is slowed or
    // stopped.
    sinceRenewalCheck_ += engine::Time::UnscaledDeltaTime();
    if (sinceRenewalCheck_ < 1.0f) return;
    sinceRenewalCheck_ = 0.0f;
    // Only expiry renews a set here; one that is fully collected waits for Init, which asks IsDue.
    // Without a profile the remaining time is zero, not negative, so nothing is reset.
    if (GetGachaData() && GetRemainingTime() < engine::TimeSpan()) ResetAll();
}

GachaData* GachaMachine::GetGachaData() const {
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return nullptr;
    return &player->GetGachaData();
}

void GachaMachine::SaveGame() const {
    if (PlayerManager* player = PlayerManager::GetInstance()) player->SaveGame();
}

bool GachaMachine::HasEnoughLevel() const {
    const PlayerManager* player = PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() &&
           player->playerData->playerStars >= gachaConfig.gachaUnlockLevel;
}

// CloseViewOnAllPrizesCollected clears the shown flag, so a finished set also reports new prizes,
// provided the player has the stars.
bool GachaMachine::HasNewPrizes() const {
    const GachaData* data = GetGachaData();
    return data && !data->showedNewAvailablePrizes && HasEnoughLevel();
}

engine::TimeSpan GachaMachine::GetRemainingTime() const {
    const GachaData* data = GetGachaData();
    return data ? data->resetTime - SaveClock().Now() : engine::TimeSpan();
}

bool GachaMachine::IsDue() const {
    const GachaData* data = GetGachaData();
    if (!data) return false;
    return SaveClock().Now() >= data->resetTime || data->AllPrizesCollected() || data->currentPrizes.empty();
}

void GachaMachine::Init() {
    if (!GetGachaData()) {
        engine::Log::Error("The prize machine opened without a loaded profile");
        return;
    }
    // No InitGacha call is needed on this path: the fifth prize added during the reset triggers
    // it, at once or when the last late prize arrives.
    if (IsDue()) {
        ResetAll();
        return;
    }
    CompleteShortSet();
    InitGacha();
}

void GachaMachine::ResetAll() {
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return;
    // The record has to be replaced before GenerateNewPrizes runs, because prizes are only
    // appended and the set is shown when the count is exactly five.
    player->ResetGachaData();
    if (UI::GachaView* view = MachineView()) view->InitTrays();
    SaveGame();
    engine::Log::Info("The prize machine has a new set of prizes");
    GenerateNewPrizes();
}

void GachaMachine::GenerateNewPrizes() {
    GachaData* data = GetGachaData();
    if (!data) return;
    // The new number makes answers and timeouts still under way for the previous set count as
    // stale. It must change before any tier is requested, since each request captures it.
    ++setNumber_;
    pendingTiers_.clear();
    data->drawSequence = RandomizePrizeSequence(gachaConfig.probabilities, Dice());
    // PrizeOfNextPull takes the length of this sequence as the number of pulls, so a shorter one
    // would leave prizes that could never be revealed. The substitute keeps five entries.
    if (data->drawSequence.size() != kPrizeCount) {
        engine::Log::Error("The prize machine has {} draw weights instead of {}; tiers are drawn in order",
                           data->drawSequence.size(), kPrizeCount);
        data->drawSequence = {0, 1, 2, 3, 4};
    }
    for (std::int32_t tier = 0; tier < kPrizeCount; ++tier) CreatePrizeOfTier(tier);
    SaveGame();
    // Checked after the loop because a tier answered during its own request has already left
    // pendingTiers_. One routine covers all the tiers still waiting.
    if (!pendingTiers_.empty()) StartRoutine(FallBackWhenContentIsLate(setNumber_));
}

// Tiers 0 to 2 add their prize before returning; tiers 3 and 4 may only start a request, so the
// set can stay short for a while.
void GachaMachine::CreatePrizeOfTier(std::int32_t tier) {
    switch (tier) {
        case 0: {
            GachaPrizeSavedInfo prize;
            prize.type = GachaPrizeType::Energy;
            prize.primaryAmount =
                PrizeAmount({C::GACHA_TIER1_ENERGY_PERCENTAGE, C::GACHA_TIER1_ENERGY_MIN_VALUE}, Energy());
            prize.atlasPath = energyAtlasPath;
            prize.spriteName = energySpriteName;
            prize.prizeTitle = energyPrizeTitle;
            prize.chance = kChance[0];
            CreateAndAddToPrizes(std::move(prize));
            return;
        }
        case 1:
            CreateAndAddToPrizes(CurrencyPrize(
                GachaPrizeType::SC,
                PrizeAmount({C::GACHA_TIER2_SOFT_COIN_PERCENTAGE, C::GACHA_TIER2_SOFT_COIN_MIN_VALUE},
                            Coins()),
                "sc_pack01", "kCreditSoftCurrencyLocaleKey", kChance[1]));
            return;
        case 2: {
            const PowerUpManager* powerUps = PowerUpManager::GetInstance();
            // The coin is flipped first, so about half of the sets go straight to gems. A won flip
            // still ends in gems when power-ups are unavailable or none is returned.
            const PowerUpData* powerUp = CoinFlip() && powerUps && powerUps->ArePowerUpsAvailable()
                                             ? powerUps->GetRandomUnlockedPowerUpData()
                                             : nullptr;
            if (!powerUp) {
                CreateAndAddToPrizes(GemsPrize());
                return;
            }
            GachaPrizeSavedInfo prize;
            prize.type = GachaPrizeType::PowerUp;
            prize.primaryAmount = 1;
            prize.atlasPath = powerUp->powerUpatlasPath;
            // The icon name doubles as the key of the power-up: CreditPrize passes spriteName to
            // IncreasePowerUpAmount, so changing it here changes what is credited.
            prize.spriteName = powerUp->powerUpIconName;
            prize.prizeTitle = powerUp->powerUpTitleLocationKey;
            prize.chance = kChance[2];
            CreateAndAddToPrizes(std::move(prize));
            return;
        }
        default:
            RequestUpgradablePrize(tier);
    }
}

void GachaMachine::RequestUpgradablePrize(std::int32_t tier) {
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    const std::string restaurantId = RandomUnlockedRestaurant();
    if (!restaurants || restaurantId.empty()) {
        engine::Log::Warning("No unlocked restaurant to draw a tier {} prize from; it is the mixed prize",
                             tier);
        CreateAndAddToPrizes(MixedPrize(UpgradableTypeOfTier(tier), kChance[tier]));
        return;
    }
    // Marked as pending before the request, because an answer given during the call would
    // otherwise find no pending tier and be dropped.
    pendingTiers_.insert(tier);
    auto answer = [this, setNumber = setNumber_, tier](const UpgradablePrize& prize) {
        ReceiveUpgradablePrize(setNumber, tier, prize);
    };
    // Tier 4 asks for a station; tier 3 flips a coin between a decoration and an ingredient.
    if (tier == 4)
        restaurants->GetRandomStationFromRestaurant(restaurantId, kChance[tier], 0, answer);
    else if (CoinFlip())
        restaurants->GetRandomDecorationFromRestaurant(restaurantId, kChance[tier], 0, answer);
    else
        restaurants->GetRandomIngredientFromRestaurant(restaurantId, kChance[tier], 0, answer);
}

// The set number is compared first so that a stale answer does not erase the same tier from the
// new set's pending list. Erasing also serves as the claim: a second answer for the tier, or one
// arriving after the timeout, finds nothing to erase and is ignored.
void GachaMachine::ReceiveUpgradablePrize(std::uint64_t setNumber, std::int32_t tier,
                                          const UpgradablePrize& prize) {
    // A set renewed (or a tier filled by the fallback) since the request does not take it.
    if (setNumber != setNumber_ || pendingTiers_.erase(tier) == 0) return;
    GachaPrizeSavedInfo info;
    info.type = prize.prizeType;
    info.prizeId = prize.prizeId;
    info.restaurantId = prize.restaurantId;
    info.spriteName = prize.spriteName;
    info.atlasPath = prize.atlasPath;
    info.prizeTitle = prize.title;
    info.chance = prize.chance;
    info.primaryAmount = prize.amount;
    info.upgradableMaxLevel = prize.maxLevel;
    CreateAndAddToPrizes(std::move(info));
    // Saved now: a late prize must not wait for a save that may never come.
    SaveGame();
}

engine::Routine GachaMachine::FallBackWhenContentIsLate(std::uint64_t setNumber) {
    co_await engine::RealSeconds(upgradableLoadTimeout);
    // During the wait the set may have been renewed, in which case the newer set has its own
    // routine, or the content may have arrived for every tier.
    if (setNumber != setNumber_ || pendingTiers_.empty()) co_return;
    // The loop walks a copy because its body erases from pendingTiers_, which would invalidate the
    // iterator of a loop over the set itself. Erasing the tier also shuts out an answer that comes
    // later still.
    for (std::int32_t tier : std::set<std::int32_t>(pendingTiers_)) {
        engine::Log::Error("The content for the tier {} prize did not load; it is the mixed prize", tier);
        pendingTiers_.erase(tier);
        CreateAndAddToPrizes(MixedPrize(UpgradableTypeOfTier(tier), kChance[tier]));
    }
    SaveGame();
}

// Holds coins in primaryAmount and gems in secondaryAmount, the order in which CreditPrize pays
// them. A station or restaurant gives the tier 5 mix and any other type the tier 4 mix, each with
// its own configured percentages and minimums applied to the present balances.
GachaPrizeSavedInfo GachaMachine::MixedPrize(GachaPrizeType upgradableType, std::int32_t chance) const {
    const bool tier5 =
        upgradableType == GachaPrizeType::Station || upgradableType == GachaPrizeType::Restaurant;
    GachaPrizeSavedInfo prize;
    prize.type = tier5 ? GachaPrizeType::Tier5_Mix : GachaPrizeType::Tier4_Mix;
    prize.primaryAmount =
        tier5
            ? PrizeAmount({C::GACHA_TIER5_SOFT_COIN_PERCENTAGE, C::GACHA_TIER5_SOFT_COIN_MIN_VALUE}, Coins())
            : PrizeAmount({C::GACHA_TIER4_SOFT_COIN_PERCENTAGE, C::GACHA_TIER4_SOFT_COIN_MIN_VALUE}, Coins());
    prize.secondaryAmount =
        tier5
            ? PrizeAmount({C::GACHA_TIER5_HARD_COIN_PERCENTAGE, C::GACHA_TIER5_HARD_COIN_MIN_VALUE}, Gems())
            : PrizeAmount({C::GACHA_TIER4_HARD_COIN_PERCENTAGE, C::GACHA_TIER4_HARD_COIN_MIN_VALUE}, Gems());
    prize.atlasPath = currencyIconsPath;
    prize.spriteName = mixedRewardImageName;
    prize.prizeTitle = mixedPrizeTitleLocaleKey;
    prize.chance = chance;
    return prize;
}

void GachaMachine::CreateAndAddToPrizes(GachaPrizeSavedInfo prize) {
    GachaData* data = GetGachaData();
    if (!data) return;
    // An amount of -1 marks an upgradable with nothing left to give. The whole prize is replaced,
    // so its item and restaurant ids go too; only its chance survives, and its type picks the mix.
    // An ingredient with -1, for instance, becomes a Tier4_Mix.
    if (prize.primaryAmount == -1) prize = MixedPrize(prize.type, prize.chance);
    data->currentPrizes.push_back(std::move(prize));
    // Equality, not "at least", makes this fire once per set, on the append that brings it from
    // four prizes to five.
    if (data->currentPrizes.size() == kPrizeCount) InitGacha();
}

// The tier is worked out from the prize type because late prizes are appended in order of arrival,
// so a position in the list does not tell the tier. The pointer leads into the given vector and
// does not survive its growth or replacement.
const GachaPrizeSavedInfo* GachaMachine::GetPrizeByTier(const std::vector<GachaPrizeSavedInfo>& prizes,
                                                        std::int32_t tier) {
    auto inTier = [tier](GachaPrizeType type) {
        switch (type) {
            case GachaPrizeType::Energy:
                return tier == 0;
            case GachaPrizeType::SC:
                return tier == 1;
            case GachaPrizeType::HC:
            case GachaPrizeType::PowerUp:
                return tier == 2;
            case GachaPrizeType::Ingredient:
            case GachaPrizeType::Decoration:
            case GachaPrizeType::Tier4_Mix:
                return tier == 3;
            case GachaPrizeType::Station:
            case GachaPrizeType::Restaurant:
            case GachaPrizeType::Tier5_Mix:
                return tier == 4;
        }
        // Reached by a value outside the listed types; such a prize belongs to no tier.
        return false;
    };
    for (const GachaPrizeSavedInfo& prize : prizes)
        if (inTier(prize.type)) return &prize;
    return nullptr;
}

// pendingTiers_ is not saved, so a set stored while content was loading comes back short with no
// request behind it. With energy, coins and gems saved, tiers 3 and 4 are missing: both become
// mixed prizes, and the second append makes five and shows the set.
void GachaMachine::CompleteShortSet() {
    GachaData* data = GetGachaData();
    if (!data || data->currentPrizes.size() >= kPrizeCount) return;
    bool added = false;
    for (std::int32_t tier = 0; tier < kPrizeCount; ++tier) {
        // A tier still being loaded is left alone; filling it here would give the set two prizes
        // of that tier once the answer arrived.
        if (pendingTiers_.count(tier) || GetPrizeByTier(data->currentPrizes, tier)) continue;
        engine::Log::Warning("The prize set lacks its tier {} prize; a fallback takes its place", tier);
        // The replacements avoid new requests: upgradable tiers take the mixed prize and tier 2
        // takes gems without a coin flip, so each missing tier is filled before the save below.
        if (IsUpgradableTier(tier))
            CreateAndAddToPrizes(MixedPrize(UpgradableTypeOfTier(tier), kChance[tier]));
        else if (tier == 2)
            CreateAndAddToPrizes(GemsPrize());
        else
            CreatePrizeOfTier(tier);
        added = true;
    }
    if (added) SaveGame();
}

// Can run more than once for the same set, for example when CompleteShortSet fills it and Init
// then calls this again. The prize list still opens once, because its shown flag is checked.
void GachaMachine::InitGacha() {
    OpenAvailablePrizesPopup(false);
    GachaData* data = GetGachaData();
    UI::GachaView* view = MachineView();
    if (!data || !view) return;
    for (const GachaPrizeSavedInfo& prize : data->currentPrizes) view->UpdatePrize(prize, true);
    view->UpdateDescriptionText(view->AllPrizesCollected());
    // A set renewed while its list is open shows in it at once.
    const ViewManager* views = ViewManager::GetInstance();
    if (views && views->IsViewOpened(kAvailablePrizesView))
        if (auto* list = views->GetViewController<UI::AvailablePrizesViewController>()) list->Init(*data);
}

UI::GachaView* GachaMachine::MachineView() {
    const ViewManager* views = ViewManager::GetInstance();
    auto* controller = views ? views->GetViewController<UI::GachaViewController>() : nullptr;
    return controller ? controller->View() : nullptr;
}

bool GachaMachine::IsShowingGachaScreen() const {
    const ViewManager* views = ViewManager::GetInstance();
    return views && views->IsViewOpened(kViewController);
}

// forceOpen overrides only the shown flag; the machine's screen must be open in either case. A set
// completed while the player is elsewhere therefore keeps its flag clear and shows its list at a
// later opening.
void GachaMachine::OpenAvailablePrizesPopup(bool forceOpen) {
    GachaData* data = GetGachaData();
    if (!data || (data->showedNewAvailablePrizes && !forceOpen) || !IsShowingGachaScreen()) return;
    // The instance needs no check here, since IsShowingGachaScreen is true only when the manager
    // exists.
    ViewManager::GetInstance()->PopViewController(kAvailablePrizesView);
    data->showedNewAvailablePrizes = true;
    SaveGame();
}

}  // namespace Brisolo::Managers
