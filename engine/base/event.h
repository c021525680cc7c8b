// Event<Args...>: a multicast event. Handlers may add or remove handlers (themselves included)
// while it fires: a removed handler is not called again, not even later in the same firing, and
// an added one waits for the next firing. Firing allocates nothing. Not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // Moving takes the handlers along (under the same handles).
  Event(Event&& other) { TakeHandlers(other); }
  Event& operator=(Event&& other) {
    if (this != &other) {
      Clear();
      TakeHandlers(other);
    }
    return *this;
  }

  ~Event() {
    if (_firing == nullptr) return;
    // Destroyed by one of its own handlers: the handler still runs, so its function object is
    // handed to the outermost firing, which frees it once it unwinds.
    Firing* outermost = _firing;
    for (Firing* firing = _firing; firing != nullptr; firing = firing->outer) {
      firing->destroyed = true;
      outermost = firing;
    }
    outermost->orphans = std::move(_entries);
  }

  EventHandle Add(Handler handler) {
    const EventHandle handle = ++_lastHandle;
    _entries.push_back(std::make_unique<Entry>(Entry{handle, std::move(handler)}));
    return handle;
  }

  // Returns false when the handle is not (or no longer) subscribed.
  bool Remove(EventHandle handle) {
    if (handle == kRemoved) return false;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i]->handle != handle) continue;
      if (_firing != nullptr) {
        // A firing may be inside this very handler and walks the list by index: leave the slot.
        _entries[i]->handle = kRemoved;
        ++_removed;
        return true;
      }
      std::unique_ptr<Entry> entry = std::move(_entries[i]);
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
      return true;  // the handler is freed after the list is whole again: its captures may touch it
    }
    return false;
  }

  void Clear() {
    if (_firing != nullptr) {
      for (const auto& entry : _entries) {
        if (entry->handle != kRemoved) {
          entry->handle = kRemoved;
          ++_removed;
        }
      }
      return;
    }
    List entries = std::move(_entries);
    _entries.clear();
    _removed = 0;
  }

  void Fire(Args... args) const {
    Firing firing{this, _firing};
    _firing = &firing;
    const std::size_t count = _entries.size();  // later additions wait for the next firing
    for (std::size_t i = 0; i < count && !firing.destroyed; ++i) {
      Entry& entry = *_entries[i];
      if (entry.handle != kRemoved) entry.handler(args...);
    }
  }

  std::size_t Count() const { return _entries.size() - _removed; }
  bool Empty() const { return Count() == 0; }

 private:
  static constexpr EventHandle kRemoved = 0;

  struct Entry {
    EventHandle handle;
    Handler handler;
  };
  // Entries are boxed so a handler that adds handlers while it runs is not moved under itself.
  using List = std::vector<std::unique_ptr<Entry>>;

  struct Firing {
    const Event* event;
    Firing* outer;
    bool destroyed = false;
    List orphans;  // the entries of an event destroyed while this (outermost) firing ran

    Firing(const Event* firedEvent, Firing* outerFiring) : event(firedEvent), outer(outerFiring) {}
    Firing(const Firing&) = delete;
    Firing& operator=(const Firing&) = delete;
    ~Firing() {
      if (destroyed) return;
      event->_firing = outer;
      if (outer == nullptr && event->_removed > 0) event->Compact();
    }
  };

  void TakeHandlers(Event& other) {
    if (other._firing == nullptr) {
      for (auto& entry : other._entries) _entries.push_back(std::move(entry));
      other._entries.clear();
    } else {
      // The other is walking its list and may be inside one of these handlers: copy them.
      for (const auto& entry : other._entries) {
        if (entry->handle != kRemoved) _entries.push_back(std::make_unique<Entry>(*entry));
      }
      other.Clear();
    }
    _lastHandle = std::max(_lastHandle, other._lastHandle);
  }

  void Compact() const {
    List removed;
    removed.reserve(_removed);
    auto kept = std::stable_partition(_entries.begin(), _entries.end(),
                                      [](const std::unique_ptr<Entry>& entry) { return entry->handle != kRemoved; });
    std::move(kept, _entries.end(), std::back_inserter(removed));
    _entries.erase(kept, _entries.end());
    _removed = 0;
  }  // removed handlers are freed here, after the list is whole again

  mutable List _entries;
  mutable std::size_t _removed = 0;  // slots left by removals during a firing
  mutable Firing* _firing = nullptr;  // the innermost firing in progress
  EventHandle _lastHandle = 0;
};

}  // namespace engine
