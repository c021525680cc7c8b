// An event whose handlers may be added and removed from any thread; it fires on the main thread,
// outside the lock. As with engine::Event, a handler removed while it fires is not called after the
// removal, and one added while it fires waits for the next firing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace isle {

template <class... Args>
class LockedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  engine::EventHandle Add(Handler handler) {
    std::lock_guard lock(_mutex);
    auto entry = std::make_shared<Entry>();
    entry->handle = ++_lastHandle;
    entry->handler = std::move(handler);
    _entries.push_back(std::move(entry));
    return _lastHandle;
  }

  bool Remove(engine::EventHandle handle) {
    std::shared_ptr<Entry> removed;  // freed outside the lock: its captures may use this event
    std::lock_guard lock(_mutex);
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if ((*it)->handle != handle) continue;
      (*it)->removed = true;
      removed = std::move(*it);
      _entries.erase(it);
      return true;
    }
    return false;
  }

  void Clear() {
    std::vector<std::shared_ptr<Entry>> removed;
    std::lock_guard lock(_mutex);
    for (const auto& entry : _entries) entry->removed = true;
    removed.swap(_entries);
  }

  void Fire(Args... args) const {
    std::vector<std::shared_ptr<Entry>> entries;
    {
      std::lock_guard lock(_mutex);
      entries = _entries;
    }
    for (const auto& entry : entries) {
      if (!entry->removed) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    engine::EventHandle handle = 0;
    Handler handler;
    std::atomic<bool> removed = false;
  };

  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<Entry>> _entries;
  engine::EventHandle _lastHandle = 0;
};

}  // namespace isle
