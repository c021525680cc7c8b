// Small interface components: touch sizes, drag thresholds, canvas sorting, scroll arrows and a
// scroll view that stops bouncing when its content fits.
#include "src/gui/components/interface_components.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_input_fixture.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/images/tiled_image.h"

namespace isle {
namespace {

TEST(DynamicDragThresholdTest, GrowsWithTheDensityButNeverBelowFive) {
  // 96 * 5 / 160 is 3, which the lower bound raises to 5.
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(96), 5);
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(0), 5);
  // Three times the reference density triples the threshold: 480 * 5 / 160 = 15.
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(480), 15);
}

class InterfaceComponentsTest : public engine::testing::UIInputFixture {};

TEST_F(InterfaceComponentsTest, ATouchAreaGrowsToFortyEightPointsWithinItsControlAndMaximum) {
  // The density must be in place before the touch areas are enabled, because they read it just
  // once.
  engine::Screen::Set(400, 300, 480);
  engine::Canvas* canvas = OverlayCanvas("Canvas");
  canvas->SetScaleFactor(1.5f);
  canvas->gameObject()->AddComponent<RootCanvas>();
  // The wanted size is 480 * 0.3 / 1.5 = 96 units, which the default maximum cuts to 80. The first
  // control grows to it both ways; the second keeps its width of 100, since a control's own size
  // beats the maximum, and grows only in height.
  for (const auto& [control, expected] : {std::pair{engine::Vector2{40, 40}, engine::Vector2{80, 80}},
                                          std::pair{engine::Vector2{100, 30}, engine::Vector2{100, 80}}}) {
    engine::RectTransform* target = engine::RectTransform::Create("Control", canvas->rectTransform());
    target->SetSizeDelta(control);
    engine::RectTransform* area = engine::RectTransform::Create("TouchArea", target);
    // Kept inactive until configured: enabling the component without its transforms would return
    // early and leave the area unsized.
    area->gameObject()->SetActive(false);
    area->gameObject()->AddComponent<DPTarget>()->Configure(area, target);
    area->gameObject()->SetActive(true);
    EXPECT_EQ(area->sizeDelta(), expected);
  }
  // The screen outlives this test, so its density is put back to none for those that follow.
  engine::Screen::Set(400, 300, 0);
}

TEST_F(InterfaceComponentsTest, ACanvasSortsIntoTheInterfaceLayerAtItsOrder) {
  engine::Canvas* canvas = OverlayCanvas("Popup");
  engine::GameObject* object = engine::GameObject::Create("Nested", canvas->transform());
  // Were the object active, waking would come before Configure and sort the canvas with the
  // defaults, at HUD's order of 10.
  object->SetActive(false);
  auto* nested = object->AddComponent<engine::Canvas>();
  object->AddComponent<UICanvasSorting>()->Configure(nested, UICanvasSorting::SortOrder::Popup, 5);
  object->SetActive(true);
  EXPECT_EQ(nested->sortingOrder(), 35);
  EXPECT_EQ(nested->sortingLayerName(), "UI");
}

TEST_F(InterfaceComponentsTest, ArrowsShowOnlyWhereTheViewCanScrollAndAFittingListStopsBouncing) {
  engine::Canvas* canvas = OverlayCanvas("Canvas");
  engine::Image* view = Box("View", canvas->transform(), {50, 50, 200, 100});
  view->gameObject()->SetActive(false);
  auto* scroll = view->gameObject()->AddComponent<DynamicScrollRect>();
  scroll->SetHorizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", view->transform());
  // Anchored across the full width of the view and hanging from its top edge, the content differs
  // from the view in height alone: 400 against 100.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 400});
  scroll->SetContent(content);
  scroll->SetViewport(view->GetComponent<engine::RectTransform>());
  engine::Image* up = Box("Up", canvas->transform(), {0, 0, 10, 10});
  engine::Image* down = Box("Down", canvas->transform(), {0, 0, 10, 10});
  view->gameObject()->AddComponent<ScrollArrow>()->Configure(scroll, up, ScrollArrow::Direction::Up);
  view->gameObject()->AddComponent<ScrollArrow>()->Configure(scroll, down, ScrollArrow::Direction::Down);
  view->gameObject()->SetActive(true);
  // Frames have to pass for the arrows to subscribe and for the scroll view's late update to
  // choose its movement type.
  Run(2);
  // At the very top: nothing above, more below.
  EXPECT_FALSE(up->enabled());
  EXPECT_TRUE(down->enabled());
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);

  // At 50 high the content fits into the view's 100, so both arrows go whatever the scroll
  // position is.
  content->SetSizeDelta({0, 50});
  Run(2);
  EXPECT_FALSE(up->enabled());
  EXPECT_FALSE(down->enabled());
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
  // Growing again must bring the bounce back; clamping is decided anew each frame and is not a
  // lasting state.
  content->SetSizeDelta({0, 400});
  Run(2);
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);
}

TEST_F(InterfaceComponentsTest, AScrollingBackgroundCoversTheCanvasDiagonalAndSlidesOneTile) {
  engine::Canvas* canvas = OverlayCanvas("Canvas");
  auto* root = canvas->gameObject()->AddComponent<RootCanvas>();
  Run(2);  // the canvas is placed, then the root canvas learns its size: 400 x 300, a diagonal of 500
  ASSERT_EQ(root->canvasSize(), (CanvasSize{400, 300}));
  engine::RectTransform* patternRoot = engine::RectTransform::Create("Pattern", canvas->rectTransform());
  // Picture, padding, offsets and track are all set while inactive, so the first enabling already
  // measures the finished pattern.
  patternRoot->gameObject()->SetActive(false);
  auto* image = patternRoot->gameObject()->AddComponent<TiledImage>();
  const std::vector<engine::Color32> pixels(40 * 20, engine::Color32{200, 220, 255, 255});
  image->SetSprite(engine::Sprite::Create(renderer->CreateTexture(40, 20, pixels, "tile"), {0, 0, 40, 20}, {0.5f, 0.5f}));
  image->SetImagePadding({.left = 2, .right = 2, .top = 0, .bottom = 0});
  // The offset of 10 widens the square but not the slide, which is why the track below spans 44
  // and not 54.
  image->SetTileOffsets({{10, 4}});
  auto* track = patternRoot->gameObject()->AddComponent<AnchoredPositionXTweenerTrack>();
  auto* background = patternRoot->gameObject()->AddComponent<ScrollingBackground>();
  background->Configure(patternRoot, image, track);
  patternRoot->gameObject()->SetActive(true);
  // A tile 40 + 2 + 2 wide; the offsets reach 10 across and 4 up: max(44 + 10, 20 + 4) + 500.
  const float tile = 44;
  EXPECT_FLOAT_EQ(patternRoot->rect().width, 554);
  // Width decides for both sides, as 54 is more than the 24 needed in height.
  EXPECT_FLOAT_EQ(patternRoot->rect().width, patternRoot->rect().height);
  EXPECT_FLOAT_EQ(track->From(), -tile / 2);
  EXPECT_FLOAT_EQ(track->To(), tile / 2);
}

TEST_F(InterfaceComponentsTest, SwappingContentLoopsInSwapOutUntilStoppedAtTheStart) {
  engine::GameObject* icon = engine::GameObject::Create("Icon");
  // Each tweener sits on an object of its own but moves the same icon, so whichever writes last
  // decides where it rests.
  const auto tweener = [&](float from, float to) {
    auto* t = engine::GameObject::Create("Tweener")->AddComponent<Tweener>();
    auto* x = t->gameObject()->AddComponent<TransformLocalPositionXTweenerTrack>();
    x->SetComponent(icon->transform());
    x->SetFrom(from);
    x->SetTo(to);
    x->SetDuration(0.5f);
    t->AddTrack(x);
    return t;
  };
  Tweener* in = tweener(0, 10);
  Tweener* out = tweener(10, 0);
  auto* swapping = icon->AddComponent<SwappingContent>();
  swapping->Configure(in, out);
  int swaps = 0;
  swapping->Play([&] { ++swaps; });
  // "In" takes 0.5 s, so the first swap is just past and "out" has run for about 0.1 s.
  Run(36);  // 0.6 s: in, swapped, out under way
  EXPECT_EQ(swaps, 1);
  EXPECT_TRUE(out->IsPlaying());
  // At 1.6 s in all, "out" ended near 1.0 s and the second "in" near 1.5 s, so Stop arrives while
  // "out" is moving the icon again.
  Run(60);  // out, in again and the second swap
  EXPECT_EQ(swaps, 2);
  swapping->Stop();
  EXPECT_TRUE(in->IsAtStart());
  EXPECT_TRUE(out->IsAtStart());
  // Resetting "out" puts the icon at 10 and resetting "in" then puts it at 0; the other order
  // would leave it at 10.
  EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 0) << "the content rests where the loop starts";
  // Two more seconds would hold two full rounds, so an unchanged count shows that the loop has
  // really ended.
  Run(120);
  EXPECT_EQ(swaps, 2);
}

}  // namespace
}  // namespace isle
