#include "engine/core/routine.h"

#include <stdexcept>

namespace engine {

bool Routine::MoveNext() {
  // Only locals after the resume: the body may move or drop the object this was called on.
  std::coroutine_handle<promise_type> handle = _handle;
  if (!handle || handle.done()) return false;
  promise_type& promise = handle.promise();
  if (promise.running) throw std::logic_error("A routine cannot step itself.");
  promise.current = YieldValue();
  promise.running = true;
  handle.resume();
  promise.running = false;
  std::exception_ptr error = std::exchange(promise.error, nullptr);
  bool alive = !handle.done();
  if (promise.orphaned) {
    handle.destroy();
    alive = false;
  }
  if (error) std::rethrow_exception(error);
  return alive;
}

}  // namespace engine
