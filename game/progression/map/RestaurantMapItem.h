#pragma once
// One restaurant's building on the world map. A short tap on it (ended over its collider within
// half a second, each frame of finger movement counting 0.2 s more) moves the map camera to it and
// then enters the restaurant when it is open, or offers the unlock screen when it is locked. Its
// display shows a padlock, a check mark or the restaurant's prestige stars, and follows the bus's
// unlock notices.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "game/frame/INotificationObserver.h"
#include "game/frame/config/RestaurantMap.h"
#include "game/progression/map/HandsAnimator.h"
#include "game/progression/map/RestaurantUIElement.h"
#include "game/progression/records/RestaurantSaveData.h"

namespace Brisolo::UI {

class RestaurantMapItem : public engine::Component, public INotificationObserver {
    ENGINE_COMPONENT(RestaurantMapItem, engine::Component)
public:
    static constexpr float kLongestTap = 0.5f;
    static constexpr float kMovedFrameTime = 0.2f;
    static constexpr float kMoveTime = 0.5f;
    // How far inside the screen's edge the building stays when the camera comes to it.
    static constexpr float kBalloonMargin = 7.0f;
    static constexpr int kHandHintStars = 8;
    static constexpr const char* kRaisedLayer = "Foreground";
    static constexpr const char* kSFXSelectRestaurant = "kSFXSelectRestaurant";
    static constexpr const char* kUnlockView = "UnlockRestaurantViewController";

    std::string restaurantId;
    engine::Ref<RestaurantUIElement> restaurantUIElements;
    engine::Ref<HandsAnimator> handsAnimator;  // optional
    bool isOppend = false;                     // counts as unlocked whatever the save says
    bool isKitchenlab = false;                 // decoration only
    RestaurantMap mapData;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::Camera> mainCamera;
    float touchTime = 0;
    float touchTimeEnd = 0;

    const std::string& RestaurantId() const { return restaurantId; }

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override;

    Managers::RestaurantSaveData* GetRestaurantSaveData() const;
    bool IsOpenned() const;
    int UpdateHud() const;
    void ResetData();
    void OnRestaurantClick();
    void OnLoadData(bool loaded);
    void MapButtonTouch() {}

    // Where the camera goes for a building at `buildingX`: the building stays clear of the side its
    // balloon points to.
    static float CameraTargetX(float buildingX, float visibleWidth, BaloonPosition balloon);

private:
    void CheckForTouch();
    void AfterMove();
    int PlayerLevel() const;
};

}  // namespace Brisolo::UI
