#pragma once
// The reward pop-up's buttons. Confirming closes the pop-up and, at once, flies the icons of the
// prize machine's current prize to the wallet (coins for a prize id containing "sc", else gems for
// one containing "hc", else nothing), whichever feature ran the video.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/frame/effects/CollectFXParticlesData.h"

namespace Brisolo::UI {

class VideoRewardView : public engine::Component {
    ENGINE_COMPONENT(VideoRewardView, engine::Component)
public:
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::SceneObject> rewardImage;
    std::function<void()> OnCloseViewAction;

    static CCollectFXType CollectEffectForPrize(const std::string& prizeId);

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void CloseView();

private:
    void OnClosed();
};

}  // namespace Brisolo::UI
