/*
 * Runs a video's countdown and tells its owner when the time is up and when the panel goes away.
 * Play stores the callbacks and starts the clock, Update counts down, and Close or OnDestroy ends
 * it through ReportClosed. Reaching the end does not close the panel: it stays until Close is
 * called or it is destroyed.
 */
#include "game/services/clients/local/LocalAdVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/ui/FieldBinding.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo::Services {

ENGINE_REGISTER_COMPONENT(LocalAdVideoOverlay) {
    type.Method("Close", &LocalAdVideoOverlay::Close);
}

void LocalAdVideoOverlay::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("headlineText", headlineText);
    visitor.Field("countdownText", countdownText);
    visitor.Field("closeButton", closeButton);
}

void LocalAdVideoOverlay::Awake() {
    engine::BindFieldsByName(*this);
}

void LocalAdVideoOverlay::Start() {
    if (!closeButton) return;
    // Leaves Close as the button's only click handler, whatever was attached before.
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(*this, [this] { Close(); });
}

void LocalAdVideoOverlay::Play(Playback playback) {
    playback_ = std::move(playback);
    remaining_ = playback_.seconds;
    playing_ = true;
    ended_ = false;
    // No countdown shows -1, so the first ShowCountdown always writes the label.
    shownSeconds_ = -1;
    ShowLocalized(headlineText.Get(), playback_.headlineKey);
    ShowCountdown();
}

void LocalAdVideoOverlay::Update() {
    if (!playing_ || ended_) return;
    remaining_ -= engine::Time::UnscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        // Set before the callback, so a close made from inside onEnded already counts as played to
        // the end.
        ended_ = true;
        if (playback_.onEnded) playback_.onEnded();
    }
    ShowCountdown();
}

// Seconds are rounded up: 4.2 left shows 5, and 0.3 shows 1. The minimum of 1 covers a zero-length
// video, which shows 1 until the next Update ends it.
void LocalAdVideoOverlay::ShowCountdown() {
    if (!countdownText) return;
    // The label changes only when the whole seconds do (0 stands for the end).
    const int seconds = ended_ ? 0 : std::max(1, static_cast<int>(std::ceil(remaining_)));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (ended_) {
        ShowLocalized(countdownText.Get(), playback_.endedKey);
    } else {
        ShowLocalized(countdownText.Get(), "AdEndsInLocaleKey", {std::to_string(seconds)});
    }
}

void LocalAdVideoOverlay::ShowLocalized(engine::Text* label, const std::string& key,
                                        std::vector<std::string> arguments) {
    auto* localized =
        label ? label->gameObject().GetComponent<LocalizationSystem::LocalizationComponent>() : nullptr;
    if (localized) localized->UpdateText(key, std::move(arguments));
}

void LocalAdVideoOverlay::Close() {
    // Destroying the object also leads to OnDestroy, where closed_ stops a second report.
    ReportClosed();
    engine::Engine::Current().Destroy(&gameObject());
}

void LocalAdVideoOverlay::OnDestroy() {
    // Taken away with its scene: the video still has to end for the client.
    ReportClosed();
}

// An overlay removed before Play has nothing to report. The flag is set ahead of the callback, so
// a callback that closes the overlay again cannot repeat it.
void LocalAdVideoOverlay::ReportClosed() {
    if (closed_ || !playing_) return;
    closed_ = true;
    if (playback_.onClosed) playback_.onClosed(ended_);
}

}  // namespace Brisolo::Services
