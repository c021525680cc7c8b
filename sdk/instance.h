// The one instance of a stand-in SDK that the game talks to, replaceable by tests and the app.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace sdk {

template <class Interface, class Default>
class Instance {
 public:
  static std::shared_ptr<Interface> Get() {
    std::lock_guard guard(Lock());
    std::shared_ptr<Interface>& current = Current();
    if (!current) current = std::make_shared<Default>();
    return current;
  }
  // Null goes back to a fresh default instance.
  static void Set(std::shared_ptr<Interface> instance) {
    std::lock_guard guard(Lock());
    Current() = std::move(instance);
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static std::shared_ptr<Interface>& Current() {
    static std::shared_ptr<Interface> current;
    return current;
  }
};

}  // namespace sdk
