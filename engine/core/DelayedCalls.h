#pragma once
// Calls by name that fire on a later frame once their scaled delay has passed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;

class DelayedCalls {
public:
    void Schedule(Component& target, const MethodInfo& method, std::string name, MethodArg arg, double due,
                  std::uint64_t frame);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsPending(const Component& target, std::string_view name) const;
    // Fires every call that is due and was scheduled on an earlier frame.
    void RunDue(double now, std::uint64_t frame);
    std::size_t PendingCount() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method;
        std::string name;
        MethodArg arg;
        double due;
        std::uint64_t frame;
        std::uint64_t order;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
