/*
 * Drives the loading scene's tip label and progress bar. Awake finds the label, shows a tip and
 * starts the routine that picks again after the delay. From then on Update moves the bar toward
 * the percentage that GameSceneManager publishes during a switch.
 */
#include "game/frame/scenes/IntroLoadingScene.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/localization/LocalizationComponent.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(IntroLoadingScene) {}

void IntroLoadingScene::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("tipMessagesKeys", tipMessagesKeys);
    visitor.Field("tipsMessagesHolder", tipsMessagesHolder);
    visitor.Field("delayBetweenMessages", delayBetweenMessages);
    visitor.Field("animationSpeed", animationSpeed);
    visitor.Field("bar", bar);
}

void IntroLoadingScene::Awake() {
    if (engine::SceneObject* holder = tipsMessagesHolder.Get()) {
        localizationComponent = holder->GetComponent<LocalizationSystem::LocalizationComponent>();
    }
    PickTip();
    StartRoutine(TipRoutine());
    gameSceneManagerInstance = GameSceneManager::GetInstance();
}

void IntroLoadingScene::PickTip() {
    LocalizationSystem::LocalizationComponent* label = localizationComponent.Get();
    if (!label || tipMessagesKeys.empty()) return;
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    const int count = static_cast<int>(tipMessagesKeys.size());
    // The index must stay below the count: the 11 default keys allow 0 to 10. Without a random
    // service the first key is used.
    const int index = random ? random->Range(0, count) : 0;
    // Refreshed at once: the label has usually woken (with no key yet) before the widget.
    label->UpdateText(tipMessagesKeys[static_cast<std::size_t>(index)]);
}

// The second pick is independent of the first, so the same tip may come up again.
engine::Routine IntroLoadingScene::TipRoutine() {
    co_await engine::Seconds(delayBetweenMessages);
    PickTip();
}

void IntroLoadingScene::Update() {
    engine::Slider* slider = bar.Get();
    GameSceneManager* switcher = gameSceneManagerInstance.Get();
    if (!slider || !switcher) return;
    // The step depends on time, not on the distance left: at speed 0.5 a frame of 0.02 s adds
    // 0.01, so going from 0 to 1 takes about two seconds even when loading is faster. The bar can
    // pass the target by up to one step.
    if (slider->value() < switcher->GetLoadingPercent()) {
        slider->SetValue(slider->value() + animationSpeed * engine::Time::DeltaTime());
    }
}

}  // namespace Brisolo
