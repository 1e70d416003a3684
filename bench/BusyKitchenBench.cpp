// A busy CoffeeShop level: every chair taken by a customer showing its order, every timed station
// cooking, a coin pile under coin rain at every chair and the cook running with his speed trail.
// One frame of it simulated headless, and one frame of it drawn by SDL's software renderer into an
// offscreen 1920x1080 window. Run under `perf record` to see where the time goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/FrameShot.h"
#include "bench/KitchenRun.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/customers/Coins.h"
#include "game/gameplay/customers/Customer.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/stations/OverProcessableBehaviour.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay::bench {
namespace {

constexpr int kBusySeason = 1, kBusyLevel = 9;  // the second season's last level opens most stations
constexpr int kRefillEvery = 4 * 60;            // frames: stations are fed again before they burn out
constexpr int kWidth = 1920, kHeight = 1080;

struct BusyCounts {
    int customers = 0;
    int cooking = 0;
    int piles = 0;
};

engine::SceneObject* Build(const std::string& prefab, engine::SceneObject* parent) {
    auto* documents = engine::Engine::Current().Service<engine::DocumentSource>();
    std::string error;
    auto document = documents ? documents->LoadDocument(prefab, error) : nullptr;
    return document ? engine::InstantiatePrefab(*document, parent) : nullptr;
}

// Gives every unlocked timed station that is idle the first input its process takes.
int FeedStations() {
    Character* cook = Character::GetInstance();
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!cook || !restaurants || cook->GetAllTrays().empty()) return 0;
    CharacterTray& tray = *cook->GetAllTrays().front();
    int cooking = 0;
    for (auto* station : engine::Engine::Current().FindObjectsOfType<OverProcessableBehaviour>()) {
        if (station->IsLocked()) continue;
        // The first rule the level allows starts it.
        for (const auto& rule : station->processModel.processRequirements) {
            if (station->IsProcessing()) break;
            station->RemoveProcess(false);
            auto item = restaurants->GetIngredientItem(rule.ingredientId);
            item->ingredientStatus = rule.ingredientStatus;
            tray.ClearTray();
            tray.InsertItem(item);
            station->Use(std::nullopt);
        }
        tray.ClearTray();
        cooking += station->IsProcessing();
    }
    return cooking;
}

// Fills the running level: a customer at every chair, a pile under coin rain beside each, the
// stations cooking and the trail on.
BusyCounts MakeBusy(KitchenRun& run) {
    BusyCounts counts;
    GameplayManager* level = KitchenRun::Level();
    level->powerUpCoinRainModifier = 2;
    Managers::PlayerManager::GetInstance()->SaveUpgradeData("CoffeeShop", "chairUpgradable", 2, false);
    level->UnlockStations();  // the refresh below recomputes every lock
    level->ForceBehaviousUpdate();
    Models::CustomerOrder order;
    order.beverage = {"coffee"};
    for (auto* chair : run.Harness().Engine().FindObjectsOfType<CustomerChairBehaviour>()) {
        if (chair->IsLocked()) continue;
        if (!chair->HasOrder()) chair->SpawnCostumer(order, "prefabs/customers/CoffeeShopCustomer");
        if (engine::SceneObject* pile = Build("prefabs/customers/CoinPile", chair->coinsSpawnPosition.Get()))
            if (auto* coins = pile->GetComponent<Coins>()) {
                coins->ShowCoin(CustomerState::Happy, true);
                ++counts.piles;
            }
    }
    run.Harness().RunFor(3.5);  // the customers sit down and show their orders
    for (auto* customer : run.Harness().Engine().FindObjectsOfType<Customer>()) {
        customer->realWaitingTime = customer->waitingTime = 1e6f;  // patient for the whole run
        counts.customers += customer->waitingOrder;
    }
    if (Character* cook = Character::GetInstance(); cook && cook->superSpeedTrail) {
        cook->superSpeedTrail->gameObject().SetActive(true);
        cook->superSpeedTrail->emitting = true;
    }
    counts.cooking = FeedStations();
    return counts;
}

bool StartBusyLevel(benchmark::State& state, KitchenRun& run, BusyCounts& counts) {
    engine::Log::SetConsoleEnabled(false);
    if (!run.Ready()) {
        state.SkipWithError("CoffeeShop did not start a level");
        return false;
    }
    Managers::RestaurantManager::GetInstance()->currentSeason = kBusySeason;
    Managers::RestaurantManager::GetInstance()->currentLevel = kBusyLevel;
    if (!run.StartLevel()) {
        state.SkipWithError("the level did not start");
        return false;
    }
    KitchenRun::Level()->gameTime = 1e6f;  // no time-out while measuring
    counts = MakeBusy(run);
    return true;
}

// `measuring` runs once the level is busy, just before the timed frames.
void RunBusy(benchmark::State& state, KitchenRun& run, const std::function<void()>& measuring = {}) {
    BusyCounts counts;
    if (!StartBusyLevel(state, run, counts)) return;
    if (measuring) measuring();
    std::vector<InteractableObject*> stations = run.Stations();
    double sinceTap = 0;
    std::size_t next = 0;
    int frame = 0;
    for (auto _ : state) {
        run.StepLevel(stations, sinceTap, next);
        if (++frame % kRefillEvery == 0) {
            state.PauseTiming();
            FeedStations();
            state.ResumeTiming();
        }
    }
    state.counters["customers"] = counts.customers;
    state.counters["cooking"] = counts.cooking;
    state.counters["piles"] = counts.piles;
    run.EndLevel();
    Managers::RestaurantManager::GetInstance()->currentSeason = 0;
    Managers::RestaurantManager::GetInstance()->currentLevel = 0;
}

void BM_BusyCoffeeShopFrameHeadless(benchmark::State& state) {
    RunBusy(state, Run());
}
BENCHMARK(BM_BusyCoffeeShopFrameHeadless)->Unit(benchmark::kMicrosecond);

// Passes every call on and adds up where the drawing time goes: textured meshes (sliced panels,
// round fills, text), big textured quads (room tiles, counters, large stations), the other textured
// quads, untextured fills, and the frame's clear and present.
class TimedBackend final : public engine::RenderBackend {
public:
    struct Totals {
        double bigSeconds = 0, smallSeconds = 0, meshSeconds = 0, fillSeconds = 0, frameSeconds = 0;
        double draws = 0, bigDraws = 0, meshDraws = 0, pixels = 0;
    };
    explicit TimedBackend(std::unique_ptr<engine::RenderBackend> inner, Totals& totals)
        : inner_(std::move(inner)), totals_(totals) {}

    Size OutputSize() const override { return inner_->OutputSize(); }
    bool DrawsPixels() const override { return inner_->DrawsPixels(); }
    void BeginFrame(engine::Color clear) override {
        Timed(totals_.frameSeconds, [&] { inner_->BeginFrame(clear); });
    }
    void DrawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
        const double area = Area(vertices, indices);
        const bool big = area >= kBigPixels;
        const bool mesh = vertices.size() > 4;  // sliced panels, round fills, glyph runs
        totals_.draws += 1;
        totals_.bigDraws += big;
        totals_.meshDraws += mesh;
        totals_.pixels += area;
        double& bucket = !texture ? totals_.fillSeconds
                         : mesh   ? totals_.meshSeconds
                         : big    ? totals_.bigSeconds
                                  : totals_.smallSeconds;
        Timed(bucket, [&] { inner_->DrawTriangles(texture, vertices, indices); });
    }
    void FillOpaque(const engine::PixelRect& area, engine::Color color) override {
        Timed(totals_.fillSeconds, [&] { inner_->FillOpaque(area, color); });
    }
    void SetClip(std::optional<engine::PixelRect> clip) override { inner_->SetClip(clip); }
    bool ReadPixels(engine::Bitmap& out, std::string& error) override {
        return inner_->ReadPixels(out, error);
    }
    void Present() override {
        Timed(totals_.frameSeconds, [&] { inner_->Present(); });
    }

private:
    static constexpr double kBigPixels = 40000;  // about 200 x 200
    template <class F>
    static void Timed(double& into, F&& call) {
        const auto begin = std::chrono::steady_clock::now();
        call();
        into += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    static double Area(std::span<const engine::Vertex> v, std::span<const int> indices) {
        double area = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const engine::Vec2 a = v[indices[i]].position, b = v[indices[i + 1]].position,
                               c = v[indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    std::unique_ptr<engine::RenderBackend> inner_;
    Totals& totals_;
};

// Draws with `backend` for the rest of the run of `state`.
void RunBusyDrawn(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend,
                  const std::string& error) {
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine& engine = Run().Harness().Engine();
    engine.Service<engine::Screen>()->Set(kWidth, kHeight, 96);
    TimedBackend::Totals totals;
    auto* renderer = engine.Service<engine::Renderer>();
    renderer->ReplaceBackend(std::make_unique<TimedBackend>(std::move(backend), totals));
    RunBusy(state, Run(), [&totals, renderer] {
        bench_support::SaveFrameIfAsked(*renderer, "BUSY_KITCHEN_SCREENSHOT");
        totals = {};
    });
    engine.Service<engine::Renderer>()->ReplaceBackend(std::make_unique<engine::NullRenderBackend>());
    const double frames = static_cast<double>(state.iterations());
    state.counters["ms_big_draws"] = totals.bigSeconds * 1000 / frames;
    state.counters["ms_small_draws"] = totals.smallSeconds * 1000 / frames;
    state.counters["ms_meshes"] = totals.meshSeconds * 1000 / frames;
    state.counters["meshes"] = totals.meshDraws / frames;
    state.counters["ms_fills"] = totals.fillSeconds * 1000 / frames;
    state.counters["ms_clear_present"] = totals.frameSeconds * 1000 / frames;
    state.counters["draws"] = totals.draws / frames;
    state.counters["big_draws"] = totals.bigDraws / frames;
    state.counters["Mpixels"] = totals.pixels / frames / 1e6;
}

// SDL's software renderer into an offscreen window: rasterizing plus presenting the window.
void BM_BusyCoffeeShopFrameInSoftwareWindow1920x1080(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // SDL's own rasterizer on this thread, not a GL emulation
    std::string error;
    auto platform = engine::SdlPlatform::Create(Run().Harness().Engine(), {kWidth, kHeight}, error);
    RunBusyDrawn(state,
                 platform ? engine::SdlRenderBackend::CreateForWindow(platform->Window(), error) : nullptr,
                 error);
}
BENCHMARK(BM_BusyCoffeeShopFrameInSoftwareWindow1920x1080)->Unit(benchmark::kMillisecond);

// The same rasterizing into a surface of its own, with nothing to present.
void BM_BusyCoffeeShopFrameInSoftwareSurface1920x1080(benchmark::State& state) {
    std::string error;
    RunBusyDrawn(state, engine::SdlRenderBackend::CreateSoftware(kWidth, kHeight, error), error);
}
BENCHMARK(BM_BusyCoffeeShopFrameInSoftwareSurface1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brisolo::Gameplay::bench
