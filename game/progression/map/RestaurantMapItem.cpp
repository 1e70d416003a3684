/*
 * Turns a tap on a map building into a camera move, followed by entering the restaurant or
 * offering its unlock, and keeps the building's look in step with the save. Start gathers the
 * camera, collider, animator and map entry that the later steps read. From then on Update polls
 * the touch, and an accepted tap goes to OnRestaurantClick, which blocks further map touches and
 * starts the move. AfterMove runs as the move's callback, lifts the block and chooses between
 * loading and the unlock view. Bus notices take a separate path and change only the display.
 */
#include "game/progression/map/RestaurantMapItem.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/MapHooks.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/RestaurantUIElement.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RestaurantMapItem) {
    type.Method("OnRestaurantClick", &RestaurantMapItem::OnRestaurantClick);
    type.Method("ResetData", &RestaurantMapItem::ResetData);
}

void RestaurantMapItem::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("restaurantId", restaurantId);
    v.Field("restaurantUIElements", restaurantUIElements);
    v.Field("handsAnimator", handsAnimator);
    v.Field("isOppend", isOppend);
    v.Field("isKitchenlab", isKitchenlab);
}

// The component lookups and the map entry come first because ResetData skips parts that are still
// null and a click needs mapData. A kitchen lab returns before subscribing, so it hears no notices
// and keeps no camera or collider.
void RestaurantMapItem::Start() {
    if (isKitchenlab) return;
    mainCamera = engine::Camera::Main();
    boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    sortingGroup = gameObject().GetComponent<engine::SortingGroup>();
    mapData = Managers::RestaurantMapEntry(restaurantId);
    ResetData();
    // UpdateHud supplies a star total here, so the hand hint runs for 0 to 8 stars, and also while
    // no profile is loaded, which counts as 0.
    if (UpdateHud() <= kHandHintStars && handsAnimator) handsAnimator->RunAnimator();
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->Subscribe(this);
    if (restaurantUIElements) restaurantUIElements->AddActionToButton([this] { MapButtonTouch(); });
}

void RestaurantMapItem::OnDestroy() {
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

// Null until a profile is loaded; IsOpenned reads null as locked.
Managers::RestaurantSaveData* RestaurantMapItem::GetRestaurantSaveData() const {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return nullptr;
    return player->GetRestaurantSaveData(restaurantId);
}

bool RestaurantMapItem::IsOpenned() const {
    const Managers::RestaurantSaveData* record = GetRestaurantSaveData();
    return record && record->unlocked;
}

// Returns the restaurant's star total and draws nothing. A result of 0 can mean either no stars or
// no loaded profile.
int RestaurantMapItem::UpdateHud() const {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player->GetRestaurantStarsNumber(restaurantId, true) : 0;
}

int RestaurantMapItem::PlayerLevel() const {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player->playerData->playerLevel : 0;
}

// Putting the layer back to Default undoes the raise made in AfterMove. The number handed to
// UpdateLevelUI is the player's level, which that method receives as prestige points.
void RestaurantMapItem::ResetData() {
    if (sortingGroup) sortingGroup->sortingLayerName = "Default";
    if (animator) animator->SetTrigger(isOppend || IsOpenned() ? "level0" : "locked");
    if (restaurantUIElements) restaurantUIElements->UpdateLevelUI(PlayerLevel());
}

void RestaurantMapItem::Update() {
    if (isKitchenlab) return;
    CheckForTouch();
}

// Tap length is the gap between two counters that start equal at Began. With 0.02 s frames, Began
// leaves a gap of 0.02, and two Moved frames add 0.22 each, so a release finds 0.46 and passes as
// a tap. A third Moved frame makes it 0.68, which is a drag. Only the first touch is read.
void RestaurantMapItem::CheckForTouch() {
    const engine::Input* input = engine::Input::Current();
    const float frame = engine::Time::DeltaTime();
    if (input && input->TouchCount() > 0) {
        const engine::Touch& touch = input->GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            touchTime = touchTimeEnd = frame;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            touchTimeEnd += kMovedFrameTime;
        } else if (touch.phase == engine::TouchPhase::Ended && mainCamera) {
            const engine::BoxCollider2D* hit =
                engine::Physics2D::OverlapPoint(mainCamera->ScreenToWorld(touch.position));
            // The null test comes first so that a miss cannot match a building that has no
            // collider of its own.
            if (hit && hit == boxCollider.Get() && touchTimeEnd - touchTime < kLongestTap) {
                engine::Log::Info("{}", "Touch: " + restaurantId);
                const ViewManager* views = ViewManager::GetInstance();
                const Managers::MapManager* map = Managers::MapManager::GetInstance();
                const bool viewOpen = views && views->HasAnyViewOpened();
                // A missing view manager or map manager does not block the tap. The touch-disabled
                // test is the counterpart of the DisableTouch call in OnRestaurantClick.
                if (!viewOpen && !(map && (map->IsScrolling() || map->IsTouchDisable()))) OnRestaurantClick();
            }
        }
    }
    // Runs on every polled frame, touched or not. The idle growth does no harm, because Began sets
    // both counters again.
    touchTimeEnd += frame;
}

// With a building at 20 and a visible width of 30, the offset is 15 - 7 = 8. A left balloon sends
// the camera to 28, leaving the building 7 units inside the left edge; a right balloon sends it to
// 12. A width under 14 makes the offset negative and swaps the sides.
float RestaurantMapItem::CameraTargetX(float buildingX, float visibleWidth, BaloonPosition balloon) {
    const float offset = visibleWidth / 2 - kBalloonMargin;
    const bool left = balloon == BaloonPosition::TopLeft || balloon == BaloonPosition::BottomLeft;
    return left ? buildingX + offset : buildingX - offset;
}

// Every early return comes before DisableTouch(true), because AfterMove, which lifts the block,
// runs only if a camera move was started.
void RestaurantMapItem::OnRestaurantClick() {
    if (isKitchenlab) return;
    Managers::MapManager* map = Managers::MapManager::GetInstance();
    Utils::TouchCamera* camera = map ? map->TouchCamera() : nullptr;
    if (!camera || !mainCamera) return;
    map->DisableTouch(true);
    // The orthographic size is half the visible height, so size 5 on a 1920 by 1080 screen shows
    // about 17.8 units across. The lower limit of 1 prevents a division by zero.
    const float visibleWidth = 2 * mainCamera->orthographicSize *
                               static_cast<float>(mainCamera->PixelWidth()) /
                               static_cast<float>(std::max(1, mainCamera->PixelHeight()));
    const float target = CameraTargetX(gameObject().WorldPosition().x, visibleWidth, mapData.baloonPosition);
    // The remembered value is the requested x; GoToPosition may still clamp it to the map's
    // bounds.
    if (const auto& remember = Managers::MapHooks::Get().rememberRestaurantPosition) remember(target);
    engine::Ref<RestaurantMapItem> self(this);
    camera->GoToPosition(kMoveTime, target, [self] {
        if (RestaurantMapItem* item = self.Get()) item->AfterMove();
    });
}

// A view can open or scrolling can start during the half-second move, so both are checked again
// here. Each path past the map check must lift the touch block set by OnRestaurantClick.
void RestaurantMapItem::AfterMove() {
    if (sortingGroup) sortingGroup->sortingLayerName = kRaisedLayer;
    Managers::MapManager* map = Managers::MapManager::GetInstance();
    if (!map) return;
    const ViewManager* views = ViewManager::GetInstance();
    if ((views && views->HasAnyViewOpened()) || map->IsScrolling()) {
        map->DisableTouch(false);
        return;
    }
    map->DisableTouch(false);
    if (IsOpenned() || isOppend) {
        engine::Ref<RestaurantMapItem> self(this);
        map->LoadRestaurant(restaurantId, [self](bool loaded) {
            if (RestaurantMapItem* item = self.Get()) item->OnLoadData(loaded);
        });
        SoundHook::Play(kSFXSelectRestaurant);
        return;
    }
    // The scene position is filled in just before the view opens, since std::any takes a copy of
    // mapData and later changes would not reach it.
    const engine::Vec2 position = gameObject().WorldPosition();
    mapData.restaurantXPositionOnScene = {position.x, position.y, 0};
    if (ViewManager* open = ViewManager::GetInstance())
        open->OpenViewController(ViewType(kUnlockView), std::any(mapData));
}

void RestaurantMapItem::OnLoadData(bool loaded) {
    if (!loaded) return;
    if (const auto& enter = Managers::MapHooks::Get().enterCurrentRestaurant) enter();
}

// The pointer form of any_cast yields null for a payload that is not a std::string, so such a
// notice is ignored instead of throwing. An unlock notice concerns one building, while the
// screen-closed notice carries no id check and resets each subscribed building.
void RestaurantMapItem::OnNotify(NotificationEvents tag, NotificationEventsValue value,
                                 const std::any& param) {
    if (tag != NotificationEvents::GameEvents) return;
    if (value == NotificationEventsValue::RestaurantUnlocked) {
        const auto* id = std::any_cast<std::string>(&param);
        if (!id || *id != mapData.restaurantId) return;
        engine::Log::Info("Unlocking.");
        if (animator) animator->SetTrigger("unlocked");
        if (restaurantUIElements) restaurantUIElements->UpdateLevelUI(PlayerLevel());
    } else if (value == NotificationEventsValue::RestaurantUnlockScreenClosed) {
        engine::Log::Info("Reseting timer.");
        ResetData();
    }
}

}  // namespace Brisolo::UI
