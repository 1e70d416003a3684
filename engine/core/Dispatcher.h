#pragma once
// The main-thread queue: worker threads and outside clients post callbacks, the frame drains them
// first thing. Anything posted after shutdown is dropped.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
    // Safe from any thread.
    void Post(std::function<void()> callback);
    // Main thread: runs what was posted before this call, in posting order.
    void Drain();
    void Shutdown();
    bool IsShutDown() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    bool shutDown_ = false;
};

}  // namespace engine
