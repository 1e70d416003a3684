#include "game/frame/tasks/TaskExtensions.h"

#include <exception>

namespace Brisolo {

engine::AsyncAwaiter TaskExtensions::AsIEnumerator(engine::AsyncOperationPtr task) {
    // The awaiter owns a share of the task, so it stays valid however the caller's handle ends.
    return engine::AsyncAwaiter{
        [task] { return !task || task->IsDone(); },
        [task]() -> std::exception_ptr {
            if (!task || task->GetStatus() != engine::AsyncOperation::Status::Failed) {
                return nullptr;
            }
            return std::make_exception_ptr(engine::AsyncFailure(task->Error()));
        }};
}

}  // namespace Brisolo
