/*
 * Loads a clip from the asset catalog when the component wakes, hands it to the AudioSource on the
 * same object, and plays it on request once it has arrived. The load handle is kept until
 * destruction because releasing it is what gives up this component's hold on the cached clip.
 */
#include "engine/app/gallery/ClipPlayer.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ClipPlayer) {
    type.Method("PlayClip", &ClipPlayer::PlayClip);
}

void ClipPlayer::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("clip", clip);
}

// Adds an AudioSource when the object has none, so callers never get to handle a missing one.
AudioSource* ClipPlayer::Source() {
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    return source ? source : gameObject().AddComponent<AudioSource>();
}

void ClipPlayer::Awake() {
    if (clip.empty()) return;
    AssetCatalog* catalog = Engine::Current().Service<AssetCatalog>();
    if (!catalog) {
        Log::Warning("ClipPlayer on '{}': no asset catalog to load \"{}\"", gameObject().Path(), clip);
        return;
    }
    auto handle = catalog->LoadAsync<AudioClip>(clip);
    load_ = handle;
    // The load completes on a later frame, when this component may already be gone, so the
    // callback goes through a reference it can test instead of a bare this.
    Ref<ClipPlayer> self(this);
    handle->OnCompleted([self](AsyncOperation& operation) {
        if (!self || !operation.Succeeded()) return;  // gone, or the failure is logged by the catalog
        self->Source()->SetClip(
            static_cast<AsyncResult<std::shared_ptr<const AudioClip>>&>(operation).Result());
        self->loaded_ = true;
    });
}

void ClipPlayer::OnDestroy() {
    AssetCatalog* catalog = Engine::Current().Service<AssetCatalog>();
    // This also covers a load still under way: the catalog then fails the handle, and the callback
    // returns without setting a clip.
    if (catalog && load_) catalog->Release(load_);
    load_.reset();
}

void ClipPlayer::PlayClip() {
    if (!loaded_) {
        Log::Warning("ClipPlayer on '{}': \"{}\" is not loaded", gameObject().Path(), clip);
        return;
    }
    Source()->Play();
}

}  // namespace engine
