#pragma once
// One booted game in CoffeeShop, shared by the kitchen benchmarks of this process, with a fixed tap
// script that keeps the cook walking between the stations.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "tests/support/Harness.h"

namespace Brisolo::Gameplay::bench {

constexpr double kTapEvery = 1.5;  // seconds between two taps of the script

// One booted game, moved into CoffeeShop once and shared by the benchmarks.
class KitchenRun {
public:
    KitchenRun() : harness_(Options()) {
        harness_.RunFor(2.5);
        harness_.Call("PrivacyIDFAView.AcceptTerms");
        harness_.RunFor(12);
        harness_.Call("GameManager.SwitchToGamePlayScene");
        // A first visit starts the first level by itself; let it end and go back to the lobby.
        ready_ = harness_.RunUntil([] { return Level() && Level()->IsGameInited(); }, 40);
        if (ready_) EndLevel();
    }

    bool Ready() const { return ready_; }
    test_support::Harness& Harness() { return harness_; }
    static GameplayManager* Level() { return GameplayManager::GetInstance(); }

    // The stations in name order: the script taps them round and round.
    std::vector<InteractableObject*> Stations() {
        std::vector<InteractableObject*> stations = harness_.Engine().FindObjectsOfType<InteractableObject>();
        std::sort(stations.begin(), stations.end(),
                  [](auto* a, auto* b) { return a->gameObject().Name() < b->gameObject().Name(); });
        return stations;
    }

    // Starts a level and steps until it runs.
    bool StartLevel() {
        Level()->StartGame();
        return harness_.RunUntil([] { return Level()->IsGameInited(); }, 10);
    }
    // One frame of the script: a tap every kTapEvery seconds of level time.
    void StepLevel(std::vector<InteractableObject*>& stations, double& sinceTap, std::size_t& next) {
        sinceTap += test_support::Harness::kFrame;
        if (sinceTap >= kTapEvery && !stations.empty()) {
            sinceTap = 0;
            stations[next++ % stations.size()]->Interact();
        }
        harness_.Step();
    }
    void EndLevel() {
        if (Level()->IsGameInited()) Level()->GameOver(false);
        Level()->BacktoGameMenu(true);
        harness_.Step();
    }

private:
    static test_support::HarnessOptions Options() {
        test_support::HarnessOptions options;
        options.bootGame = true;
        return options;
    }
    test_support::Harness harness_;
    bool ready_ = false;
};

inline KitchenRun*& SharedRun() {
    static KitchenRun* run = nullptr;  // never destroyed at exit: the engine outlives every benchmark
    return run;
}

inline KitchenRun& Run() {
    if (!SharedRun()) SharedRun() = new KitchenRun();
    return *SharedRun();
}

// There is one engine at a time: a benchmark that makes one of its own ends the shared game first
// (the next kitchen benchmark boots it again).
inline void EndRun() {
    delete std::exchange(SharedRun(), nullptr);
}

}  // namespace Brisolo::Gameplay::bench
