// Event<Args...>: a multicast event. Fire calls the handlers as they were when it began, so a
// handler may add or remove handlers (itself included) safely; the change counts from the next Fire.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventHandle Add(Handler handler) {
    auto next = std::make_shared<List>(*_handlers);
    EventHandle handle = ++_lastHandle;
    next->push_back({handle, std::make_shared<Handler>(std::move(handler))});
    _handlers = std::move(next);
    return handle;
  }

  // Returns false when the handle is not (or no longer) subscribed.
  bool Remove(EventHandle handle) {
    for (size_t i = 0; i < _handlers->size(); ++i) {
      if ((*_handlers)[i].handle == handle) {
        auto next = std::make_shared<List>(*_handlers);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        _handlers = std::move(next);
        return true;
      }
    }
    return false;
  }

  void Clear() { _handlers = std::make_shared<List>(); }

  void Fire(Args... args) const {
    std::shared_ptr<const List> snapshot = _handlers;  // keeps the handlers alive while they run
    for (const Entry& entry : *snapshot) (*entry.handler)(args...);
  }

  size_t Count() const { return _handlers->size(); }
  bool Empty() const { return _handlers->empty(); }

 private:
  struct Entry {
    EventHandle handle;
    std::shared_ptr<Handler> handler;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> _handlers = std::make_shared<List>();
  EventHandle _lastHandle = 0;
};

}  // namespace engine
