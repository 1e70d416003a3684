#pragma once
// A headless game with what the pre-level slots work with: texts, views, the power-up catalogue, the
// profile and the wallet placed from their prefabs, and a slot row from its layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/frame/save/SavePaths.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"
#include "game/progression/PlayerManager.h"
#include "tests/support/Harness.h"

namespace Brisolo::powerups_test {

class PreGameSlotsWorld : public ::testing::Test {
protected:
    PreGameSlotsWorld() {
        Engine().SetService(
            std::make_shared<Managers::SavePaths>(Managers::SavePaths{harness.DataDir(), ""}));
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Engine().CreateObject("LocalizationManager").AddComponent<LocalizationSystem::LocalizationManager>();
        Place("prefabs/ViewManager");
        offer = Place("ui/CurrencyOfferPopup")->GetComponent<UI::CurrencyOfferViewController>();
        Place("prefabs/PowerUpManager");
        Place("prefabs/PlayerManager");
        Place("prefabs/PlayerEconomyManager");
        harness.Step();
    }

    engine::Engine& Engine() { return harness.Engine(); }
    Managers::PlayerManager& Player() { return *Managers::PlayerManager::GetInstance(); }
    Managers::PowerUpManager& PowerUps() { return *Managers::PowerUpManager::GetInstance(); }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        EXPECT_TRUE(document) << prefab << ": " << error;
        return document ? engine::InstantiatePrefab(*document) : nullptr;
    }

    // A slot row from its layout, started and filled, with texts loaded.
    UI::PowerUpPreGameSlotRow& PlaceRow() {
        auto* row = Place("ui/powerups/PowerUpPreGameSlotRow")->GetComponent<UI::PowerUpPreGameSlotRow>();
        harness.RunFor(0.5);
        row->FillSlots();
        return *row;
    }

    // Sets the count under a key without the change event.
    void SetAmount(const std::string& key, std::int32_t amount) {
        (*Player().powerUpPlayerData->powerupAmount)[key] = amount;
    }

    // The gems the currency offer is open for; 0 while it is closed (or open for another currency).
    int GemOfferShown() {
        harness.Step();
        const auto* view = offer->gameObject().GetComponent<UI::CurrencyOfferView>();
        if (!offer->IsViewOpenned() || !view || view->currencyType != UI::Currency::HC) return 0;
        return view->currencyAmount;
    }
    void CloseGemOffer() {
        offer->CloseView(false);
        harness.Step();
    }

    test_support::Harness harness;
    UI::CurrencyOfferViewController* offer = nullptr;
};

}  // namespace Brisolo::powerups_test
