// Waiting on the cloud SDK's tasks from a routine, once a frame, with exactly one outcome.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "sdk/firebase/firebase_sdk.h"

namespace isle {

struct FirebaseExtensions {
  template <class T>
  static engine::Routine YieldOnTask(std::shared_ptr<sdk::Task<T>> task, std::function<void()> onSuccess,
                                     std::function<void()> onCancel,
                                     std::function<void(sdk::TaskStatus, const std::string&)> onError) {
    while (!task->IsCompleted()) co_yield nullptr;
    switch (task->status) {
      case sdk::TaskStatus::RanToCompletion:
        if (onSuccess) onSuccess();
        break;
      case sdk::TaskStatus::Canceled:
        if (onCancel) onCancel();
        break;
      default:
        if (onError) onError(task->status, task->exception);
        break;
    }
  }
};

}  // namespace isle
