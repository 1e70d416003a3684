#pragma once
// The reward popup, in three modes: the mystery box of the daily goals (drawn here and credited on
// collect), one prize an opener credits itself (the daily bonus's fifth day, opened with a
// CustomPrizeRequest as its parameter) and a reached level-reward tier (the hub credits it). Each
// opening clears the items, plays the opening animation and shows the items and the collect button
// a moment later (3 s for the mystery box, 3.7 s for the other two).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/LevelRewards.h"
#include "game/content/PackItem.h"
#include "game/content/RewardType.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class MissionBigPrizeView;

class MissionBigPrizeViewController : public ViewController {
    ENGINE_COMPONENT(MissionBigPrizeViewController, ViewController)
public:
    static constexpr float kMysteryBoxRevealDelay = 3.0f;
    static constexpr float kSecondAnimationDelay = 0.2f;
    static constexpr float kCustomRevealDelay = 3.5f;
    static constexpr float kClosingRate = 5.0f;

    engine::Ref<MissionBigPrizeView> view;  // on the screen's content, found when the controller wakes
    std::vector<PackItem> prizesData;       // the mystery box being shown
    Models::LevelRewards stageRewards;      // the level-reward tier being shown
    std::function<void()> callback;

    void OnAwake() override;
    void OnOpen() override;

    // Mystery-box mode: draws the box and shows its entries.
    void Init();
    // One prize the opener credits.
    void CustomInit(const std::string& atlas, const std::string& imageName, std::int32_t amount,
                    const std::string& titleKey);
    // A level-reward tier the opener credits.
    void StageRewardInit(const Models::LevelRewards& rewards);

    void UpdateUIPrizes();
    // Credits the mystery box's entries with their effects and events, then saves.
    void CollectBigPrize();
    void InvokeCallback();
    void GetRandomPrize();
    // The collect effect of coins or gems at that rate; any other kind plays nothing.
    static void SwitchCollectEffect(RewardType type, float rate);
    static std::string GetImageNameByType(RewardType type);

private:
    engine::Routine RevealCustom(std::string atlas, std::string imageName, std::int32_t amount,
                                 std::string titleKey);
    engine::Routine RevealStageReward(Models::LevelRewards rewards);
    void BeginOpening();
};

}  // namespace Brisolo::UI
