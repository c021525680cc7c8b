/*
 * Builds and calls actions, whose identity is the pair of target and method and not the stored
 * callable.
 */
#include "src/foundations/scheduling/action.h"

#include <stdexcept>

namespace isle {

Action::Action(std::function<void()> call, std::string name)
    : _call(std::move(call)), _name(std::move(name)), _object(std::make_shared<const char>(0)) {
  // Copies share this address and so stay equal. It is set in the body because _object is
  // initialised after _target.
  _target = _object.get();
}

Action::Action(const void* target, const void* method, std::function<void()> call, std::string name)
    : _target(target),
      _method(method),
      _call(std::move(call)),
      _name(std::move(name)),
      _object(std::make_shared<const char>(0)) {}

Action Action::Keyed(const void* target, const void* method, std::function<void()> call, std::string name) {
  return Action(target, method, std::move(call), std::move(name));
}

void Action::operator()() const {
  if (!_call) throw std::logic_error("An empty action was called.");
  _call();
}

// Hashes just the fields that equality compares, so equal actions hash alike.
std::size_t Action::Hash() const {
  std::size_t a = std::hash<const void*>()(_target);
  std::size_t b = std::hash<const void*>()(_method);
  return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

}  // namespace isle
