/*
 * Decides whether a press on the review button starts the store's in-app review or opens the
 * game's store page. CheckDateIAR compares the stored date of the last request with the current
 * time and takes one of the two routes. The review route stores the new date, then chains two
 * asynchronous client calls: the first obtains the review info, the second launches the flow with
 * it. inRequest is set before the first call and is cleared by a failure in either, or by
 * EndRequest after a successful launch.
 */
#include "game/services/review/DeviceReviewManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/StoredSettings.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(DeviceReviewManager) {
    type.Method("CheckDateIAR", &DeviceReviewManager::CheckDateIAR);
    type.Method("OpenRateReview", &DeviceReviewManager::OpenRateReview);
    // Invoke finds EndRequest by this string, so the two names have to change together.
    type.Method("EndRequest", &DeviceReviewManager::EndRequest);
}

namespace {

constexpr float kSettleSeconds = 1.0f;

// The engine's Clock service takes precedence; the machine's clock serves only when none is
// registered.
engine::DateTime UtcNow() {
    static const engine::SystemClock machineClock;
    const engine::Clock* clock = engine::Engine::Current().Service<engine::Clock>();
    return (clock ? *clock : static_cast<const engine::Clock&>(machineClock)).UtcNow();
}

engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

}  // namespace

void DeviceReviewManager::CheckDateIAR() {
    // A press during a running flow is dropped altogether: it opens no store page and leaves the
    // stored date alone.
    if (inRequest) return;
    engine::StoredSettings* settings = Settings();
    if (!settings || !settings->HasKey(LastOpenIARKey)) {
        SaveDataAndOpenIAR();
        return;
    }
    const std::string stored = settings->GetString(LastOpenIARKey);
    // The pattern and the UTC kind match what SaveDataAndOpenIAR writes; changing one side alone
    // would make stored dates unreadable or shift them.
    const auto last = engine::DateTime::ParseExact(stored, engine::DateTime::FullDateTimePattern,
                                                   engine::DateTimeKind::Utc);
    if (!last) {
        // Only this manager writes the key; a hand-edited value asks the store again.
        engine::Log::Error("Review: the stored \"{}\" value \"{}\" is not a date; asking for a review",
                           LastOpenIARKey, stored);
        SaveDataAndOpenIAR();
        return;
    }
    // With the default of 30, a request made 30 days and 23 hours ago still counts as 30 days and
    // opens the store page; at 31 days the review is asked for again. A stored date in the future
    // gives a negative difference and also leads to the store page.
    if ((UtcNow() - *last).Days() > daysToTryNewAndroidIAR)
        SaveDataAndOpenIAR();
    else
        OpenRateReview();
}

// Also called directly by the rate pop-up, so it neither looks at inRequest nor touches the stored
// date.
void DeviceReviewManager::OpenRateReview() {
    const std::string url = StorePagePrefix + Services::ServiceClients::Current().Review().ApplicationId();
    engine::UrlOpener* opener = engine::Engine::Current().Service<engine::UrlOpener>();
    if (!opener) {
        engine::Log::Warning("Review: nothing can open the store page here: {}", url);
        return;
    }
    opener->Open(url);
}

void DeviceReviewManager::SaveDataAndOpenIAR() {
    engine::Log::Error("SaveDataAndOpenIAR");
    // Stored before asking, so a failed request still counts as made.
    if (engine::StoredSettings* settings = Settings())
        settings->SetString(LastOpenIARKey, UtcNow().ToString(engine::DateTime::FullDateTimePattern));
    if (inRequest) return;
    inRequest = true;
    // The answer may arrive after this component is gone; the reference then tests false and the
    // callback does nothing.
    engine::Ref<DeviceReviewManager> self(this);
    Services::ServiceClients::Current().Review().RequestReviewFlow(
        [self](const std::string& info, const std::string& error) {
            if (!self) return;
            if (!error.empty()) {
                engine::Log::Error("{}", error);
                self->inRequest = false;
                return;
            }
            self->LaunchReview(info);
        });
}

void DeviceReviewManager::LaunchReview(const std::string& info) {
    _storeReviewInfo = info;
    engine::Ref<DeviceReviewManager> self(this);
    Services::ServiceClients::Current().Review().LaunchReviewFlow(
        _storeReviewInfo, [self](const std::string& error) {
            if (!self) return;
            // The info serves one launch only, so it is dropped whether the launch succeeded or
            // failed.
            self->_storeReviewInfo.clear();
            if (!error.empty()) {
                engine::Log::Error("{}", error);
                self->inRequest = false;
                return;
            }
            // Success keeps the button blocked for kSettleSeconds more, while the failure branches
            // free it at once.
            self->Invoke("EndRequest", kSettleSeconds);
        });
}

void DeviceReviewManager::EndRequest() {
    inRequest = false;
}

}  // namespace Brisolo
