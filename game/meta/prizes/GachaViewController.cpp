/*
 * Drives the prize machine's screen between the view found under `viewContent` and the scene's
 * `GachaMachine`, either of which may be absent. Level, new-prize and set logic is passed on to
 * the machine, while coin display and tray resets go to the view. `Init` stores the close callback
 * that `RunCloseCallback` later runs. Restaurant models are loaded by a routine that spans several
 * frames and keeps at most one of the copies it makes.
 */
#include "game/meta/prizes/GachaViewController.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/GachaRestaurantData.h"
#include "game/meta/prizes/screens/GachaView.h"

namespace Brisolo::UI {

using Managers::GachaMachine;

ENGINE_REGISTER_COMPONENT(GachaViewController) {}

void GachaViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("restaurantsObjectLabel", restaurantsObjectLabel);
}

// The lookup runs on first need and again for as long as nothing is found, so callers have to
// handle null.
GachaView* GachaViewController::View() {
    if (!view && viewContent) view = viewContent->GetComponentInChildren<GachaView>(true);
    return view.Get();
}

void GachaViewController::OnStart() {
    if (GachaView* machineView = View()) machineView->ShowHideCoins(false);
}

void GachaViewController::OnStartOpenAnimation() {
    if (GachaView* machineView = View()) machineView->ShowHideCoins(false);
}

// The one hook that turns the coins on; the start hook and both slide hooks turn them off.
void GachaViewController::OnAnimationEnd() {
    if (GachaView* machineView = View()) machineView->ShowHideCoins(true);
}

void GachaViewController::OnStartCloseAnimation() {
    if (GachaView* machineView = View()) machineView->ShowHideCoins(false);
}

// Asking also refreshes `gachaUnlockLevel` from the machine's config. Without a machine the answer
// is false and the field keeps its last value.
bool GachaViewController::HasEnoughLevel() {
    const GachaMachine* machine = GachaMachine::GetInstance();
    if (!machine) return false;
    gachaUnlockLevel = machine->gachaConfig.gachaUnlockLevel;
    return machine->HasEnoughLevel();
}

bool GachaViewController::HasNewPrizes() {
    const GachaMachine* machine = GachaMachine::GetInstance();
    return machine && machine->HasNewPrizes();
}

// The trays are closed before the machine's `Init`, which may show an already opened set; the
// other way round would close what it had just shown. Calling without a callback clears the one
// from an earlier opening.
void GachaViewController::Init(std::function<void(bool)> callback) {
    closeCallback_ = std::move(callback);
    if (GachaView* machineView = View()) machineView->InitTrays();
    if (GachaMachine* machine = GachaMachine::GetInstance())
        machine->Init();
    else
        engine::Log::Error("The prize machine's screen opened without the machine in the scene");
}

// The callback stays stored after it runs, so a second call runs it again until `Init` replaces
// it.
void GachaViewController::RunCloseCallback() {
    if (closeCallback_) closeCallback_(false);
}

bool GachaViewController::IsShowingGachaScreen() const {
    return viewContent && viewContent->activeInHierarchy();
}

// The `GachaRestaurantData` component tells model copies from whatever else sits under the holder,
// which is left alone.
void GachaViewController::RemoveRestaurantModels(engine::SceneObject& holder) {
    for (const auto& child : holder.Children())
        if (child->GetComponent<GachaRestaurantData>()) engine::Destroy(child.get());
}

// The title is only known from a component on the model, so each model under the label is
// instantiated, compared and destroyed if it doesn't match. With titles A, B, C and B wanted, A
// and C are destroyed and B stays under the holder.
engine::Routine GachaViewController::LoadRestaurantObject(std::string restaurantId,
                                                          engine::SceneObject* holder,
                                                          std::string restaurantTitle,
                                                          std::function<void()> callback) {
    (void)restaurantId;  // the model is found by its title
    if (!holder) co_return;
    RemoveRestaurantModels(*holder);
    engine::Engine& engine = engine::Engine::Current();
    auto* catalog = engine.Service<engine::AssetCatalog>();
    auto* scenes = engine.Service<engine::SceneSystem>();
    const std::vector<engine::AssetLocation> locations = catalog && !restaurantsObjectLabel.empty()
                                                             ? catalog->Locate(restaurantsObjectLabel)
                                                             : std::vector<engine::AssetLocation>{};
    if (locations.empty() || !scenes) {
        engine::Log::Error("No restaurant models under the label \"{}\"", restaurantsObjectLabel);
        co_return;
    }
    // The routine waits across frames, and the holder may be destroyed meanwhile; this reference
    // is tested after the waits in place of the raw pointer.
    engine::Ref<engine::SceneObject> target(holder);
    std::vector<engine::AsyncHandle<engine::Ref<engine::SceneObject>>> loads;
    // One load starts per frame, which spreads the cost of the copies; they then finish in their
    // own time.
    for (const engine::AssetLocation& location : locations) {
        loads.push_back(scenes->InstantiateAsync(location.address, holder));
        co_await engine::NextFrame();
    }
    bool shown = false;
    for (const auto& load : loads) {
        // The raw pointer stays valid through the wait because `loads` holds the handle and no
        // longer changes.
        auto* raw = load.get();
        auto done = engine::Until([raw] { return raw->IsDone(); });
        co_await done;
        if (!load->Succeeded() || !load->Result()) continue;
        engine::SceneObject* model = load->Result().Get();
        const auto* data = model->GetComponent<GachaRestaurantData>();
        // Only the first match is kept. A second model with the same title, one without data, or
        // any model arriving after the holder is gone is destroyed.
        if (!shown && target && data && data->TitleLocaleKey() == restaurantTitle) {
            shown = true;
        } else {
            engine::Destroy(model);
        }
    }
    if (!shown) engine::Log::Warning("No restaurant model has the title \"{}\"", restaurantTitle);
    if (callback) callback();
}

}  // namespace Brisolo::UI
