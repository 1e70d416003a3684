#pragma once
// The reward popup's widgets: the items created under `prizesParent` from `prizeTemplate`, the collect
// button (shown once the first item is there), the opening animation and the level-reward text.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/RewardType.h"
#include "game/meta/missions/MissionBigPrizeItem.h"

namespace Brisolo::UI {

class MissionBigPrizeView : public engine::Component {
    ENGINE_COMPONENT(MissionBigPrizeView, engine::Component)
public:
    static constexpr const char* openTrigger = "open";

    engine::Ref<engine::SceneObject> prizesParent;
    engine::Ref<MissionBigPrizeItem> prizeTemplate;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> stageRewardText;
    // The kind of the closing collect effect; an opener may set it, and it keeps it between openings.
    RewardType rewardType = RewardType::SC;
    bool custom = false;  // display only: the opener credits the reward

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void StartAnimation();
    void ShowStageRewardText(const std::string& text);
    void EnableCollectButton(bool shown);
    void AddPrize(const std::string& atlas, const std::string& imageName, std::int32_t amount,
                  const std::string& titleKey);
    void ClearUIPrizes();
    // The collect button.
    void CollectPrize();
    void CloseView();
};

}  // namespace Brisolo::UI
