/*
 * Requests one authored scene when the component starts, and listens for that scene's load until
 * it has been reported.
 */
#include "game/frame/startup/ScenesLoaderComponent.h"

#include "engine/core/Log.h"
#include "game/frame/scenes/GameSceneManager.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(ScenesLoaderComponent) {}

void ScenesLoaderComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sceneToLoad", sceneToLoad);
    visitor.Field("sceneLoadMode", sceneLoadMode);
}

void ScenesLoaderComponent::Start() {
    engine::Log::Info("Loading scene component");
    LoadScene();
}

void ScenesLoaderComponent::LoadScene() {
    const std::string guid = GameSceneManager::GuidOf(sceneToLoad);
    if (guid.empty()) return;
    // Subscribed before the load is requested, so the completion cannot be missed. The event fires
    // for every scene loaded, hence the GUID comparison before the subscription is dropped.
    listening_ = GameSceneManager::OnSceneLoaded().Subscribe([this, guid](const std::string& loaded) {
        if (loaded == guid) listening_.Reset();
    });
    GameSceneManager::GetInstance()->LoadSceneAsync(sceneToLoad, sceneLoadMode);
}

}  // namespace Brisolo
