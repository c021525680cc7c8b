// Waiting on the cloud SDK's tasks from a routine, once a frame, with exactly one outcome.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "sdk/firebase/firebase_sdk.h"

namespace isle {

struct FirebaseExtensions {
  // The chain's text, a line for each exception indented four spaces a level; logAsError says whether it
  // holds anything worse than the services' error code 1, which is logged as a warning.
  static std::string ExceptionToString(const sdk::TaskException* exception, bool& logAsError);
  // "<task> failed with the '<status>' status and exception:" and the chain, as error or warning.
  static void LogTaskFailure(const class DebugUtility& log, std::string_view task, sdk::TaskStatus status,
                             const sdk::TaskException* exception);

  template <class T>
  static engine::Routine YieldOnTask(std::shared_ptr<sdk::Task<T>> task, std::function<void()> onSuccess,
                                     std::function<void()> onCancel,
                                     std::function<void(sdk::TaskStatus, const sdk::TaskException*)> onError) {
    while (!task->IsCompleted()) co_yield nullptr;
    switch (task->status) {
      case sdk::TaskStatus::RanToCompletion:
        if (onSuccess) onSuccess();
        break;
      case sdk::TaskStatus::Canceled:
        if (onCancel) onCancel();
        break;
      default:
        if (onError) onError(task->status, task->exception ? &*task->exception : nullptr);
        break;
    }
  }
};

}  // namespace isle
