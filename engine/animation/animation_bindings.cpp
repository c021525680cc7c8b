/*
 * Maps the component and property names written in clips to plain functions that read and write
 * the live value on an object. Constant tables hold one entry per supported pair, and the Find
 * functions search them and return a pointer to the entry or null. A bound object joins such an
 * entry to one game object, looking the component up once at construction so that later Set and
 * Get calls need no search. Each of those calls first checks the weak references, so playback can
 * go on after its target is gone.
 */
#include "engine/animation/animation_bindings.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// Gives the typed lookup a single signature returning Component*, so that one table can hold
// finders for different component types.
template <class T>
Component* Find(GameObject& object) {
  return object.GetComponent<T>();
}

// Transform axes.
enum Axis { X, Y, Z };
float& AxisOf(Vector3& v, Axis axis) { return axis == X ? v.x : axis == Y ? v.y : v.z; }

// One axis of a vector property of the transform, read and written through its accessors.
using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);
// The transform is accessed by whole vectors, so one axis is changed by reading the vector,
// replacing that component and writing it all back. The other two axes keep their current values,
// which lets separate tracks drive x, y and z.
template <VectorGetter Get, VectorSetter Set, Axis A>
void SetAxis(GameObject& o, Component*, float value) {
  Transform* transform = o.transform();
  Vector3 v = (transform->*Get)();
  AxisOf(v, A) = value;
  (transform->*Set)(v);
}
template <VectorGetter Get, Axis A>
float GetAxis(GameObject& o, Component*) {
  Vector3 v = (o.transform()->*Get)();
  return AxisOf(v, A);
}

// The null finder marks a property that needs no component. SetAxis and GetAxis accordingly ignore
// their component argument, which is null for these entries.
template <VectorGetter Get, VectorSetter Set, Axis A>
constexpr FloatProperty AxisProperty(std::string_view property) {
  return {"Transform", property, nullptr, &SetAxis<Get, Set, A>, &GetAxis<Get, A>};
}

// Curves give floats, so 0.5 is the switching point: 0.49 turns the object off and 0.5 turns it
// on. The comparison avoids calling SetActive on every frame in which the state stays the same.
void SetActive(GameObject& o, Component*, float value) {
  const bool active = value >= 0.5f;
  if (o.activeSelf() != active) o.SetActive(active);
}
float GetActive(GameObject& o, Component*) { return o.activeSelf() ? 1.0f : 0.0f; }

// Uses the same 0.5 threshold as SetActive. The component is dereferenced unchecked, so an entry
// using this function must have a finder.
void SetEnabled(GameObject&, Component* c, float value) {
  const bool enabled = value >= 0.5f;
  if (c->enabled() != enabled) c->SetEnabled(enabled);
}
float GetEnabled(GameObject&, Component* c) { return c->enabled() ? 1.0f : 0.0f; }

enum Channel { R, G, B, A };
float& ChannelOf(Color& c, Channel channel) {
  return channel == R ? c.r : channel == G ? c.g : channel == B ? c.b : c.a;
}

// The cast is unchecked and is valid only because each table entry pairs this setter with Find of
// the same T. Mixing types within an entry would be undefined behaviour.
template <class T, Channel C>
void SetColor(GameObject&, Component* c, float value) {
  auto* target = static_cast<T*>(c);
  Color color = target->color();
  ChannelOf(color, C) = value;
  target->SetColor(color);
}
template <class T, Channel C>
float GetColor(GameObject&, Component* c) {
  Color color = static_cast<T*>(c)->color();
  return ChannelOf(color, C);
}

// The component name is kept as a view, so pass a literal or other text that outlives the table.
template <class T>
constexpr std::array<FloatProperty, 5> ColorProperties(std::string_view component) {
  return {{{component, "color.r", &Find<T>, &SetColor<T, R>, &GetColor<T, R>},
           {component, "color.g", &Find<T>, &SetColor<T, G>, &GetColor<T, G>},
           {component, "color.b", &Find<T>, &SetColor<T, B>, &GetColor<T, B>},
           {component, "color.a", &Find<T>, &SetColor<T, A>, &GetColor<T, A>},
           {component, "enabled", &Find<T>, &SetEnabled, &GetEnabled}}};
}

const auto kTransformProperties = std::to_array<FloatProperty>({
    {"GameObject", "active", nullptr, &SetActive, &GetActive},
    AxisProperty<&Transform::localPosition, &Transform::SetLocalPosition, X>("localPosition.x"),
    AxisProperty<&Transform::localPosition, &Transform::SetLocalPosition, Y>("localPosition.y"),
    AxisProperty<&Transform::localPosition, &Transform::SetLocalPosition, Z>("localPosition.z"),
    AxisProperty<&Transform::localScale, &Transform::SetLocalScale, X>("localScale.x"),
    AxisProperty<&Transform::localScale, &Transform::SetLocalScale, Y>("localScale.y"),
    AxisProperty<&Transform::localScale, &Transform::SetLocalScale, Z>("localScale.z"),
    AxisProperty<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, X>("localEulerAngles.x"),
    AxisProperty<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, Y>("localEulerAngles.y"),
    AxisProperty<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, Z>("localEulerAngles.z"),
});
const auto kSpriteRendererProperties = ColorProperties<SpriteRenderer>("SpriteRenderer");

void SetRendererSprite(Component& c, const Sprite& sprite) { static_cast<SpriteRenderer&>(c).SetSprite(sprite); }

const auto kSpriteProperties = std::to_array<SpriteProperty>({
    {"SpriteRenderer", "sprite", &Find<SpriteRenderer>, &SetRendererSprite},
});

// Returns the address of the matching entry, not a copy, so the table has to outlive its users.
// The tables in this file last for the whole program, which is why clips and bindings can keep the
// pointers.
template <class Table>
auto FindIn(const Table& table, std::string_view component, std::string_view property) -> decltype(&table[0]) {
  for (const auto& entry : table) {
    if (entry.component == component && entry.property == property) return &entry;
  }
  return nullptr;
}

}  // namespace

const FloatProperty* FindFloatProperty(std::string_view component, std::string_view property) {
  if (const FloatProperty* found = FindIn(kTransformProperties, component, property)) return found;
  return FindIn(kSpriteRendererProperties, component, property);
}

const SpriteProperty* FindSpriteProperty(std::string_view component, std::string_view property) {
  return FindIn(kSpriteProperties, component, property);
}

// When the needed component is missing, the constructor returns before setting any field, so
// IsBound is false and no half-filled binding can exist.
BoundFloat::BoundFloat(const FloatProperty& property, GameObject& object) {
  Component* component = nullptr;
  if (property.find != nullptr) {
    component = property.find(object);
    if (component == nullptr) return;
  }
  _property = &property;
  _object = &object;
  _component = component;
}

bool BoundFloat::IsAlive() const {
  if (_property == nullptr || _object.get() == nullptr) return false;
  // For object-level properties the component reference is empty by design, so it is checked only
  // when the property has a finder.
  return _property->find == nullptr || _component.get() != nullptr;
}

void BoundFloat::Set(float value) const {
  if (!IsAlive()) return;
  _property->set(*_object.get(), _component.get(), value);
}

// A dead or unbound target also reads as 0, so a caller that must tell this from a real 0 has to
// ask IsAlive.
float BoundFloat::Get() const {
  if (!IsAlive()) return 0;
  return _property->get(*_object.get(), _component.get());
}

BoundSprite::BoundSprite(const SpriteProperty& property, GameObject& object) {
  // There is no null check on the finder here, unlike in BoundFloat, so every sprite property must
  // supply one.
  Component* component = property.find(object);
  if (component == nullptr) return;
  _property = &property;
  _component = component;
}

void BoundSprite::Set(const Sprite& sprite) const {
  // Property and component are set together in the constructor, so a live component implies a
  // valid property pointer.
  if (Component* component = _component.get()) _property->set(*component, sprite);
}

}  // namespace engine
