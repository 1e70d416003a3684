/*
 * Builds the engine world that view tests run in and steps it in frames of a sixtieth of a second.
 * The constructor sets up tweening, the camera, the manager and the HUD before a test makes its
 * first controller; BuildViewObjects then supplies the object tree to which MakeView adds the
 * controller.
 */
#include "tests/game/views/ViewTestWorld.h"

#include <algorithm>

#include "engine/ui/FadingGroup.h"
#include "engine/ui/RectTransform.h"

namespace Brisolo::views_test {

ENGINE_REGISTER_COMPONENT(RecordingView) {}
ENGINE_REGISTER_COMPONENT(ViewsTestA) {}
ENGINE_REGISTER_COMPONENT(ViewsTestB) {}
ENGINE_REGISTER_COMPONENT(ViewsTestC) {}

ENGINE_REGISTER_COMPONENT(RecordingViewManager) {}

int RecordingViewManager::Count(const std::string& soundId) const {
    return static_cast<int>(std::count(played.begin(), played.end(), soundId));
}

void RecordingViewManager::PlaySound(const std::string& soundId) {
    // Noted before the base class acts, so the count holds each request to play a sound, whatever
    // becomes of it there.
    played.push_back(soundId);
    ViewManager::PlaySound(soundId);
}

ViewWorld::ViewWorld() {
    engine::TweenSystem::Install(engine);
    camera = engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
    manager = engine.CreateObject("ViewManager").AddComponent<RecordingViewManager>();
    hud = engine.CreateObject("HUD").AddComponent<UI::HUDView>();
    hud->IsEnabled = true;
    hud->onArriveLobby.Subscribe(*hud, [this] { ++arrivals; });
}

void ViewWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

void ViewWorld::RunFor(double seconds) {
    // Adding a half rounds to the nearest frame: 0.75 s gives 45.5, cut to 45, even if the
    // division lands slightly under 45.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

engine::SceneObject& ViewWorld::BuildViewObjects(const std::string& name, const Options& options) {
    engine::SceneObject& root =
        options.scene ? engine.CreateObjectIn(*options.scene, name) : engine.CreateObject(name);
    engine::SceneObject& fader = engine.CreateObject(options.faderName, &root);
    fader.AddComponent<engine::FadingGroup>();
    fader.SetActive(false);
    engine::SceneObject& content = engine.CreateObject("Content", &root);
    auto* rect = content.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(options.contentSize);
    rect->SetAnchoredPosition(options.contentPosition);
    engine::SceneObject& button = engine.CreateObject("Button", &content);
    button.AddComponent<engine::Button>();
    return root;
}

engine::Button& ViewWorld::ContentButton(ViewController& view) const {
    // Neither lookup is checked for null, so the view must have the content tree BuildViewObjects
    // makes.
    return *view.viewContent->FindChild("Button")->GetComponent<engine::Button>();
}

}  // namespace Brisolo::views_test
