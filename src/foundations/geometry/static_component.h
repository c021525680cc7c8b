// A scene component of which one instance per type is the shared one, registered when it wakes;
// unlike SingletonComponent its Instance never searches the scene and may be set directly.
#pragma once

#include "src/foundations/geometry/singleton_component.h"

namespace isle {

template <class T>
class StaticComponent : public engine::Component {
 public:
  static T* Instance() { return s_instance; }
  static void SetInstance(T* instance) { s_instance = instance; }
  static bool IsAvailable() { return s_instance != nullptr; }

 protected:
  void Awake() override { shared_instance_detail::Register<T>(s_instance, static_cast<T*>(this)); }
  void OnDestroy() override {
    if (s_instance == static_cast<T*>(this)) s_instance = nullptr;
  }

 private:
  static inline T* s_instance = nullptr;
};

}  // namespace isle
