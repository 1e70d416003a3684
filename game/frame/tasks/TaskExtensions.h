#pragma once
// Lets a routine wait for an asynchronous task: `co_await TaskExtensions::AsIEnumerator(task);` checks
// once a frame, goes on when the task has completed and rethrows a failure (engine::AsyncFailure) in
// the waiting routine. A missing task counts as completed.
#include "engine/core/AsyncOperation.h"

namespace Brisolo {

class TaskExtensions {
public:
    static engine::AsyncAwaiter AsIEnumerator(engine::AsyncOperationPtr task);
};

}  // namespace Brisolo
