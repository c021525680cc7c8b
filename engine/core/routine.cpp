#include "engine/core/routine.h"

#include <stdexcept>

namespace engine {

bool Routine::MoveNext() {
  // Only locals after the resume: the body may move or drop the object this was called on.
  std::coroutine_handle<promise_type> handle = _handle;
  if (!handle || handle.done()) return false;
  promise_type& promise = handle.promise();
  if (promise.running) throw std::logic_error("A routine cannot step itself.");
  Routine keepAlive(*this);
  promise.current = YieldValue();
  promise.running = true;
  handle.resume();
  promise.running = false;
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return !handle.done();
}

}  // namespace engine
