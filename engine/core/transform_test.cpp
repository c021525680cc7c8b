/*
 * Builds small object trees, changes them through the public calls and compares local and world
 * values. The reparenting tests check the numbers themselves, while the cache tests check that
 * kept world points and the list of changed transforms keep up with each change. Tests that create
 * objects first make a Loop, because creating objects needs a world and none exists without one.
 * The cases inside the two cache tests run in order, each on the tree the one before left behind.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

// Compares each axis within 0.0001, since turning and scaling in floats seldom lands exactly on
// the expected number.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The expected world position is the child's local one scaled, then turned, then moved by the
// parent. In TurnedAndScaled (1, 1, 0) doubles to (2, 2, 0), and half a turn about z makes it (-2,
// -2, 0).
struct WorldCase {
  const char* name;
  Vector3 parentPosition;
  Vector3 parentEuler;
  Vector3 parentScale;
  Vector3 childLocal;
  Vector3 childWorld;
};

class TransformWorldTest : public ::testing::TestWithParam<WorldCase> {
 protected:
  // Made with the fixture, so the world exists before the test body creates its first object.
  Loop loop;
};

TEST_P(TransformWorldTest, ChildWorldPositionAndBack) {
  const WorldCase& c = GetParam();
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetLocalPosition(c.parentPosition);
  parent->transform()->SetLocalEulerAngles(c.parentEuler);
  parent->transform()->SetLocalScale(c.parentScale);
  GameObject* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition(c.childLocal);

  ExpectNear(child->transform()->position(), c.childWorld);
  ExpectNear(parent->transform()->InverseTransformPoint(c.childWorld), c.childLocal);

  // Re-parenting keeps the world position unless told otherwise.
  child->transform()->SetParent(nullptr);
  // A root has no parent to be relative to, so its local position has to equal the world position
  // it kept.
  ExpectNear(child->transform()->localPosition(), c.childWorld);
  // Going back has to undo the parent's whole transform: in Scaled the world (2, 3, 0) divided by
  // (2, 3, 1) gives (1, 1, 0) again.
  child->transform()->SetParent(parent->transform());
  ExpectNear(child->transform()->localPosition(), c.childLocal);
  // With false the local numbers stay and the object jumps in the world, so the local position is
  // still childLocal.
  child->transform()->SetParent(nullptr, false);
  ExpectNear(child->transform()->localPosition(), c.childLocal);
}

// TurnedAboutZ turns (1, 0, 0) into (0, 1, 0) and adds the parent's (1, 0, 0). TurnedAboutY pins
// down the direction of turning: 90 degrees about y takes +z to +x.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformWorldTest,
    ::testing::Values(WorldCase{"Offset", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
                      WorldCase{"Scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
                      WorldCase{"TurnedAboutZ", {1, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {1, 1, 0}},
                      WorldCase{"TurnedAndScaled", {0, 0, 0}, {0, 0, 180}, {2, 2, 2}, {1, 1, 0}, {-2, -2, 0}},
                      WorldCase{"TurnedAboutY", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, RotationAndScaleSurviveReparenting) {
  Loop loop;
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetLocalEulerAngles({0, 0, 30});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("C");
  child->transform()->SetLocalEulerAngles({0, 0, 50});
  child->transform()->SetParent(parent->transform());
  // Keeping the world values leaves the child the difference: 50 - 30 = 20 degrees, and 1 / 2 =
  // 0.5 in scale.
  ExpectNear(child->transform()->localEulerAngles(), {0, 0, 20});
  ExpectNear(child->transform()->localScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(child->transform()->rotation().eulerAngles(), {0, 0, 50});
  ExpectNear(child->transform()->lossyScale(), {1, 1, 1});
}

// The world points a transform keeps are dropped whenever it or a transform above it changes.
TEST(TransformTest, KeptWorldPointsFollowEveryChangeAboveThem) {
  Loop loop;
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle", top->transform());
  GameObject* leaf = GameObject::Create("Leaf", middle->transform());
  // Read first, so that the leaf finds the chain already worked out by its sibling.
  GameObject* sibling = GameObject::Create("Sibling", middle->transform());
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetLocalPosition({100, 0, 0});
  Transform& t = *leaf->transform();
  // Uses exact equality instead of ExpectNear, because worldPoints promises the very values
  // TransformPoint gives.
  const auto expectFresh = [&](const char* after) {
    const Transform& s = *sibling->transform();
    EXPECT_EQ(s.worldPoints().origin, s.TransformPoint({0, 0, 0})) << after;
    EXPECT_EQ(s.worldPoints().unitY, s.TransformPoint({0, 1, 0})) << after;
    const Transform::WorldPoints& points = t.worldPoints();
    EXPECT_EQ(points.origin, t.TransformPoint({0, 0, 0})) << after;
    EXPECT_EQ(points.unitX, t.TransformPoint({1, 0, 0})) << after;
    EXPECT_EQ(points.unitY, t.TransformPoint({0, 1, 0})) << after;
    EXPECT_EQ(t.position(), t.TransformPoint({0, 0, 0})) << after;
  };
  // The order matters: once the middle hangs under Other, moving the old top must leave the leaf
  // alone, while moving Other must reach it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the leaf moved", [&] { t.SetLocalPosition({1, 2, 0}); }},
      {"the top moved", [&] { top->transform()->SetLocalPosition({5, 0, 0}); }},
      {"the middle turned", [&] { middle->transform()->SetLocalEulerAngles({0, 0, 90}); }},
      {"the top scaled", [&] { top->transform()->SetLocalScale({2, 3, 1}); }},
      {"the middle placed in the world", [&] { middle->transform()->SetPosition({-4, 4, 0}); }},
      {"the middle given another parent", [&] { middle->transform()->SetParent(other->transform(), false); }},
      {"the leaf made a root", [&] { t.SetParent(nullptr); }},
      {"the leaf back under the middle", [&] { t.SetParent(middle->transform()); }},
      {"the old top moved, no longer above", [&] { top->transform()->SetLocalPosition({50, 50, 0}); }},
      {"the new parent above moved", [&] { other->transform()->SetLocalPosition({0, 7, 0}); }},
  };
  expectFresh("made");
  for (const auto& [after, change] : changes) {
    (void)sibling->transform()->worldPoints();
    (void)t.worldPoints();
    // Both transforms were read just before, so their kept points are filled and a missed change
    // would show as an old value.
    change();
    expectFresh(after);
  }
}

// What a cache of things standing still is told: the transforms changed since it last asked, once
// however often they changed, none below another one listed, and none destroyed since.
TEST(TransformTest, TheChangedTransformsAreListedOnceEachUntilTaken) {
  Loop loop;
  GameObject* top = GameObject::Create("Top");
  GameObject* child = GameObject::Create("Child", top->transform());
  GameObject* other = GameObject::Create("Other");
  GameObject* doomed = GameObject::Create("Doomed");
  std::vector<Transform*> changed;
  // Empties the list of the four transforms just created, which count as changed; otherwise the
  // first check would not find it empty.
  Transform::TakeChanged(changed);
  // Sorts by address, since the order of the listed transforms carries no meaning here; the
  // expected lists are sorted the same way.
  const auto taken = [&] {
    Transform::TakeChanged(changed);
    std::sort(changed.begin(), changed.end());
    return changed;
  };
  const auto sorted = [](std::vector<Transform*> list) {
    std::sort(list.begin(), list.end());
    return list;
  };
  EXPECT_TRUE(taken().empty()) << "nothing changed since the last time";
  struct Case {
    const char* change;
    std::function<void()> act;
    std::vector<Transform*> listed;
  };
  const Case cases[] = {
      {"moved twice, turned and scaled",
       [&] {
         child->transform()->SetLocalPosition({1, 0, 0});
         child->transform()->SetPosition({2, 0, 0});
         child->transform()->SetLocalEulerAngles({0, 0, 30});
         child->transform()->SetLocalScale({2, 2, 1});
       },
       {child->transform()}},
      {"a parent moved (what lies below follows it)", [&] { top->transform()->SetLocalPosition({0, 3, 0}); },
       {top->transform()}},
      {"given another parent", [&] { child->transform()->SetParent(other->transform()); }, {child->transform()}},
      {"a child and then its parent moved",
       [&] {
         // By now the child hangs under Other, so Other's move covers it and only Other and Top
         // are listed.
         child->transform()->SetLocalPosition({5, 0, 0});
         other->transform()->SetLocalPosition({0, 5, 0});
         top->transform()->SetLocalPosition({1, 1, 0});
       },
       {other->transform(), top->transform()}},
      {"two moved, then one destroyed",
       [&] {
         other->transform()->SetLocalPosition({4, 0, 0});
         doomed->transform()->SetLocalPosition({4, 0, 0});
         // Destroy only queues the object, and the Step frees it. Its transform is already on the
         // list by then and has to leave it, or the list would hold a dangling pointer.
         Destroy(doomed);
         loop.Step(1.0 / 60);
       },
       {other->transform()}},
      {"nothing", [] {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.act();
    EXPECT_EQ(taken(), sorted(c.listed));
  }
  GameObject* made = GameObject::Create("Made");
  EXPECT_EQ(taken(), std::vector<Transform*>{made->transform()}) << "a new transform counts as changed";
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 0, 270}, {45, 0, 0}, {0, 135, 0}, {350, 10, 200}};
  for (Vector3 degrees : cases) {
    Vector3 back = Quaternion::Euler(degrees).eulerAngles();
    // Compare the rotations, since two angle triples can name one rotation.
    Vector3 probe{0.3f, -0.5f, 0.8f};
    ExpectNear(Quaternion::Euler(back) * probe, Quaternion::Euler(degrees) * probe);
  }
  // Here the angles themselves have to come back, not just an equal rotation.
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
}

}  // namespace
}  // namespace engine
