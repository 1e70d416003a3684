#pragma once
// The revealed prize: its picture pops up over a turning burst with its name and amount (or its
// unlock text); the get-prize button opens the prize's tray behind it and closes the popup.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

namespace Brisolo::UI {

class PrizeView : public engine::Component {
    ENGINE_COMPONENT(PrizeView, engine::Component)
public:
    static constexpr float kRestaurantModelDelay = 1.0f;
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kBurstTurnSeconds = 6.0f;

    engine::Ref<engine::Button> getPrizeButton;
    engine::Ref<engine::Image> trayPrizeImage, finalPrizeImage;
    engine::Ref<engine::Text> prizeName, prizeAmount;
    engine::Ref<engine::SceneObject> unlockedText;
    engine::Ref<engine::RectTransform> burst;
    std::string restaurantUnlockLocaleKey, upgradableMaxLocaleKey;  // authored

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void SetData(const Managers::GachaPrizeSavedInfo& prizeInfo);
    // The "prize_win" look: the picture pops up and the burst turns.
    void PlayReveal();
    void CloseView();

private:
    engine::Routine LoadRestaurantLater(Managers::GachaPrizeSavedInfo prizeInfo);
};

}  // namespace Brisolo::UI

class PrizeWinViewController : public Brisolo::ViewController {
    ENGINE_COMPONENT(PrizeWinViewController, Brisolo::ViewController)
public:
    engine::Ref<Brisolo::UI::PrizeView> prizeView;  // taken from the content when it starts

    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
    void OpenAnimationView();

private:
    Brisolo::UI::PrizeView* View();
};
