/*
 * Checks both ways of measuring a collider, by shape while it is switched off and by the engine
 * while it is live, and the error for a kind that has no size rule. The expected values differ in
 * z and depth between the two ways, which shows which one ran.
 */
#include "src/foundations/geometry/collider_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"

namespace isle {
namespace {

// A kind CalculateSize has no branch for. Its shape stays empty because only its type matters, and
// the class name is part of the expected log text.
class EdgeCollider2D : public engine::Collider2D {
 public:
  void BuildShape(engine::detail::Shape2D&) const override {}
};

// Colliders start disabled, so a test gets the shape path unless it asks for a live one.
template <class T>
T* AddAt(engine::Vector3 position, bool enabled = false) {
  engine::GameObject* object = engine::GameObject::Create("collider");
  object->transform()->SetPosition(position);
  T* collider = object->AddComponent<T>();
  collider->SetEnabled(enabled);
  return collider;
}

TEST(ColliderExtensions, ASwitchedOffColliderIsMeasuredByItsShape) {
  engine::Loop loop;
  auto* circle = AddAt<engine::CircleCollider2D>({10, 0, 0});
  circle->SetRadius(2);
  EXPECT_EQ(ColliderExtensions::CalculateBounds(*circle), engine::Bounds({10, 1, 0}, {2, 2, 1}));

  auto* box = AddAt<engine::BoxCollider2D>({0, 5, 3});
  box->SetSize({4, 6});
  box->SetOffset({1, -1});
  // x is 0 + 1 and y is 5 - 1 + 6 / 2 = 7; the object's z of 3 is not carried over.
  EXPECT_EQ(ColliderExtensions::CalculateBounds(*box), engine::Bounds({1, 7, 0}, {4, 6, 1}));

  auto* polygon = AddAt<engine::PolygonCollider2D>({0, 0, 0});
  EXPECT_EQ(ColliderExtensions::CalculateSize(*polygon), (engine::Vector3{0, 0, 1}));
  // The one-point second path still counts: x runs from -1 to 5 and y from -4 to 2, hence 6 by 6.
  ColliderExtensions::CopyPathsFrom(*polygon, {{{-1, 0}, {3, 0}, {0, 2}}, {{5, -4}}});
  EXPECT_EQ(polygon->pathCount(), 2);
  EXPECT_EQ(ColliderExtensions::CalculateSize(*polygon), (engine::Vector3{6, 6, 1}));

  auto* capsule = AddAt<engine::CapsuleCollider2D>({0, 0, 0});
  capsule->SetSize({1, 3});
  EXPECT_EQ(ColliderExtensions::CalculateSize(*capsule), (engine::Vector3{1, 3, 1}));
}

TEST(ColliderExtensions, ALiveColliderGivesTheEnginesBounds) {
  engine::Loop loop;
  auto* box = AddAt<engine::BoxCollider2D>({2, 3, 4}, true);
  box->SetSize({2, 2});
  // The engine keeps z at 4 and has depth 0; the shape path would give the centre (2, 4, 0) and
  // depth 1.
  EXPECT_EQ(ColliderExtensions::CalculateBounds(*box), engine::Bounds({2, 3, 4}, {2, 2, 0}));
}

TEST(ColliderExtensions, AnUnknownKindIsReportedAndHasNoSize) {
  engine::Loop loop;
  engine::testing::LogCapture log;
  auto* edge = AddAt<EdgeCollider2D>({0, 0, 0});
  // The depth is zero here too, unlike the polygon without points, which keeps a depth of 1.
  EXPECT_EQ(ColliderExtensions::CalculateSize(*edge), engine::Vector3{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot calculate size for collider of type EdgeCollider2D"));
}

}  // namespace
}  // namespace isle
