#pragma once
// The evolution presentation's content: each completed upgrade in turn (the one completed last
// first) at its old level, its stat bars filling to the new one, then its new picture with an effect;
// after the last, the keys shown go out in one items-upgraded event and the presentation closes.
// A record the presentation cannot show (a key the content does not know, or a saved level of 0,
// which has no level below) is logged and skipped.
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Upgradable.h"
#include "game/localization/LocalizationComponent.h"
#include "game/progression/records/UpgradeInProgresData.h"
#include "game/progression/upgrades/UpgradableInfoComponent.h"

namespace Brisolo::UI {

class UpgradeEvolutionView : public engine::Component {
    ENGINE_COMPONENT(UpgradeEvolutionView, engine::Component)
public:
    std::vector<engine::Ref<UpgradableInfoComponent>> upgradableInfoComponents;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizationSystem::LocalizationComponent> itemNameText;
    engine::Ref<engine::SceneObject> effectsObject;
    float evolutionShowTime = 2;
    float closeScreenTime = 1;
    float animationTime = 0.8f;

    std::optional<std::stack<Managers::UpgradeInProgresData>> upgradesCompletedStack;
    Managers::UpgradeInProgresData currentUpgradableCompleted;
    std::vector<Models::Upgradable> upgradablesList;
    Models::Upgradable currentUpgradable;
    std::vector<std::string> upgradablesKeys;
    int previousLevel = 0;
    int currentLevel = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(const std::vector<Managers::UpgradeInProgresData>& upgradesCompleted,
              const std::vector<Models::Upgradable>& upgradables);
    void NextUpgradeCompleted();
    bool GetCurrentUpgradable();
    void CheckForNextEvolution();
    void ForceClose();
    void CloseView();
    void SetImage(int level);

private:
    void Bind();
    engine::Routine PlayUpgradeAnimation();
    engine::RoutineHandle presenting_;
    bool bound_ = false;
};

}  // namespace Brisolo::UI
