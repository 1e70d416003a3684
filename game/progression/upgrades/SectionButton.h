#pragma once
// A tab of the upgrade shop, bound to its section panel: pressed shows the panel and the pressed
// look (with its optional wooden circle), unpressed the reverse. A press on the tab calls `Click`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::UI {

class SectionShop;

class SectionButton : public engine::Component {
    ENGINE_COMPONENT(SectionButton, engine::Component)
public:
    engine::Ref<engine::SceneObject> notPressed;
    engine::Ref<engine::SceneObject> pressed;
    engine::Ref<engine::SceneObject> circleWoodenImage;  // optional
    engine::Ref<SectionShop> thisSectionPanel;
    std::function<void(SectionButton&)> Click;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void OnClick();
    void PressSection();
    void UnpressSection();

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Brisolo::UI
