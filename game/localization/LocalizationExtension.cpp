/*
 * Static shortcuts that pass a new key or a placeholder value from a text label to the
 * LocalizationComponent on the same object.
 */
#include "game/localization/LocalizationExtension.h"

#include "engine/core/SceneObject.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::LocalizationSystem {
namespace {

// Null covers both a null label and one without the component, so a single test in each caller
// handles both.
LocalizationComponent* ComponentOf(engine::Text* text) {
    return text ? text->gameObject().GetComponent<LocalizationComponent>() : nullptr;
}

}  // namespace

void LocalizationExtension::SetLocalizedText(engine::Text* text, const std::string& newKey) {
    if (LocalizationComponent* component = ComponentOf(text)) component->UpdateText(newKey);
}

void LocalizationExtension::SetLocalizedParameter(engine::Text* text, const std::string& parameter,
                                                  const std::string& value) {
    if (LocalizationComponent* component = ComponentOf(text)) component->ChangeParameter(parameter, value);
}

}  // namespace Brisolo::LocalizationSystem
