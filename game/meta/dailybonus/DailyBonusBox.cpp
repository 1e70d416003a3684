/*
 * Fills one calendar box from a status and a reward. Awake binds the fields by name; Init then
 * switches the look, writes the amount and requests the pictures, skipping references that are not
 * set. MultiplyTodayText takes its number from the label itself, so it needs an Init before it. No
 * reward is kept here: the labels and images are the only record of what was passed in.
 */
#include "game/meta/dailybonus/DailyBonusBox.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Without a picture name or an atlas nothing is requested, and the images keep the sprite they
// had.
void LoadInto(const std::string& atlas, const std::optional<std::string>& name,
              std::initializer_list<const engine::Ref<engine::Image>*> images) {
    if (!name || name->empty() || atlas.empty()) return;
    for (const engine::Ref<engine::Image>* image : images)
        if (*image) (*image)->LoadSprite(AtlasSpriteLoader::SpriteAddress(atlas, *name));
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyBonusBox) {}

void DailyBonusBox::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("currencyImagePathConfig", currencyImagePathConfig);
    visitor.Field("yesterdayComponents", yesterdayComponents);
    visitor.Field("todayComponents", todayComponents);
    visitor.Field("tomorrowComponents", tomorrowComponents);
    visitor.Field("todayGreenCheck", todayGreenCheck);
    visitor.Field("yesterdayAmountText", yesterdayAmountText);
    visitor.Field("todayAmountText", todayAmountText);
    visitor.Field("tomorrowAmountText", tomorrowAmountText);
    visitor.Field("tomorrowText", tomorrowText);
    visitor.Field("yesterdaySmallImage", yesterdaySmallImage);
    visitor.Field("todaySmallImage", todaySmallImage);
    visitor.Field("tomorrowSmallImage", tomorrowSmallImage);
    visitor.Field("yesterdayBigImage", yesterdayBigImage);
    visitor.Field("todayBigImage", todayBigImage);
    visitor.Field("tomorrowBigImage", tomorrowBigImage);
}

void DailyBonusBox::Awake() {
    engine::BindFieldsByName(*this);
}

void DailyBonusBox::Init(DailyBonusBoxStatus status, const DailyBonusReward& reward, bool showTomorrow) {
    // Any other status value leaves the three looks as they were, while the amounts and pictures
    // below are still set.
    if (status == DailyBonusBoxStatus::Yesterday || status == DailyBonusBoxStatus::Today ||
        status == DailyBonusBoxStatus::Tomorrow) {
        Show(yesterdayComponents, status == DailyBonusBoxStatus::Yesterday);
        Show(todayComponents, status == DailyBonusBoxStatus::Today);
        Show(tomorrowComponents, status == DailyBonusBoxStatus::Tomorrow);
    }
    // All three looks get the same amount and pictures, hidden ones included, so the visible one
    // is right whichever it is.
    const std::string amount = std::to_string(reward.quantity);
    for (const engine::Ref<engine::Text>* label :
         {&yesterdayAmountText, &todayAmountText, &tomorrowAmountText})
        if (*label) (*label)->SetText(amount);
    const std::string& atlas = currencyImagePathConfig.currencyImagesPath;
    LoadInto(atlas, currencyImagePathConfig.GetSmallImageNameByCurrency(reward.type),
             {&yesterdaySmallImage, &todaySmallImage, &tomorrowSmallImage});
    LoadInto(atlas, currencyImagePathConfig.GetBigImageNameByCurrency(reward.type),
             {&yesterdayBigImage, &todayBigImage, &tomorrowBigImage});
    // Each Init hides the check, so a caller that wants it shown has to ask for it afterwards.
    ShowTodayGreenCheck(false);
    Show(tomorrowText, showTomorrow);
}

void DailyBonusBox::ShowTodayGreenCheck(bool value) {
    Show(todayGreenCheck, value);
}

// Calls add up because the result becomes the next input: "50" times 2 shows "100", and a second
// call shows "200" until Init writes the amount afresh.
void DailyBonusBox::MultiplyTodayText(int multiplier) {
    if (!todayAmountText) return;
    const std::string& shown = todayAmountText->text();
    int amount = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
    // Parsing must use up the whole label: "50x" yields 50 but stops before the 'x', so it is
    // refused, as are an empty label and a number too big for an int.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        engine::Log::Error("The daily bonus amount \"{}\" is not a whole number; it is not doubled", shown);
        return;
    }
    todayAmountText->SetText(std::to_string(amount * multiplier));
}

}  // namespace Brisolo::UI
