#pragma once
// One tray of the prize machine: a lid over the prize picture. A tap asks the machine for a pull on
// this tray; an opened tray slides its lid away, pops its prize up and takes no more taps.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/RectTransform.h"

class GachaTray : public engine::Component {
    ENGINE_COMPONENT(GachaTray, engine::Component)
public:
    static constexpr float kOpenSeconds = 0.35f;
    static constexpr float kLidRise = 150.0f;

    engine::Ref<engine::SceneObject> contentImage;  // the prize picture; its children are model copies
    engine::Ref<engine::RectTransform> lid;
    engine::Ref<engine::FadingGroup> lidGroup;
    engine::Ref<engine::Button> trayButton;
    std::int32_t trayIndex = -1;
    bool prizeCollected = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Init(std::int32_t index);
    // Opened (`value`): the lid goes and the picture shows, unless a restaurant model stands in for it.
    void ShowContent(bool value, bool isRestaurant);
    // The sprite goes into the picture when it arrives; a failed load leaves it as it was.
    void LoadPrizeSprite(const std::string& spriteName, const std::string& atlasPath);
    void ScaleUp(float targetScale);
    bool IsPrizeCollected() const { return prizeCollected; }

private:
    void PlayOpen(bool opened);

    engine::Vec2 lidHome_;
    float contentScale_ = 1.0f;
};
