/*
 * Fills the unlock popup from values its caller has already worked out. Init writes the texts,
 * then derives the button, padlock and status marks from the two requirement flags, and last looks
 * up the picture by restaurant id. No requirement is decided here.
 */
#include "game/progression/map/UnlockRestaurantView.h"

#include "game/frame/SoundHook.h"

ENGINE_REGISTER_COMPONENT(UnlockRestaurantView) {
    type.Method("PlayButtonSound", &UnlockRestaurantView::PlayButtonSound);
}

// These names tie stored field data to the members, so renaming one means changing that data too.
void UnlockRestaurantView::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("titleText", titleText);
    v.Field("descriptionText", descriptionText);
    v.Field("requirement1Text", requirement1Text);
    v.Field("requirement2Text", requirement2Text);
    v.Field("redSprite", redSprite);
    v.Field("greenSprite", greenSprite);
    v.Field("requirementStatus1", requirementStatus1);
    v.Field("requirementStatus2", requirementStatus2);
    v.Field("unlockButton", unlockButton);
    v.Field("laterButton", laterButton);
    v.Field("lockObject", lockObject);
    v.Field("restaurantSprites", restaurantSprites);
    v.Field("restaurantImage", restaurantImage);
}

// Each widget is tested before use, so a popup that lacks some of them still fills the rest.
// Calling it again overwrites the texts and marks of the previous restaurant.
void UnlockRestaurantView::Init(const std::string& restaurantID, const std::string& title,
                                const std::string& description, const std::string& requirement1,
                                const std::string& requirement2, bool requirement1Compelte,
                                bool requirement2Complete) {
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
    if (requirement1Text) requirement1Text->SetText(requirement1);
    if (requirement2Text) requirement2Text->SetText(requirement2);
    const bool both = requirement1Compelte && requirement2Complete;
    if (unlockButton) unlockButton->interactable = both;
    if (lockObject) lockObject->SetActive(!both);
    if (requirementStatus1) requirementStatus1->LoadSprite(requirement1Compelte ? greenSprite : redSprite);
    if (requirementStatus2) requirementStatus2->LoadSprite(requirement2Complete ? greenSprite : redSprite);
    // The first entry with a matching id wins; if none matches, the image keeps whatever sprite it
    // had before.
    for (const Brisolo::UI::RestaurantImages& picture : restaurantSprites) {
        if (picture.restaurantName != restaurantID) continue;
        if (restaurantImage) {
            restaurantImage->preserveAspect = true;
            restaurantImage->LoadSprite(picture.restarantSprite);
        }
        break;
    }
}

void UnlockRestaurantView::PlayButtonSound() {
    Brisolo::SoundHook::Play(kSFXButtonIn);
}
