/*
 * Shows the current set's prizes and keeps its countdown running. On opening, the controller hands
 * each row the prize of its tier and writes the time left; `Update` then rewrites the time at a
 * fixed interval. The rows are not refilled by `Update`, so a set renewed while the list is open
 * appears only after another `Init`.
 */
#include "game/meta/prizes/screens/AvailablePrizesView.h"

#include "engine/core/FrameTime.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

namespace Brisolo::UI {

using Managers::GachaMachine;

ENGINE_REGISTER_COMPONENT(AvailablePrizesView) {}
ENGINE_REGISTER_COMPONENT(AvailablePrizesViewController) {}

void AvailablePrizesView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("prizeObjects", prizeObjects);
    visitor.Field("countDownText", countDownText);
}

void AvailablePrizesView::Awake() {
    engine::BindFieldsByName(*this, {"prizeObjects"});
}

void AvailablePrizesView::Start() {
    WireButton(*this, confirmButton, [] {
        PrizeScreens::PlaySound(GameConstants::SFX_BUTTON_OUT);
        if (auto* views = ViewManager::GetInstance())
            views->CloseViewController<AvailablePrizesViewController>(true);
    });
}

void AvailablePrizesViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("countDownUpdateRateInSec", countDownUpdateRateInSec);
}

// Found once and then kept; a null result is looked up again on the next call.
AvailablePrizesView* AvailablePrizesViewController::View() {
    if (!view && viewContent) view = viewContent->GetComponentInChildren<AvailablePrizesView>(true);
    return view.Get();
}

void AvailablePrizesViewController::OnStart() {
    // Called only to look the view up early; the result is not needed here.
    View();
}

void AvailablePrizesViewController::OnOpen() {
    if (const GachaMachine* machine = GachaMachine::GetInstance())
        if (const Managers::GachaData* data = machine->GetGachaData()) Init(*data);
    // Written right away, so the text does not wait a full interval for its first value.
    UpdateCountDown();
}

// The row's index is the tier it asks for. Empty row slots are skipped, and a row whose tier has
// no prize keeps what it showed.
void AvailablePrizesViewController::Init(const Managers::GachaData& gachaData) {
    AvailablePrizesView* list = View();
    if (!list) return;
    for (std::size_t tier = 0; tier < list->prizeObjects.size(); ++tier)
        if (list->prizeObjects[tier])
            list->prizeObjects[tier]->Init(
                GachaMachine::GetPrizeByTier(gachaData.currentPrizes, static_cast<std::int32_t>(tier)));
}

// With a rate of 1 and frames of 0.4 s, the sum goes 0.4, 0.8, 1.2 and the text is rewritten at
// 1.2. The extra 0.2 is dropped, which cannot make the countdown drift because the text is built
// from the machine's remaining time.
void AvailablePrizesViewController::Update() {
    elapsedCountDownTimeInSec += engine::Time::UnscaledDeltaTime();
    if (elapsedCountDownTimeInSec < countDownUpdateRateInSec) return;
    elapsedCountDownTimeInSec = 0.0f;
    UpdateCountDown();
}

void AvailablePrizesViewController::UpdateCountDown() {
    // The machine renews a set that ran out within a second; until then the list shows 00:00:00.
    const GachaMachine* machine = GachaMachine::GetInstance();
    AvailablePrizesView* list = View();
    // When anything is absent the text stays as it was.
    if (!machine || !machine->GetGachaData() || !list || !list->countDownText) return;
    list->countDownText->SetText(PrizeDisplay::CountdownText(machine->GetRemainingTime()));
}

}  // namespace Brisolo::UI
