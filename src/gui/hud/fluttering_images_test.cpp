// Images that drift across a popup's rectangle: the pool holds as many copies as can be under way,
// the area starts full, copies leave only when wholly outside, and a replay replaces every copy; an
// object flies to its target and goes.
#include "src/gui/hud/fluttering_images.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {
namespace {

// 20 units high, 10 wide.
class BoxImage : public FlutteringImage {
 public:
  engine::Vector3 Extents() const override { return {5, 10, 0}; }
  void Initialize() override { ++initialized; }
  int initialized = 0;
};

class FlutteringImageSystemTest : public ::testing::Test {
 public:
  FlutteringImageSystemTest() {
    rect = engine::RectTransform::Create("Area");
    rect->SetSizeDelta({200, 300});
    system = rect->gameObject()->AddComponent<FlutteringImageSystem>();
    auto box = [this](engine::Transform* parent) -> FlutteringImage* {
      ++made;
      return engine::GameObject::Create("Box", parent)->AddComponent<BoxImage>();
    };
    system->Configure({}, box, box);
    loop.Step(0.016);
  }
  // Wholly inside or partly inside the 200 x 300 area around its middle.
  int Visible() const {
    int count = 0;
    for (FlutteringImage* image : system->ActiveImages()) {
      const float y = image->transform()->localPosition().y;
      if (y - 10 < 150 && y + 10 > -150) ++count;
    }
    return count;
  }

  engine::Loop loop;
  engine::RectTransform* rect = nullptr;
  FlutteringImageSystem* system = nullptr;
  int made = 0;
};

TEST_F(FlutteringImageSystemTest, APlayStartsWithTheAreaFullAndAsManyCopiesAsCanBeUnderWay) {
  system->PlayBoost();
  // 300 high plus twice 10, at 100 a second: 3.2 s; a copy at least every 0.1 s.
  EXPECT_FLOAT_EQ(system->TravelTime(), 3.2f);
  EXPECT_EQ(made, 32);
  EXPECT_GE(system->ActiveImages().size(), 5u);
  EXPECT_EQ(system->ActiveImages().size() + system->PooledCount(), 32u);
  EXPECT_GT(Visible(), 3);
  for (int i = 0; i < 300; ++i) loop.Step(1.0 / 60);
  EXPECT_GT(Visible(), 3);
  for (FlutteringImage* image : system->ActiveImages()) {
    // Nothing under way is wholly past the top edge.
    EXPECT_LT(image->transform()->localPosition().y - 10, 150);
  }

  // Another play replaces every copy.
  system->PlayCurrency(CurrencyType::Gold);
  EXPECT_EQ(system->CurrentType(), FlutteringImageSystem::FlutteringImageType::Currency);
  EXPECT_EQ(made, 64);
  system->Stop();
  EXPECT_EQ(system->ActiveImages().size(), 0u);
  EXPECT_EQ(system->PooledCount(), 0u);
  EXPECT_FALSE(system->IsPlaying());
  system->Stop();  // stopping an idle system leaves it idle
  EXPECT_EQ(system->CurrentType(), FlutteringImageSystem::FlutteringImageType::None);
}

TEST_F(FlutteringImageSystemTest, APlayWhileHiddenStartsPrewarmedWhenTheAreaShows) {
  rect->gameObject()->SetActive(false);
  system->PlayBoost();
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(made, 0);
  rect->gameObject()->SetActive(true);
  EXPECT_EQ(made, 32);
  EXPECT_GT(Visible(), 3);
}

TEST(FlyingObjectTest, FliesToItsTargetCallsBackOnceAndGoes) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Star");
  auto* tweener = object->AddComponent<Tweener>();
  auto* x = object->AddComponent<TransformPositionXTweenerTrack>();
  x->SetComponent(object->transform());
  x->SetDuration(0.5f);
  auto* y = object->AddComponent<TransformPositionYTweenerTrack>();
  y->SetComponent(object->transform());
  y->SetDuration(0.5f);
  tweener->AddTrack(x);
  tweener->AddTrack(y);
  auto* flying = object->AddComponent<FlyingObject>();
  flying->Configure(tweener, x, y);
  loop.Step(0.016);
  int arrived = 0;
  const engine::ObjectRef<FlyingObject> ref(flying);
  flying->PlayAnimation({0, 0, 0}, {100, 50, 0}, [&] { ++arrived; });
  for (int i = 0; i < 60; ++i) loop.Step(1.0 / 60);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace isle
