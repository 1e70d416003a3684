#pragma once
// Whether the internet can be reached. A desktop run assumes it can; `--offline` (and tests) say no.
namespace engine {

class Reachability {
public:
    explicit Reachability(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() const { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
