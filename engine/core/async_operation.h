// An operation that finishes in a later frame (a scene load, an unload, a web request). Routines can
// yield it; `completed` fires exactly once, on the main thread, whether it succeeded or failed.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  AsyncOperation() = default;
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  // Empty on success; the reason otherwise.
  const std::string& error() const { return _error; }
  bool failed() const { return _done && !_error.empty(); }

  // A scene load stops at 0.9 until this is true.
  bool allowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

  Event<AsyncOperation&> completed;

  // For whoever carries the operation out. Progress is clamped to [0, 1]; only the first Complete counts,
  // and a handler that throws is logged without stopping the caller.
  void SetProgress(float progress);
  void Complete(std::string error = {});

 private:
  float _progress = 0;
  bool _done = false;
  bool _allowSceneActivation = true;
  std::string _error;
};

}  // namespace engine
