// The properties a clip may key, by component name and property name as clips write them
// ("Transform", "localScale.x"; "SpriteRenderer", "color.a"; "GameObject", "active"). A binding
// resolved on one object refers to it weakly: once the object or component is gone it is left
// alone.
#pragma once

#include <string_view>

#include "engine/core/object_ref.h"

namespace engine {

class Component;
class GameObject;
class Sprite;

struct FloatProperty {
  std::string_view component;
  std::string_view property;
  // The component of that kind on the object, or null; null finder: the object itself.
  Component* (*find)(GameObject& object);
  void (*set)(GameObject& object, Component* component, float value);
  float (*get)(GameObject& object, Component* component);
};

struct SpriteProperty {
  std::string_view component;
  std::string_view property;
  Component* (*find)(GameObject& object);
  void (*set)(Component& component, const Sprite& sprite);
};

// Null for a pair no clip can key.
const FloatProperty* FindFloatProperty(std::string_view component, std::string_view property);
const SpriteProperty* FindSpriteProperty(std::string_view component, std::string_view property);

// One keyed property of one object.
class BoundFloat {
 public:
  BoundFloat() = default;
  // Unbound when the object lacks the component.
  BoundFloat(const FloatProperty& property, GameObject& object);

  bool IsBound() const { return _property != nullptr; }
  // Whether the object (and its component) still exist.
  bool IsAlive() const;
  // Does nothing once the target is gone.
  void Set(float value) const;
  float Get() const;

 private:
  const FloatProperty* _property = nullptr;
  ObjectRef<GameObject> _object;
  ObjectRef<Component> _component;
};

class BoundSprite {
 public:
  BoundSprite() = default;
  BoundSprite(const SpriteProperty& property, GameObject& object);

  bool IsBound() const { return _property != nullptr; }
  bool IsAlive() const { return _component.get() != nullptr; }
  void Set(const Sprite& sprite) const;

 private:
  const SpriteProperty* _property = nullptr;
  ObjectRef<Component> _component;
};

}  // namespace engine
