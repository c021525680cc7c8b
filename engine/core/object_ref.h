// A reference to a scene object or component that turns null once the object is gone, for holders
// that may outlive it (pointer event data, a selected object, a widget's target). It reads like a
// pointer: ref->name(), ref == object, if (ref).
#pragma once

#include <memory>

namespace engine {

namespace detail {
// Shared between an object and the references to it; the object clears it when it is deleted.
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) : _object(object), _token(object != nullptr ? object->lifeToken() : nullptr) {}
  template <class U>
  ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.get())) {}

  T* get() const { return _token != nullptr && _token->alive ? _object : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<const detail::LifeToken> _token;
};

}  // namespace engine
