/*
 * Connects the pre-rating pop-up's two buttons to their outcomes. Awake binds the button
 * references by name, Start attaches the handlers, and both answers close the pop-up through the
 * shared helper before yes goes on to open the rate pop-up.
 */
#include "game/services/review/PreRatingView.h"

#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/widgets/ButtonWiring.h"
#include "game/services/review/PreRatingViewController.h"
#include "game/services/review/RatingViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PreRatingView) {
    type.Method("Yes", &PreRatingView::Yes);
    type.Method("No", &PreRatingView::No);
}

namespace {

void ClosePreRating() {
    SoundHook::Play("kSFXButtonIn");
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PreRatingViewController>(true);
}

}  // namespace

void PreRatingView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // The names given here are what the binding in Awake goes by, so they must agree with the
    // layout.
    visitor.Field("yesButton", yesButton);
    visitor.Field("noButton", noButton);
}

void PreRatingView::Awake() {
    engine::BindFieldsByName(*this);
}

void PreRatingView::Start() {
    WireButton(*this, yesButton, [this] { Yes(); });
    WireButton(*this, noButton, [this] { No(); });
}

void PreRatingView::Yes() {
    SoundHook::Play("kSFXButtonIn");
    // Closing comes first, so the request for the rate pop-up is made after this one has been told
    // to go.
    ClosePreRating();
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController<RatingViewController>();
}

void PreRatingView::No() {
    ClosePreRating();
}

}  // namespace Brisolo::UI
