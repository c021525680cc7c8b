// A callable that knows which action it is: actions made from the same method of the same object
// are equal, so that an invoke can be refused or cancelled by naming the method again.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace isle::Routines {

class Action {
 public:
  template <class T>
  Action(T& target, void (T::*method)()) : Action(&target, typeid(T), method) {
    _call = std::make_shared<std::function<void()>>([&target, method] { (target.*method)(); });
  }
  template <class T>
  Action(const T& target, void (T::*method)() const) : Action(&target, typeid(T), method) {
    _call = std::make_shared<std::function<void()>>([&target, method] { (target.*method)(); });
  }
  Action(void (*function)()) : Action(nullptr, typeid(function), function) {
    _call = std::make_shared<std::function<void()>>(function);
  }
  // Any other callable is an action of its own: its copies are equal to it, and nothing else is.
  explicit Action(std::function<void()> callable)
      : _call(std::make_shared<std::function<void()>>(std::move(callable))), _type(&typeid(void)) {
    _target = _call.get();
  }

  void operator()() const {
    if (*_call) (*_call)();
  }

  friend bool operator==(const Action& a, const Action& b) {
    return a._target == b._target && *a._type == *b._type && a._method == b._method;
  }

  std::string ToString() const { return "Action"; }

 private:
  template <class Method>
  Action(const void* target, const std::type_info& type, Method method) : _target(target), _type(&type) {
    static_assert(sizeof(Method) <= sizeof(_method));
    std::memcpy(_method.data(), &method, sizeof method);
  }

  std::shared_ptr<std::function<void()>> _call;
  const void* _target = nullptr;
  const std::type_info* _type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> _method{};
};

}  // namespace isle::Routines
