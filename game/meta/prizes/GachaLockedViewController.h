#pragma once
// The notice the hub opens below the prize machine's star requirement: how many stars it needs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class GachaLockedView : public engine::Component {
    ENGINE_COMPONENT(GachaLockedView, engine::Component)
public:
    static constexpr const char* kDescriptionLocaleKey = "gachaLockedDescriptionLocaleKey";
    static constexpr const char* kLevelParameter = "level";

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> closeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void Init(int levelReq);
};

class GachaLockedViewController : public ViewController {
    ENGINE_COMPONENT(GachaLockedViewController, ViewController)
public:
    void Init(int unlockLevel);
};

}  // namespace Brisolo::UI
