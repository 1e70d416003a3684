/*
 * The whole world is built in the constructor, so a derived fixture can use the player and wallet
 * singletons in its own constructor. Services go in before the prefabs are placed, and one frame
 * then runs.
 */
#pragma once
// A headless hub for the offer tests: the view manager, the profile and wallet from their prefabs,
// the sprite loader, and the local store client with a script the test fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/frame/save/SavePaths.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalStoreClient.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/support/Harness.h"

namespace Brisolo::offers_test {

class OfferWorld : public ::testing::Test {
protected:
    OfferWorld() {
        Engine().SetService(
            std::make_shared<Managers::SavePaths>(Managers::SavePaths{harness.DataDir(), ""}));
        store = std::make_shared<Services::LocalStoreClient>(Engine());
        // The client and the fixture share one script object, so answers a test writes into it
        // later still reach the client.
        store->SetScript(script);
        Services::ServiceClients::Of(Engine()).store = store;
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Engine().CreateObject("Sprites").AddComponent<AtlasSpriteLoader>();
        Place("prefabs/ViewManager");
        Place("prefabs/PowerUpManager");
        Place("prefabs/PlayerManager");
        Place("prefabs/PlayerEconomyManager");
        harness.Step();
    }

    engine::Engine& Engine() { return harness.Engine(); }
    Managers::PlayerEconomyManager& Wallet() { return *Managers::PlayerEconomyManager::GetInstance(); }
    Managers::PlayerManager& Player() { return *Managers::PlayerManager::GetInstance(); }

    template <class T>
    T* PlaceView(const std::string& layout) {
        engine::SceneObject* root = Place(layout);
        // The new popup gets one frame before its controller is handed out. The result is null
        // when the layout fails to load or its root has no T.
        harness.Step();
        return root ? root->GetComponent<T>() : nullptr;
    }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        // ASSERT cannot be used in a function that returns a value, so a failed load is recorded
        // here and reported to the caller as null.
        EXPECT_TRUE(document) << prefab << ": " << error;
        return document ? engine::InstantiatePrefab(*document) : nullptr;
    }

    // Declared before the harness, so it is built first and destroyed last and exists for the
    // whole life of the engine.
    Managers::save_test::LogLines lines;
    test_support::Harness harness;
    std::shared_ptr<Services::LocalStoreScript> script = std::make_shared<Services::LocalStoreScript>();
    std::shared_ptr<Services::LocalStoreClient> store;
};

}  // namespace Brisolo::offers_test
