// A scene component of which one instance per type is the shared one, registered when it wakes;
// unlike SingletonComponent its Instance never searches the scene and may be set directly.
#pragma once

#include "src/foundations/geometry/singleton_component.h"

namespace isle {

template <class T>
class StaticComponent : public shared_instance_detail::RegisteredComponent<T> {
  using Base = shared_instance_detail::RegisteredComponent<T>;

 public:
  static T* Instance() { return Base::s_instance; }
  static void SetInstance(T* instance) { Base::s_instance = instance; }
  static bool IsAvailable() { return Base::s_instance != nullptr; }
};

}  // namespace isle
