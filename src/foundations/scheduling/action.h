// Action: a callback without arguments that knows which method of which object it calls, so that a
// fresh action built for a cancel still names the pending call made with another one.
//
//   ActionInvoker::Invoke(*this, Action::Bind<&PressHandler::OnLongPress>(*this), 0.35f);
//   ActionInvoker::CancelInvoke(*this, Action::Bind<&PressHandler::OnLongPress>(*this));
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace isle {

namespace detail {
// One distinct address per method, standing for the method in an action's identity.
template <auto Method>
inline constexpr char kMethodKey = 0;

template <auto Method>
std::string_view MethodText() {
  // The compiler's own spelling of the template argument, "&Class::Method".
  std::string_view text = __PRETTY_FUNCTION__;
  std::size_t start = text.find("Method = ");
  if (start == std::string_view::npos) return "action";
  start += 9;
  std::size_t end = text.find_first_of(";,]", start);
  text = text.substr(start, end - start);
  if (!text.empty() && text.front() == '&') text.remove_prefix(1);
  // "Class::Method" without the namespaces around the class.
  std::size_t method = text.rfind("::");
  if (method == std::string_view::npos || method == 0) return text;
  std::size_t owner = text.rfind("::", method - 1);
  return owner == std::string_view::npos ? text : text.substr(owner + 2);
}
}  // namespace detail

class Action {
 public:
  Action() = default;

  // An action equal only to itself and its copies.
  explicit Action(std::function<void()> call, std::string name = "lambda");

  // The same method on the same object makes equal actions, however often it is bound.
  template <auto Method, class T>
  static Action Bind(T& target) {
    T* object = &target;
    return Action(object, &detail::kMethodKey<Method>, [object] { (object->*Method)(); },
                  std::string(detail::MethodText<Method>()));
  }

  // An action identified by a target and a key the caller chooses; equal to every other of that pair.
  static Action Keyed(const void* target, const void* method, std::function<void()> call, std::string name);

  void operator()() const;
  explicit operator bool() const { return static_cast<bool>(_call); }

  // The text form of the method the action calls.
  const std::string& MethodName() const { return _name; }

  // The address that stands for this action object and its copies (not for the method it calls).
  const void* ObjectIdentity() const { return _object.get(); }

  friend bool operator==(const Action& a, const Action& b) { return a._target == b._target && a._method == b._method; }

  std::size_t Hash() const;

 private:
  Action(const void* target, const void* method, std::function<void()> call, std::string name);

  const void* _target = nullptr;
  const void* _method = nullptr;
  std::function<void()> _call;
  std::string _name;
  std::shared_ptr<const char> _object;  // shared by copies, as references to one object would be
};

}  // namespace isle

template <>
struct std::hash<isle::Action> {
  std::size_t operator()(const isle::Action& action) const noexcept { return action.Hash(); }
};
