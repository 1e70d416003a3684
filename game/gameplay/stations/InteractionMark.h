#pragma once
// A tap mark over a station: green while the cook is on his way, red for a refused action. It
// stays until its station has acted or the level is over.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/INotificationObserver.h"
#include "game/gameplay/stations/InteractionCheck.h"

namespace Brisolo::Gameplay {

class InteractionMark : public engine::Component, public INotificationObserver {
    ENGINE_COMPONENT(InteractionMark, engine::Component)
public:
    bool isEnable = true;          // free for reuse
    std::string greenCheckSprite;  // sprite addresses
    std::string redCheckSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // taken at start
    std::string objectTypeId;                            // the station the mark waits for

    bool IsEnable() const { return isEnable; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;

    // Shows the mark at the end of this frame.
    void Init(engine::Vec3 position, bool greenCheck, std::string objectType);
    void Use(engine::Vec3 position, bool greenCheck, const std::string& objectType);
    void EnalbeSprite();
    void Finish();

private:
    static engine::Routine UseAtEndOfFrame(engine::Ref<InteractionMark> self, engine::Vec3 position,
                                           bool greenCheck, std::string objectType);
    bool subscribed_ = false;
};

}  // namespace Brisolo::Gameplay
