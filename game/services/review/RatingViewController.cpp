/*
 * Runs the rate pop-up from opening to closing. The buttons are bound on awake and wired on start;
 * confirm and cancel each inform the profile through RatingHooks, and both end in CloseRating,
 * which asks the view manager to close this screen.
 */
#include "game/services/review/RatingViewController.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/widgets/ButtonWiring.h"
#include "game/services/review/DeviceReviewManager.h"
#include "game/services/review/RatingHooks.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RatingViewController) {
    type.Method("Confirm", &RatingViewController::Confirm);
    type.Method("Cancel", &RatingViewController::Cancel);
}

void RatingViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("cancelButton", cancelButton);
}

void RatingViewController::OnAwake() {
    engine::BindFieldsByName(*this);
}

void RatingViewController::OnStart() {
    WireButton(*this, confirmButton, [this] { Confirm(); });
    WireButton(*this, cancelButton, [this] { Cancel(); });
}

void RatingViewController::OpenView() {
    ViewController::OpenView();
    SoundHook::Play("kSFXButtonIn");
    SoundHook::Play(kSFXRatingPopup);
}

void RatingViewController::Confirm() {
    SoundHook::Play("kSFXButtonIn");
    // The profile is marked before the store page is tried, so the mark stays even if no page can
    // be opened. It records the press, not an actual rating.
    Services::RatingHooks::PlayerHasOpenedRate();
    if (DeviceReviewManager* review = DeviceReviewManager::GetInstance()) review->OpenRateReview();
    CloseRating();
}

void RatingViewController::Cancel() {
    // The profile hears of the cancel before the close is requested.
    Services::RatingHooks::ClosedRateWithoutRating();
    CloseRating();
}

void RatingViewController::CloseRating() {
    SoundHook::Play("kSFXButtonIn");
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<RatingViewController>(true);
}

}  // namespace Brisolo::UI
