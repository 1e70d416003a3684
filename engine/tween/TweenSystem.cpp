#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    engine_.AddFrameSystem(*this);
}

TweenSystem::~TweenSystem() {
    engine_.RemoveFrameSystem(*this);
    // Handles may outlive the engine: leave them pointing at ended tweens that hold nothing.
    for (auto& core : tweens_) core->Release();
}

TweenSystem& TweenSystem::Install(Engine& engine) {
    if (auto* system = engine.Service<TweenSystem>()) return *system;
    return engine.SetService(std::make_shared<TweenSystem>(engine));
}

TweenSystem& Tweens() {
    return TweenSystem::Install(Engine::Current());
}

void TweenSystem::Register(const std::shared_ptr<TweenCore>& core, const Object* target) {
    core->Bind(target);
    core->createdFrame = engine_.GetTime().FrameCount();
    tweens_.push_back(core);
}

Sequence TweenSystem::NewSequence(const Object* target) {
    auto core = std::make_shared<SequenceCore>();
    Register(core, target);
    return Sequence(std::move(core));
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    // A snapshot: the tweens' own callbacks may make or kill others meanwhile.
    std::vector<std::shared_ptr<TweenCore>> matching;
    for (const auto& core : tweens_) {
        if (!core->IsNested() && core->IsActive() && core->Target() == &target) matching.push_back(core);
    }
    for (const auto& core : matching) core->Kill(complete);
    return static_cast<int>(matching.size());
}

bool TweenSystem::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&target](const auto& core) {
        return !core->IsNested() && core->IsActive() && core->Target() == &target;
    });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) {
        return !core->IsNested() && core->IsActive();
    }));
}

void TweenSystem::OnAnimate() {
    const FrameTime& time = engine_.GetTime();
    const std::uint64_t frame = time.FrameCount();
    const double scaled = time.DeltaTime();
    const double unscaled = time.UnscaledDeltaTime();
    // By index: callbacks may add tweens (they wait for the next frame) or end any; none leaves the
    // list before the erase below, so each stays alive through its step.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore& core = *tweens_[i];
        if (core.IsNested() || core.createdFrame >= frame) continue;
        core.Advance(core.unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& core) {
        if (core->IsNested()) return true;  // its sequence has it now
        if (core->IsActive()) return false;
        core->Release();
        return true;
    });
}

}  // namespace engine
