/*
 * Declares a row component that copies a cell template under a content object and remembers the
 * copies, so they can be removed or switched together.
 */
#pragma once
// One season row of the level selector: its number, its title and one cell per level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/progression/map/LevelItemElement.h"

namespace Brisolo::UI {

class SeasonLevelItemElement : public engine::Component {
    ENGINE_COMPONENT(SeasonLevelItemElement, engine::Component)
public:
    engine::Ref<LevelItemElement> LevelItemElementTemplate;
    engine::Ref<engine::Text> seasonNumber;
    engine::Ref<engine::Text> seasonText;
    engine::Ref<engine::SceneObject> content;
    // Holds the created cells in level order; entries whose cell is already gone are skipped.
    std::vector<engine::Ref<LevelItemElement>> levelItemElementsList;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Init(std::int32_t number, const std::string& key, std::int32_t levelCount);
    void Clear();
    // Appends without clearing, so a direct call adds to the existing cells; Init clears first.
    void CreateLevelItemElements(std::int32_t number, const std::string& key, std::int32_t levelCount);
    void UpdateLevelsMode(bool isNormalMode);
};

}  // namespace Brisolo::UI
