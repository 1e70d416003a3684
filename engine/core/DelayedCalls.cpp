/*
 * Holds calls waiting for both a due time and a later frame, in one unsorted list shared by all
 * targets. Schedule appends, the cancel functions erase, and RunDue moves ripe entries into a
 * local batch before invoking any, so a callback can schedule new calls while the batch runs.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Absorbs rounding in summed frame times: with now at 0.2999999 a call due at 0.3 still fires.
constexpr double kTimeEpsilon = 1e-6;
}

void DelayedCalls::Schedule(Component& target, const MethodInfo& method, std::string name, MethodArg arg,
                            double due, std::uint64_t frame) {
    calls_.push_back(
        {Ref<Component>(&target), &method, std::move(name), std::move(arg), due, frame, nextOrder_++});
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
    std::erase_if(calls_, [&](const Call& c) { return c.target.Get() == &target && c.name == name; });
}

void DelayedCalls::CancelAll(const Component& target) {
    // Entries whose target no longer exists are swept out on the same pass.
    std::erase_if(calls_, [&](const Call& c) { return c.target.Get() == &target || !c.target; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target.Get() == &target && c.name == name; });
}

void DelayedCalls::RunDue(double now, std::uint64_t frame) {
    std::vector<Call> due;
    std::erase_if(calls_, [&](Call& c) {
        if (!c.target) return true;
        // A call scheduled in frame 7 waits until frame 8 at the earliest, even with zero delay.
        if (c.frame >= frame || now + kTimeEpsilon < c.due) return false;
        due.push_back(std::move(c));
        return true;
    });
    // std::sort is not stable, so equal due times fall back on the scheduling order.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Call& call : due) {
        Component* target = call.target.Get();
        // An earlier call in this batch may have destroyed the target.
        if (!target || target->IsDestroying()) continue;
        const std::string origin = "delayed call " + target->GetType().Name() + "." + call.name;
        Contain(origin, [&] { call.method->invoke(*target, call.arg); });
    }
}

}  // namespace engine
