/*
 * Fills a season row by copying a cell template once per level under the content object. Init is
 * the entry point: it removes the old cells, sets the labels and builds new ones. The list of
 * cells links the steps, since Clear and UpdateLevelsMode reach only what it holds.
 */
#include "game/progression/map/SeasonLevelItemElement.h"

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/map/LevelItemElement.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SeasonLevelItemElement) {}

void SeasonLevelItemElement::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("LevelItemElement", LevelItemElementTemplate);
    v.Field("seasonNumber", seasonNumber);
    v.Field("seasonText", seasonText);
    v.Field("content", content);
}

// The season number counts from zero, so 0 is shown as "1.", while the cells receive the raw
// number. Clearing first keeps a repeated Init from adding to the old cells.
void SeasonLevelItemElement::Init(std::int32_t number, const std::string& key, std::int32_t levelCount) {
    Clear();
    if (seasonNumber) seasonNumber->SetText(std::to_string(number + 1) + ".");
    if (seasonText) LocalizationSystem::LocalizationExtension::SetLocalizedText(seasonText.Get(), key);
    CreateLevelItemElements(number, key, levelCount);
}

void SeasonLevelItemElement::Clear() {
    for (const engine::Ref<LevelItemElement>& cell : levelItemElementsList)
        if (cell) engine::DestroyImmediate(&cell->gameObject());
    levelItemElementsList.clear();
}

void SeasonLevelItemElement::CreateLevelItemElements(std::int32_t number, const std::string& key,
                                                     std::int32_t levelCount) {
    if (!LevelItemElementTemplate || !content) return;
    for (std::int32_t level = 0; level < levelCount; ++level) {
        LevelItemElement* cell = engine::Instantiate(*LevelItemElementTemplate, content.Get());
        if (!cell) continue;
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        cell->gameObject().SetActive(true);
        cell->Init(number, key, level, true);
        levelItemElementsList.emplace_back(cell);
    }
}

// The mode is not stored here, so it must be applied again after another Init.
void SeasonLevelItemElement::UpdateLevelsMode(bool isNormalMode) {
    for (const engine::Ref<LevelItemElement>& cell : levelItemElementsList)
        if (cell) cell->UpdateLevelMode(isNormalMode);
}

}  // namespace Brisolo::UI
