/*
 * Steps the two animations with a hand-driven game clock and checks when they run, how far they go
 * and what they leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/views/building_animations.h"
#include "src/grid/testing/fake_grid_object.h"

namespace isle {
namespace {

TEST(BuildingAnimationsTest, AFlippedBuildingBumpsMirroredAndReturnsToItsScale) {
  testing::GameClock clock;
  testing::FakeTileProperties properties("bakery", {1, 1});
  testing::FakeGridObject tile(properties, {3, 3}, "bakery");
  tile.Flip(true);
  auto* scale = engine::GameObject::Create("Renderers")->AddComponent<BuildingScaleAnimation>();
  scale->Initialize(tile, clock.timing());
  scale->Play();
  // The mirrored x scale is negative, so the widest point is the smallest value.
  float widest = 0;
  // Ten steps of 0.05 make 0.5 seconds, past the bump's 0.4, so it has ended when the loop does.
  for (int i = 0; i < 10; ++i) {
    clock.Play(0.05);
    widest = std::min(widest, scale->transform()->localScale().x);
  }
  // The steps need not hit the exact peak of -1.1, so a range is checked.
  EXPECT_LT(widest, -1.05f);
  EXPECT_GE(widest, -1.1f);
  EXPECT_FALSE(scale->IsPlaying());
  EXPECT_FLOAT_EQ(scale->transform()->localScale().x, -1);
  EXPECT_FLOAT_EQ(scale->transform()->localScale().y, 1);
}

TEST(BuildingAnimationsTest, APulseOnAnInactiveObjectDoesNotStartAndAPulseEndsAfterTwiceItsDuration) {
  testing::GameClock clock;
  engine::GameObject* object = engine::GameObject::Create("Renderers");
  auto* group = object->AddComponent<GridObjectRendererGroup>();
  auto* pulse = object->AddComponent<BuildingPulseAnimation>();
  pulse->Initialize(group, clock.timing());
  object->SetActive(false);
  pulse->Play({1, 0, 0, 1}, 2);
  EXPECT_FALSE(pulse->IsPlaying());
  object->SetActive(true);
  pulse->Play({1, 0, 0, 1}, 2);
  EXPECT_TRUE(pulse->IsPlaying());
  // 39 steps of 0.1 make 3.9 seconds, just short of the 4 that a pulse of duration 2 lasts; the
  // three steps after them bring it to 4.2.
  for (int i = 0; i < 39; ++i) clock.Play(0.1);
  EXPECT_TRUE(pulse->IsPlaying());
  for (int i = 0; i < 3; ++i) clock.Play(0.1);
  EXPECT_FALSE(pulse->IsPlaying());
}

}  // namespace
}  // namespace isle
