// Point and ray queries over box, circle, polygon and capsule colliders with layers.
#include "engine/physics2d/physics2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;

class Physics2DTest : public ::testing::Test {
 protected:
  // Layer names are shared static state, so names given in one test would otherwise carry over
  // into the next.
  void TearDown() override { LayerMask::ResetNames(); }

  template <class T>
  T* Add(const char* name, Vector3 position = {}) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    return object->AddComponent<T>();
  }

  // Tests that query through Physics2D step this once after setting up their objects.
  Loop loop;
};

struct OverlapCase {
  const char* what;
  Vector2 point;
  bool inside;
};

// A 2×2 box turned by 45° at (10, 0): its corners lie on the axes, √2 from the centre.
TEST_F(Physics2DTest, RotatedBoxContainsWhatItsCornersEnclose) {
  auto* box = Add<BoxCollider2D>("box", {10, 0, 0});
  box->SetSize({2, 2});
  box->transform()->SetLocalEulerAngles({0, 0, 45});
  // The half diagonal is about 1.414, so the corner on the x axis sits at 11.414, between the
  // probes 11.3 and 11.5. The point (10.9, 0.9) would be inside the unturned box, but its offsets
  // from the centre add up to 1.8, more than the 1.414 the turned box allows.
  const OverlapCase cases[] = {
      {"centre", {10, 0}, true},     {"towards a corner", {11.3f, 0}, true}, {"past a corner", {11.5f, 0}, false},
      {"an unturned corner", {10.9f, 0.9f}, false}, {"far away", {0, 0}, false},
  };
  for (const OverlapCase& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.what;
}

TEST_F(Physics2DTest, ShapesOfEachKindContainTheirInsideOnly) {
  auto* circle = Add<CircleCollider2D>("circle", {0, 0, 0});
  circle->SetRadius(1);
  // The world radius becomes 1 * 3 = 3 in both directions although y is not scaled, so the circle
  // reaches x 6 and y 3 once the offset puts its centre at (3, 0).
  circle->transform()->SetLocalScale({3, 1, 1});  // stays round, by the larger scale
  circle->SetOffset({1, 0});                       // an offset in local units: 3 world units to the right

  // A square of 10 with a square hole of 4 in the middle, around (100, 0).
  auto* ring = Add<PolygonCollider2D>("ring", {100, 0, 0});
  // The count has to be set first, because SetPath refuses an index beyond it.
  ring->SetPathCount(2);
  ring->SetPath(0, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
  // Both paths run the same way round: the hole comes from nesting, not from winding.
  ring->SetPath(1, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});

  auto* capsule = Add<CapsuleCollider2D>("capsule", {0, 50, 0});
  capsule->SetSize({2, 6});  // vertical: round ends of radius 1 at y ±2

  struct Case {
    const Collider2D* collider;
    const char* what;
    Vector2 point;
    bool inside;
  };
  // The capsule's probes follow from its size: the upper round end is centred at (0, 52) and its
  // tip is at y 53. The point (0.9, 52.9) is about 1.27 from that centre, outside the radius of 1,
  // although it lies within the capsule's 2 by 6 box.
  const Case cases[] = {
      {circle, "circle centre", {3, 0}, true},
      {circle, "circle edge, scaled", {5.9f, 0}, true},
      {circle, "circle top, scaled the same", {3, 2.9f}, true},
      {circle, "outside the circle", {3, 3.1f}, false},
      {ring, "ring band", {103.5f, 0}, true},
      {ring, "ring hole", {100, 0}, false},
      {ring, "outside the ring", {106, 0}, false},
      {capsule, "capsule side", {0.9f, 50}, true},
      {capsule, "capsule tip", {0, 52.9f}, true},
      {capsule, "beside the rounded end", {0.9f, 52.9f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside) << c.what;
}

TEST_F(Physics2DTest, QueriesSeeOnlyEnabledCollidersOnActiveObjectsOnTheMask) {
  LayerMask::SetLayerName(8, "GridObjects");
  auto* near = Add<BoxCollider2D>("near", {0, 0, -1});
  auto* far = Add<BoxCollider2D>("far", {0, 0, 5});
  auto* grid = Add<BoxCollider2D>("grid", {0, 0, 0});
  grid->gameObject()->SetLayer(LayerMask::NameToLayer("GridObjects"));
  // This box and the hidden one have the smallest z values, so they would lead the results if they
  // wrongly took part.
  auto* off = Add<BoxCollider2D>("off", {0, 0, -3});
  off->SetEnabled(false);
  auto* hidden = Add<BoxCollider2D>("hidden", {0, 0, -4});
  hidden->gameObject()->SetActive(false);
  loop.Step(kFrame);

  // The order follows z (-1, 0, 5), not the order of creation, in which far came before grid.
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), ElementsAre(near, grid, far));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"GridObjects"})), grid);
  LayerMask withoutGrid = LayerMask::Everything();
  withoutGrid.Remove(8);
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}, withoutGrid), ElementsAre(near, far));
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 3}), IsEmpty());

  // A collider that takes no part has an empty box.
  EXPECT_EQ(off->bounds(), Bounds());
  // The final 0 is the depth: the box is flat and sits at the collider's own z.
  EXPECT_EQ(near->bounds(), Bounds({0, 0, -1}, {1, 1, 0}));
}

TEST_F(Physics2DTest, RaysInThePlaneMeetTheNearestOutlineFirst) {
  auto* box = Add<BoxCollider2D>("box", {10, 0, 0});
  box->SetSize({2, 2});
  auto* circle = Add<CircleCollider2D>("circle", {20, 0, 0});
  circle->SetRadius(2);
  loop.Step(kFrame);

  // The direction has length 5 on purpose: the distance must still come out as 9 world units, to
  // the box's left side at 10 - 1.
  const RaycastHit2D first = Physics2D::Raycast({0, 0}, {5, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider, box);
  EXPECT_FLOAT_EQ(first.distance, 9);
  EXPECT_FLOAT_EQ(first.point.x, 9);
  EXPECT_FLOAT_EQ(first.normal.x, -1);

  const std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0}, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider, circle);
  // The circle's near side is at 20 - 2 = 18, which is 0.18 of the query's 100.
  EXPECT_FLOAT_EQ(all[1].distance, 18);
  EXPECT_FLOAT_EQ(all[1].fraction, 0.18f);

  // The origin is the box's centre, so the hit is immediate rather than at the top side.
  const RaycastHit2D inside = Physics2D::Raycast({10, 0}, {0, 1});
  EXPECT_EQ(inside.collider, box);
  EXPECT_FLOAT_EQ(inside.distance, 0);

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 8.5f));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));      // no direction
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));      // passes above both
}

TEST_F(Physics2DTest, RayThroughThePlanesPassesTheFrontColliderFirst) {
  auto* back = Add<CircleCollider2D>("back", {0, 0, 10});
  back->SetRadius(3);
  auto* front = Add<BoxCollider2D>("front", {0, 0, 2});
  // Its plane at z 1 is the first the ray crosses, but the crossing at x 0.2 falls outside this
  // box, so it must not appear among the hits.
  auto* beside = Add<BoxCollider2D>("beside", {5, 0, 1});
  loop.Step(kFrame);

  const std::vector<RaycastHit2D> hits = Physics2D::GetRayIntersectionAll({{0.2f, 0.2f, -10}, {0, 0, 1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, front);
  // From z -10 to the plane at z 2. The back circle's plane at z 10 follows at 20.
  EXPECT_FLOAT_EQ(hits[0].distance, 12);
  EXPECT_EQ(hits[1].collider, back);
  // A limit of 5 ends the ray at z -5, before it reaches any of the planes.
  EXPECT_FALSE(Physics2D::GetRayIntersection({{0.2f, 0.2f, -10}, {0, 0, 1}}, 5));
  // At x 5 the ray is also outside the back circle, whose radius is 3.
  EXPECT_EQ(Physics2D::GetRayIntersection({{5, 0, -10}, {0, 0, 1}}).collider, beside);
}

TEST_F(Physics2DTest, LayersAreNamedOnceAndOnlyInRange) {
  // Created before the calls below so that the errors they log are captured.
  testing::LogCapture log;
  LayerMask::SetLayerName(9, "Water");
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 9);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  // A name already held by another layer is refused, and the error names the holder.
  LayerMask::SetLayerName(10, "Water");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "layer 9 has that name"));
  // Layers run from 0 to 31, so 32 is the first value past the end; the name is not stored and
  // looking it up gives -1.
  LayerMask::SetLayerName(32, "Sky");
  EXPECT_EQ(LayerMask::NameToLayer("Sky"), -1);
  // Default is bit 0 and Water bit 9, giving 1 + 512 = 513; the unknown name adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}).value, 1 | 1 << 9);

  GameObject* object = GameObject::Create("o");
  // A layer out of range leaves the object on the layer it had, here 0.
  object->SetLayer(40);
  EXPECT_EQ(object->layer(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a layer is 0 to 31"));
}

}  // namespace
}  // namespace engine
