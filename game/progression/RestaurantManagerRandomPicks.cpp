/*
 * Picks a random dish or upgradable prize out of a restaurant's content record, which is loaded
 * for that pick alone. A public request only starts a routine; the routine awaits the shared
 * loading step, runs the pick on the loaded data and hands the result to the callback. The loader
 * reports failure by leaving the record's data null, so the callers test that instead of a return
 * value. When loading or picking fails, the callback is not called at all, so a caller must not
 * wait for it as a sure answer.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/content/RestaurantDataLoader.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Managers {
namespace {

engine::AssetCatalog* Catalog() {
    return engine::Engine::Current().Service<engine::AssetCatalog>();
}

// Source of chance handed to both pick functions. Without a random service the answer is 0
// whatever the count.
std::int32_t RandomBelow(std::int32_t count) {
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    return random ? random->Range(0, count) : 0;
}

}  // namespace

// Another restaurant's record, held only while a pick runs.
struct RestaurantManager::OtherRecord {
    engine::AsyncHandle<std::shared_ptr<const engine::Json>> handle;
    std::shared_ptr<Models::RestaurantData> data;

    // Gives the loaded asset back to the catalog when the last owner of the record lets go,
    // whichever way the routine ended. Nothing is released if loading never started. The engine is
    // tested first because a routine may be destroyed while no engine exists, and the catalog
    // lookup needs one.
    ~OtherRecord() {
        if (!handle || !engine::Engine::CurrentOrNull()) return;
        if (engine::AssetCatalog* catalog = Catalog()) catalog->Release(handle);
    }
};

// Fills the given record, or leaves its data null after any failure. The id and the shared pointer
// are taken by value because a coroutine outlives the call that started it; references could
// dangle after the first suspension.
engine::Routine RestaurantManager::LoadOtherRecord(std::string restaurantId,
                                                   std::shared_ptr<OtherRecord> into) {
    engine::AssetCatalog* catalog = Catalog();
    const auto locations = catalog ? catalog->Locate(restaurantId) : std::vector<engine::AssetLocation>{};
    if (locations.empty()) {
        engine::Log::Error("Restaurant \"{}\" has no content record to pick from", restaurantId);
        co_return;
    }
    // If the catalog lists several locations for the id, the last one is used. The handle is
    // stored in the shared record before waiting, so the destructor can release it even when the
    // load fails.
    into->handle = catalog->LoadAsync<engine::Json>(locations.back());
    const engine::AsyncOperation* operation = into->handle.get();
    // The raw pointer stays valid during the wait because the coroutine's own share of the record
    // keeps the handle.
    co_await engine::Until([operation] { return operation->IsDone(); });
    if (!into->handle->Succeeded()) co_return;  // the catalog logged why
    auto record = Models::LoadRestaurantData(*into->handle->Result(), restaurantId);
    if (!record) {
        engine::Log::Error("Restaurant \"{}\" cannot be picked from: {}", restaurantId, record.Error());
        co_return;
    }
    into->data = std::move(record).Value();
}

engine::Routine RestaurantManager::RandomDishRoutine(std::string restaurantId, std::int32_t level,
                                                     std::int32_t season, DishCallback callback) {
    auto other = std::make_shared<OtherRecord>();
    co_await LoadOtherRecord(restaurantId, other);
    if (!other->data) co_return;
    // The callback runs inside the try block too, so an index error thrown from it is logged here
    // as well.
    try {
        // A pick can come back empty, in which case the callback stays silent and nothing is
        // logged.
        if (auto dish = PickRandomDish(*other->data, level, season, RandomBelow); dish && callback)
            callback(*dish);
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("No dish picked from \"{}\": {}", restaurantId, error.what());
    }
}

engine::Routine RestaurantManager::RandomUpgradableRoutine(Models::UpgradableType type,
                                                           std::string restaurantId, std::int32_t chance,
                                                           std::int32_t amount, PrizeCallback callback) {
    auto other = std::make_shared<OtherRecord>();
    co_await LoadOtherRecord(restaurantId, other);
    if (!other->data) co_return;
    // The pick asks for the player's levels through this function. A missing player counts as
    // level 0, and an absent key is looked up as the empty string.
    const auto levelOf = [](const std::string& id, const Models::Text& key) {
        const PlayerManager* player = PlayerManager::GetInstance();
        return player ? player->GetUpgradableLevel(id, key.value_or("")) : 0;
    };
    try {
        // The other restaurant's id goes along with its data, so the player's levels can be read
        // for that restaurant and not for the current one.
        const UpgradablePrize prize =
            PickRandomUpgradable(*other->data, type, restaurantId, chance, amount, levelOf, RandomBelow);
        if (callback) callback(prize);
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("No prize picked from \"{}\": {}", restaurantId, error.what());
    }
}

void RestaurantManager::GetRandomRecipeDataFromRestaurant(const std::string& restaurantId, std::int32_t level,
                                                          std::int32_t season, DishCallback callback) {
    StartRoutine(RandomDishRoutine(restaurantId, level, season, std::move(callback)));
}

void RestaurantManager::GetRandomIngredientFromRestaurant(const std::string& restaurantId,
                                                          std::int32_t chance, std::int32_t amount,
                                                          PrizeCallback callback) {
    StartRoutine(RandomUpgradableRoutine(Models::UpgradableType::Ingredient, restaurantId, chance, amount,
                                         std::move(callback)));
}

void RestaurantManager::GetRandomDecorationFromRestaurant(const std::string& restaurantId,
                                                          std::int32_t chance, std::int32_t amount,
                                                          PrizeCallback callback) {
    StartRoutine(RandomUpgradableRoutine(Models::UpgradableType::Decoration, restaurantId, chance, amount,
                                         std::move(callback)));
}

void RestaurantManager::GetRandomStationFromRestaurant(const std::string& restaurantId, std::int32_t chance,
                                                       std::int32_t amount, PrizeCallback callback) {
    StartRoutine(RandomUpgradableRoutine(Models::UpgradableType::Station, restaurantId, chance, amount,
                                         std::move(callback)));
}

}  // namespace Brisolo::Managers
