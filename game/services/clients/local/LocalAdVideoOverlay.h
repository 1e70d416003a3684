#pragma once
// The local ad client's stand-in for a video ad in a window run: a full-screen panel over every
// screen with a countdown and a close button. The player may close it at any time; it reports once
// whether it had played to its end. Its texts are text-table keys shown through the labels'
// localized-text components.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisolo::Services {

class LocalAdVideoOverlay : public engine::Component {
    ENGINE_COMPONENT(LocalAdVideoOverlay, engine::Component)
public:
    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> closeButton;

    struct Playback {
        std::string headlineKey;
        std::string endedKey;  // shown once the countdown is over
        double seconds = 0;    // real time, so a paused game does not hold the video
        std::function<void()> onEnded;
        std::function<void(bool playedToEnd)> onClosed;
    };

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Play(Playback playback);
    // Reports the close and removes the overlay.
    void Close();
    double Remaining() const { return remaining_; }
    bool PlayedToEnd() const { return ended_; }

private:
    void ShowCountdown();
    void ReportClosed();
    static void ShowLocalized(engine::Text* label, const std::string& key,
                              std::vector<std::string> arguments = {});

    Playback playback_;
    double remaining_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    bool closed_ = false;
    int shownSeconds_ = -1;
};

}  // namespace Brisolo::Services
