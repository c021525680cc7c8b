#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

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
  ExpectNear(child->transform()->localPosition(), c.childWorld);
  child->transform()->SetParent(parent->transform());
  ExpectNear(child->transform()->localPosition(), c.childLocal);
  child->transform()->SetParent(nullptr, false);
  ExpectNear(child->transform()->localPosition(), c.childLocal);
}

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
  ExpectNear(child->transform()->localEulerAngles(), {0, 0, 20});
  ExpectNear(child->transform()->localScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(child->transform()->rotation().eulerAngles(), {0, 0, 50});
  ExpectNear(child->transform()->lossyScale(), {1, 1, 1});
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 0, 270}, {45, 0, 0}, {0, 135, 0}, {350, 10, 200}};
  for (Vector3 degrees : cases) {
    Vector3 back = Quaternion::Euler(degrees).eulerAngles();
    // Compare the rotations, since two angle triples can name one rotation.
    Vector3 probe{0.3f, -0.5f, 0.8f};
    ExpectNear(Quaternion::Euler(back) * probe, Quaternion::Euler(degrees) * probe);
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
}

}  // namespace
}  // namespace engine
