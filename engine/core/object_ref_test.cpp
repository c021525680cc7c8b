/*
 * Checks that an ObjectRef keeps giving its object after Destroy is called and turns null once the
 * frame's end has deleted it.
 */
#include "engine/core/object_ref.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class Marker : public Component {};

TEST(ObjectRefTest, TurnsNullOnceItsObjectIsGoneNotBefore) {
  Loop loop;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Marker* marker = child->AddComponent<Marker>();
  GameObject* other = GameObject::Create("other");
  Marker* alone = other->AddComponent<Marker>();

  ObjectRef<GameObject> childRef = child;
  ObjectRef<Marker> markerRef = marker;
  // Converts a reference to a component into one to its base class; the new reference follows the
  // same object's life.
  ObjectRef<Component> aloneRef = ObjectRef<Marker>(alone);
  ObjectRef<GameObject> otherRef = other;
  ObjectRef<GameObject> none;
  EXPECT_EQ(none, nullptr);

  // Destroying the parent takes the child and its marker along, though neither is named here.
  Destroy(parent);
  Destroy(alone);
  EXPECT_EQ(childRef, child);  // still there until the frame ends
  loop.Step(kFrame);

  EXPECT_EQ(childRef, nullptr);
  EXPECT_EQ(markerRef.get(), nullptr);
  EXPECT_FALSE(aloneRef);
  // Destroying a component leaves its game object alive, so this reference still works.
  EXPECT_EQ(otherRef->name(), "other");
}

}  // namespace
}  // namespace engine
