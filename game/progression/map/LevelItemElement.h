#pragma once
// One level cell of the level selector: its running number and, from the records, its stars, the
// marker of a level that can be played or a padlock. An open cell's tap closes the selector and opens
// the level start screen.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::UI {

// The level start screen's parameter from a cell (it starts the restaurant's next level whatever it says).
struct LevelChoice {
    std::int32_t season = 0;
    std::int32_t level = 0;
    bool isNormalMode = true;
};

class LevelItemElement : public engine::Component {
    ENGINE_COMPONENT(LevelItemElement, engine::Component)
public:
    static constexpr const char* kPlayLevelView = "PlayLevelViewController";
    static constexpr const char* kLevelSelectorView = "LevelSelectorViewController";

    engine::Ref<engine::Text> textNumber;
    engine::Ref<engine::Button> button;
    std::array<engine::Ref<engine::SceneObject>, 3> stars;
    std::array<engine::Ref<engine::SceneObject>, 3> starOverlays;
    std::array<engine::Ref<engine::SceneObject>, 3> hardstars;
    std::array<engine::Ref<engine::SceneObject>, 3> hardstarOverlays;
    engine::Ref<engine::SceneObject> completed;
    engine::Ref<engine::SceneObject> allClienteServed;
    engine::Ref<engine::SceneObject> allClienteServedIcon;
    engine::Ref<engine::SceneObject> blocked;
    engine::Ref<engine::SceneObject> current;
    bool isLevelBlocked = false;
    bool isNormalMode = true;
    std::int32_t seasonNumber = 0;
    std::int32_t levelNumber = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void Init(std::int32_t season, const std::string& key, std::int32_t level, bool normalMode);
    // The state refresh for the mode.
    void Init(bool normalMode);
    void UpdateLevelMode(bool normalMode) { Init(normalMode); }
    void SelectButton();
    void OnLevelSelectoViewClose();

    LevelChoice Choice() const { return {seasonNumber, levelNumber, isNormalMode}; }

private:
    static void OpenPlayLevel(const LevelChoice& choice);
    void Apply(bool normalMode);
};

}  // namespace Brisolo::UI
