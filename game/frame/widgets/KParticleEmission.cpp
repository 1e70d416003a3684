/*
 * Runs a burst of icons in two stages: Load creates them transparent under this object, and Play
 * starts the Emit routine that scatters, flies, fades and finally destroys them. Awake requests
 * the sprites early and OnDestroy gives the handles back to the catalog. kParticles holds the
 * current icons and emission_ the running routine; Clear resets both. A request therefore goes
 * Clear, then Init or Load, then Play.
 */
#include "game/frame/widgets/KParticleEmission.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(KParticleEmission) {
    type.Method("Load", &KParticleEmission::Load);
    type.Method("Clear", &KParticleEmission::Clear);
    type.Method("Play", &KParticleEmission::Play);
    type.Method("Emission", &KParticleEmission::Emission);
}

namespace {

// Icons scatter on a stream of their own: a collect effect must not shift the seeded game's
// customers and orders.
struct EffectRandom {
    engine::Random random{0x6b70};
};

// The generator sits in the engine's statics, so emitters draw from one shared sequence instead of
// each restarting the same one.
engine::Random& Randomness() {
    return engine::Engine::Current().GetStatics().Get<EffectRandom>().random;
}

// "icons[coin]" -> "coin".
std::string SpriteName(const std::string& address) {
    const std::size_t open = address.find('[');
    // An empty address has no bracket, so it returns here before back() is evaluated.
    if (open == std::string::npos || address.back() != ']') return address;
    // For "icons[coin]" the bracket is at 5 and the size is 11, so 11 - 5 - 2 = 4 characters are
    // taken from position 6.
    return address.substr(open + 1, address.size() - open - 2);
}

}  // namespace

void KParticleEmission::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sprites", sprites);
    visitor.Field("particleAmount", particleAmount);
    visitor.Field("sizeMultiplier", sizeMultiplier);
    // Authored as "particleType": a document's "type" names the component itself.
    visitor.Field("particleType", type);
    visitor.Field("delay", delay);
    visitor.Field("initialColor", initialColor);
    visitor.Field("deathDelay", deathDelay);
    visitor.Field("particleDeathDelay", particleDeathDelay);
    visitor.Field("loop", loop);
    visitor.Field("moveToTarget", moveToTarget);
    visitor.Field("finalPositionOffset", finalPositionOffset);
    visitor.Field("initialMovementOffsetRange", initialMovementOffsetRange);
    visitor.Field("radial", radial);
    visitor.Field("speed", speed);
    visitor.Field("burstEaseType", burstEaseType);
    visitor.Field("travelEaseType", travelEaseType);
    visitor.Field("travelDelay", travelDelay);
    visitor.Field("particleTravelDelay", particleTravelDelay);
}

void KParticleEmission::Awake() {
    auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>();
    if (!catalog) return;
    for (const std::string& address : sprites) {
        auto entry = std::make_shared<Loaded>();
        entry->address = address;
        auto load = catalog->LoadAsync<engine::Sprite>(address);
        entry->handle = load;
        // The callback must not keep the entry alive: once OnDestroy has cleared loaded_, a late
        // completion finds the weak pointer empty and writes nothing. The operation is captured
        // raw so that its own callback does not own it.
        std::weak_ptr<Loaded> weak = entry;
        load->OnCompleted([weak, raw = load.get()](engine::AsyncOperation&) {
            if (auto target = weak.lock(); target && raw->Succeeded()) target->sprite = raw->Result();
        });
        loaded_.push_back(std::move(entry));
    }
}

void KParticleEmission::OnDestroy() {
    if (auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>()) {
        for (const auto& entry : loaded_) catalog->Release(entry->handle);
    }
    loaded_.clear();
}

std::string KParticleEmission::ChosenAddress() const {
    // A type without a sprite of its own falls back to the first: Energy is 3, so a list of two
    // gives sprites[0]. The list must not be empty, which Load checks before calling.
    const auto index = static_cast<std::size_t>(type);
    return index < sprites.size() ? sprites[index] : sprites.front();
}

std::shared_ptr<const engine::Sprite> KParticleEmission::LoadedSprite(const std::string& address) const {
    for (const auto& entry : loaded_) {
        if (entry->address == address && entry->sprite) return entry->sprite;
    }
    return nullptr;
}

// Replaces the authored amount and target and makes the icons, but does not start the burst; Play
// does that. With a null target the icons fly to finalPositionOffset itself.
void KParticleEmission::Init(int amount, engine::SceneObject* target) {
    particleAmount = amount;
    moveToTarget = target;
    Load();
}

void KParticleEmission::Load() {
    if (sprites.empty()) {
        engine::Log::Error("Select a Sprite");
        return;
    }
    const std::string address = ChosenAddress();
    const std::shared_ptr<const engine::Sprite> sprite = LoadedSprite(address);
    engine::Engine& engine = engine::Engine::Current();
    for (int i = 0; i < particleAmount; ++i) {
        engine::SceneObject& icon =
            engine.CreateObject("Particle(" + SpriteName(address) + ")", &gameObject());
        auto* image = icon.AddComponent<engine::Image>();
        image->color = initialColor;
        image->preserveAspect = true;
        // The icons fly across the interface and must not catch touches meant for what lies
        // beneath.
        image->raycastTarget = false;
        if (sprite) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        } else {
            image->LoadSprite(address);  // still on its way: the icon shows it when it arrives
        }
        // Comes after SetNativeSize, which would otherwise overwrite the multiplied size.
        if (auto* rect = icon.GetComponent<engine::RectTransform>())
            rect->SetSize(rect->Size() * sizeMultiplier);
        kParticles.emplace_back(image);
    }
}

void KParticleEmission::Clear() {
    // A new request cuts the running one short.
    if (emission_) StopRoutine(emission_);
    emission_ = {};
    emitting = false;
    DestroyIcons();
}

void KParticleEmission::DestroyIcons() {
    // An icon destroyed elsewhere leaves an empty reference, which is skipped.
    for (const auto& particle : kParticles) {
        if (engine::Image* image = particle.Get()) engine::DestroyImmediate(&image->gameObject());
    }
    kParticles.clear();
}

// Uses the icons already made by Load; calling it again stops the running burst and starts over
// with the same icons.
void KParticleEmission::Play() {
    if (emission_) StopRoutine(emission_);
    emission_ = StartRoutine(Emit());
}

engine::Routine KParticleEmission::Emit() {
    // The icons of this burst; the list itself may be rebuilt by the time a wait ends.
    const std::vector<engine::Ref<engine::Image>> icons = kParticles;
    co_await engine::NextFrame();
    emitting = true;
    // The range's x and y are the lower and upper bound for both axes, and radial shifts the two
    // alike: -200 to 200 with 50 becomes -150 to 250.
    const float low = initialMovementOffsetRange.x + radial;
    const float high = initialMovementOffsetRange.y + radial;
    for (const auto& particle : icons) {
        co_await engine::Seconds(delay);
        // Looked up only after the wait, since the icon may have been destroyed during it.
        engine::Image* image = particle.Get();
        if (!image) continue;
        engine::FadeTo(*image, 1, delay);
        engine::SceneObject& icon = image->gameObject();
        const engine::Vec3 from = icon.transform.localPosition;
        const engine::Vec3 to{from.x + Randomness().Range(low, high), from.y + Randomness().Range(low, high),
                              from.z};
        engine::MoveLocal(icon, to, speed).SetEase(burstEaseType);
    }
    // Counted from the last icon's burst. By default 0.5 s outlasts the 0.25 s burst move, so that
    // icon has settled before its flight; keep travelDelay above speed to preserve this.
    co_await engine::Seconds(travelDelay);
    // Worked out once before the flights start, so a target that moves later is not followed.
    engine::Vec2 destination = finalPositionOffset;
    if (engine::SceneObject* target = moveToTarget.Get()) destination = destination + target->WorldPosition();
    for (const auto& particle : icons) {
        if (engine::Image* image = particle.Get()) {
            engine::MoveWorld(image->gameObject(), destination, speed).SetEase(travelEaseType);
        }
        co_await engine::Seconds(particleTravelDelay);
    }
    co_await engine::Seconds(deathDelay);
    for (const auto& particle : icons) {
        // The fade lasts particleTravelDelay, while particleDeathDelay spaces the icons' fades.
        if (engine::Image* image = particle.Get()) engine::FadeTo(*image, 0, particleTravelDelay);
        co_await engine::Seconds(particleDeathDelay);
    }
    co_await engine::NextFrame();
    emitting = false;
    // Dropped before Play below, which would otherwise stop the very routine that is calling it.
    emission_ = {};
    DestroyIcons();
    // Fresh icons are needed because the old ones were just destroyed; Play starts a new routine
    // and this one ends.
    if (loop) {
        Load();
        Play();
    }
}

}  // namespace Brisolo
