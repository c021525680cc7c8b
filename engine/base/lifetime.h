// Late answers: a callback that may run after its asker is gone (a wallet retry, a popup's answer, a
// store or server reply, a timer, a routine) captures a LifeGuard from the asker's Lifetime and checks
// it first. Destroying the Lifetime, or Cancel() when the asker lets its requests go, turns every guard
// handed out so far false for good, so the answer is dropped and nothing is charged.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Lifetime;

// What a callback captures: true while the Lifetime it came from holds. Copyable and cheap; a
// default-made guard is never alive. Main thread only, like every answer.
class LifeGuard {
 public:
  LifeGuard() = default;

  bool alive() const { return _alive != nullptr && *_alive; }
  explicit operator bool() const { return alive(); }

 private:
  friend class Lifetime;
  explicit LifeGuard(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

  std::shared_ptr<const bool> _alive;
};

// What an asker holds, as a member (one for the asker, or one per request it may let go). Neither
// copied nor moved: a guard stands for one object at one address.
class Lifetime {
 public:
  Lifetime() = default;
  ~Lifetime() { Cancel(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifeGuard guard() const {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return LifeGuard(_alive);
  }

  // Lets go of every answer asked for so far; guards taken afterwards are alive again.
  void Cancel() {
    if (_alive) *_alive = false;
    _alive.reset();
  }

  // A callback that runs f only while this lifetime holds; for answers that return nothing.
  template <class F>
  auto Bind(F f) const {
    return [guard = guard(), f = std::move(f)](auto&&... args) mutable {
      if (guard) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  mutable std::shared_ptr<bool> _alive;  // made when the first guard is taken
};

}  // namespace engine
