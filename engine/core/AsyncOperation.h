#pragma once
// An operation that completes on a later frame (scene loads, asset loads, instantiation): progress,
// success or failure, completion callbacks, and `co_await` from a routine (a failure is rethrown).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Routine.h"

namespace engine {

class AsyncFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AsyncOperation {
public:
    enum class Status { Running, Succeeded, Failed };

    virtual ~AsyncOperation() = default;

    Status GetStatus() const { return status_; }
    bool IsDone() const { return status_ != Status::Running; }
    bool Succeeded() const { return status_ == Status::Succeeded; }
    float Progress() const { return progress_; }
    const std::string& Error() const { return error_; }

    // Runs when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (IsDone()) {
            Contain("an async completion callback", [&] { callback(*this); });
            return;
        }
        callbacks_.push_back(std::move(callback));
    }

    AsyncAwaiter operator co_await() {
        return AsyncAwaiter{[this] { return IsDone(); },
                            [this]() -> std::exception_ptr {
                                if (status_ != Status::Failed) return nullptr;
                                return std::make_exception_ptr(AsyncFailure(error_));
                            }};
    }

    // Producer side.
    void SetProgress(float progress) {
        if (progress > progress_) progress_ = progress;
    }
    void Succeed() { Finish(Status::Succeeded); }
    void Fail(std::string error) {
        error_ = std::move(error);
        Finish(Status::Failed);
    }

private:
    void Finish(Status status) {
        if (IsDone()) return;
        status_ = status;
        if (status == Status::Succeeded) progress_ = 1;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& callback : callbacks) Contain("an async completion callback", [&] { callback(*this); });
    }

    Status status_ = Status::Running;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// An operation with a result, e.g. a loaded asset or an instantiated object.
template <class T>
class AsyncResult : public AsyncOperation {
public:
    const T& Result() const { return result_; }
    void Succeed(T result) {
        result_ = std::move(result);
        AsyncOperation::Succeed();
    }

private:
    T result_{};
};

template <class T>
using AsyncHandle = std::shared_ptr<AsyncResult<T>>;
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
