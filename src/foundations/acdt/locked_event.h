// An event whose handlers may be added and removed from any thread; it fires on the main thread,
// with the handlers as they were when it began, outside the lock.
#pragma once

#include <mutex>
#include <utility>

#include "engine/base/event.h"

namespace isle {

template <class... Args>
class LockedEvent {
 public:
  engine::EventHandle Add(typename engine::Event<Args...>::Handler handler) {
    std::lock_guard lock(_mutex);
    return _event.Add(std::move(handler));
  }
  bool Remove(engine::EventHandle handle) {
    std::lock_guard lock(_mutex);
    return _event.Remove(handle);
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _event.Clear();
  }
  void Fire(Args... args) const {
    engine::Event<Args...> snapshot;
    {
      std::lock_guard lock(_mutex);
      snapshot = _event;
    }
    snapshot.Fire(args...);
  }

 private:
  mutable std::mutex _mutex;
  engine::Event<Args...> _event;
};

}  // namespace isle
