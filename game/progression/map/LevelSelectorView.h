#pragma once
// The level selector's widgets: one row per season of the current restaurant, the header's star
// count against the most that can be won, and the normal and hard mode tabs (hard opens once the
// first season's last level is recorded; it shows the same normal-mode records with hard stars).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/SeasonModel.h"
#include "game/progression/map/SeasonLevelItemElement.h"

namespace Brisolo::UI {

class LevelSelectorView : public engine::Component {
    ENGINE_COMPONENT(LevelSelectorView, engine::Component)
public:
    static constexpr const char* kPreGameView = "PreGameViewController";
    static constexpr const char* kUpgradeShopView = "UpgradeShopViewController";
    static constexpr const char* kLevelSelectorView = "LevelSelectorViewController";

    engine::Ref<SeasonLevelItemElement> seasonLevelTemplate;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> normalModeButton;
    engine::Ref<engine::Button> hardModeButton;
    engine::Ref<engine::Text> starText;
    engine::Ref<engine::SceneObject> starHeaderImageNormal;
    engine::Ref<engine::SceneObject> starHeaderImageHard;
    engine::Ref<engine::Image> backImage;
    std::string backImageNormal;
    std::string backImageHard;
    bool isNormalMode = true;
    bool hardModeOpenned = false;
    float rowHeight = 800;  // layout units per season row
    std::vector<engine::Ref<SeasonLevelItemElement>> seasonLevelRows;
    std::string onTrigger = "On";
    std::string offTrigger = "Off";
    std::string unselectedTrigger = "Unselected";

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(const std::vector<Models::SeasonModel>& seasons);
    void Clear();
    void CreateSeasonObjects(const std::vector<Models::SeasonModel>& seasons);
    std::string UpdateHearderText(bool normalMode);
    void OpenHardMode(const std::vector<Models::SeasonModel>& seasons, const std::string& restaurantId);
    void GoToNormalMode(bool force);
    void GoToNormalModeTab() { GoToNormalMode(false); }
    void GoToHardMode();
    void UpdateLevelsMode();

    void CloseLevelSelectorView();
    void BackToPreGameView();
    void OpenUpgradeView();
    void OpenDailyBonusView();

private:
    void TriggerTab(const engine::Ref<engine::Button>& tab, const std::string& trigger);
    void ShowMode(bool normalMode);
};

}  // namespace Brisolo::UI
