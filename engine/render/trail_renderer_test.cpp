#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

TEST(TrailRendererTest, KeepsThePointsOfItsTimeAndClearsOnRequest) {
  Loop loop;
  GameObject* flyer = GameObject::Create("Flyer");
  auto* trail = flyer->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(1);
  for (int i = 0; i < 10; ++i) {
    flyer->transform()->SetPosition({static_cast<float>(i) * 2, 0, 0});
    loop.Step(0.1);
  }
  EXPECT_EQ(trail->positionCount(), 6);  // the last half second, and the head
  flyer->transform()->SetPosition({18.5f, 0, 0});
  loop.Step(0);
  EXPECT_EQ(trail->positionCount(), 6);  // closer than the minimum distance: the head moves along
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->SetEmitting(false);
  loop.Step(0.1);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
