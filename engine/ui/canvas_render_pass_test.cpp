// Canvases drawn offscreen by the frame renderer over a world camera, on a 200x100 screen.
#include "engine/ui/canvas_render_pass.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/testing/offscreen_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"

namespace engine {
namespace {

// Builds the canvases and boxes the tests place in pixels. Expected pixels count from the
// lower-left corner, and kGrey is what shows where no canvas has drawn.
class CanvasRenderPassTest : public testing::OffscreenFixture {
 protected:
  Canvas* Overlay(const char* name, int order) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
  }

  // A solid box at (x, y) from the parent's lower-left corner.
  MaskableGraphic* Box(const char* name, Transform* parent, Rect area, Color32 color) {
    auto* graphic = testing::PlaceRect(name, parent, area)->gameObject()->AddComponent<MaskableGraphic>();
    graphic->SetColor(Color::FromColor32(color));
    return graphic;
  }
};

// Blue covers x 50 to 150 and red 0 to 100, so 75 lies in the overlap and 175 beyond both. The top
// canvas is created first, so creation order alone would give the wrong colour at 75.
TEST_F(CanvasRenderPassTest, OverlaysDrawOverTheWorldInSortingOrder) {
  Canvas* top = Overlay("Top", 10);
  Canvas* bottom = Overlay("Bottom", 1);
  Box("Blue", top->transform(), {50, 0, 100, 100}, kBlue);
  Box("Red", bottom->transform(), {0, 0, 100, 100}, kRed);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(25, 50), kRed);
  EXPECT_EQ(renderer->ReadPixel(75, 50), kBlue);   // the higher order covers the lower
  EXPECT_EQ(renderer->ReadPixel(175, 50), kGrey);  // the world shows where no canvas draws
  EXPECT_EQ(bottom->renderOrder(), 0);
  EXPECT_EQ(top->renderOrder(), 1);
}

// Ten boxes of one material join into one batch. The nested canvas overrides sorting, so it is
// built and flushed on its own and makes the second.
TEST_F(CanvasRenderPassTest, GraphicsOfOneTextureShareOneDrawCall) {
  Canvas* canvas = Overlay("Canvas", 0);
  for (int i = 0; i < 10; ++i) Box("Box", canvas->transform(), {i * 20.0f, 0, 10, 10}, kRed);
  auto* nested = GameObject::Create("Nested", canvas->transform())->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  Box("Other", nested->transform(), {0, 50, 10, 10}, kBlue);
  loop.Step(kFrame);
  EXPECT_EQ(frames->canvases().lastBatchCount(), 2);
  // The last box starts at 9 * 20 = 180 and ends at 190.
  EXPECT_EQ(renderer->ReadPixel(185, 5), kRed);
  // The nested canvas starts at x 50, so its box covers 50 to 60 both ways.
  EXPECT_EQ(renderer->ReadPixel(55, 55), kBlue);  // the nested canvas is 100x100 in the middle
}

TEST_F(CanvasRenderPassTest, RectMaskClipsMaskableGraphicsOnly) {
  Canvas* canvas = Overlay("Canvas", 0);
  // The panel is fully transparent: it adds nothing to the picture, yet its rectangle, x 50 to 150
  // and y 25 to 75, still clips.
  MaskableGraphic* panel = Box("Panel", canvas->transform(), {50, 25, 100, 50}, {0, 0, 0, 0});
  panel->gameObject()->AddComponent<RectMask2D>();
  // Both children start at 50 - 50 = 0 and span the whole screen width, so they reach 50 pixels
  // past the mask on either side.
  Box("Inside", panel->transform(), {-50, 0, 200, 25}, kRed);
  MaskableGraphic* free = Box("Free", panel->transform(), {-50, 25, 200, 25}, kBlue);
  free->SetMaskable(false);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(60, 35), kRed);
  EXPECT_EQ(renderer->ReadPixel(25, 35), kGrey);   // left of the mask
  EXPECT_EQ(renderer->ReadPixel(175, 35), kGrey);  // right of it
  EXPECT_EQ(renderer->ReadPixel(25, 60), kBlue);   // not maskable: drawn whole
}

TEST_F(CanvasRenderPassTest, CanvasGroupAlphaFadesItsSubtree) {
  Canvas* canvas = Overlay("Canvas", 0);
  MaskableGraphic* box = Box("Box", canvas->transform(), {0, 0, 100, 100}, {255, 255, 255, 255});
  box->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  loop.Step(kFrame);
  const Color32 pixel = renderer->ReadPixel(50, 50);
  // Grey is 128 and white 255, so half of each gives about 191.5; the tolerance covers rounding of
  // the alpha to a byte.
  EXPECT_NEAR(pixel.r, 191, 2);  // half way between grey and white
}

TEST_F(CanvasRenderPassTest, GreyscaleAndAdditiveMaterials) {
  Canvas* canvas = Overlay("Canvas", 0);
  MaskableGraphic* grey = Box("Grey", canvas->transform(), {0, 0, 100, 100}, kRed);
  grey->SetMaterial(Material::Greyscale());
  MaskableGraphic* added = Box("Added", canvas->transform(), {100, 0, 100, 100}, {0, 0, 100, 255});
  added->SetMaterial(Material::Additive());
  loop.Step(kFrame);
  const Color32 g = renderer->ReadPixel(50, 50);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  // Red weighs 0.299 in the usual luma formula, and 0.299 * 255 is about 76.
  EXPECT_NEAR(g.r, 76, 2);  // the luminance of pure red
  // Additive blending leaves the grey in place and adds the box's blue: 128 + 100 = 228.
  EXPECT_EQ(renderer->ReadPixel(150, 50), (Color32{128, 128, 228, 255}));
}

// The rectangle arrives a frame after its object, and by then the canvas has been drawn without
// it. A list of child rectangles kept from that frame would miss the new one.
TEST_F(CanvasRenderPassTest, DestroyedAndAddedChildrenAreDrawnAsTheyStand) {
  Canvas* canvas = Overlay("Canvas", 0);
  MaskableGraphic* old = Box("Old", canvas->transform(), {0, 0, 100, 100}, kRed);
  loop.Step(kFrame);
  Destroy(old->gameObject());
  loop.Step(kFrame);
  GameObject* late = GameObject::Create("Late", canvas->transform());
  loop.Step(kFrame);  // drawn once without a rectangle
  RectTransform* rect = late->AddComponent<RectTransform>();
  rect->SetSizeDelta({200, 100});
  late->AddComponent<MaskableGraphic>()->SetColor(Color::FromColor32(kBlue));
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(50, 50), kBlue);
}

// A quarter of the 200 wide bar is filled, so the mask's mesh ends at x = 50. The red child covers
// the whole bar but shows at 25 and not at 75, which proves the clip follows the mesh and not the
// rectangle.
TEST_F(CanvasRenderPassTest, MaskClipsToWhatItsGraphicCovers) {
  Canvas* canvas = Overlay("Canvas", 0);
  RectTransform* bar = RectTransform::Create("Bar", canvas->rectTransform());
  bar->SetSizeDelta({200, 100});
  auto* fill = bar->gameObject()->AddComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.25f);
  bar->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Box("Fill", bar->transform(), {0, 0, 200, 100}, kRed);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(25, 50), kRed);
  EXPECT_EQ(renderer->ReadPixel(75, 50), kGrey);
  EXPECT_EQ(fill->depth(), 0);  // hidden, but still in the drawing order for ray casts
}

// The world canvas is 40 wide around x = 50, so it spans 30 to 70 in the world. The world origin
// is at pixel (100, 50), which puts the canvas at pixels 130 to 170 and leaves the centre grey.
TEST_F(CanvasRenderPassTest, ScreenCameraCanvasFillsItsCameraAndWorldCanvasSortsWithTheWorld) {
  Camera* camera = Camera::allCameras().front();
  auto* screen = GameObject::Create("Screen")->AddComponent<Canvas>();
  screen->SetRenderMode(RenderMode::ScreenSpaceCamera);
  screen->SetWorldCamera(camera);
  RectTransform* corner = Box("Corner", screen->transform(), {0, 0, 20, 20}, kBlue)->rectTransform();
  (void)corner;

  auto* world = GameObject::Create("World")->AddComponent<Canvas>();
  world->SetRenderMode(RenderMode::WorldSpace);
  world->rectTransform()->SetSizeDelta({40, 40});
  world->transform()->SetPosition({50, 0, 0});
  Box("Sign", world->transform(), {0, 0, 40, 40}, kRed);
  loop.Step(kFrame);
  // The camera sees 200x100 world units around the origin: the canvas's corner is the screen's.
  EXPECT_EQ(renderer->ReadPixel(5, 5), kBlue);
  EXPECT_EQ(renderer->ReadPixel(150, 50), kRed);  // world (50, 0)
  EXPECT_EQ(renderer->ReadPixel(100, 50), kGrey);
  // The canvas took its width from the camera's view of 200 units, not from a size set here.
  EXPECT_NEAR(screen->rectTransform()->rect().width, 200, 1e-3f);
}

// What stands above a world canvas is kept between frames; a group added or left shows at once.
TEST_F(CanvasRenderPassTest, WorldCanvasFollowsTheGroupsAboveItFromFrameToFrame) {
  // The canvas is two levels below Top, so the group reaches it through an object that holds no
  // group itself.
  GameObject* top = GameObject::Create("Top");
  GameObject* holder = GameObject::Create("Holder", top->transform());
  auto* world = GameObject::Create("World", holder->transform())->AddComponent<Canvas>();
  world->SetRenderMode(RenderMode::WorldSpace);
  world->rectTransform()->SetSizeDelta({40, 40});
  world->transform()->SetPosition({50, 0, 0});
  Box("Sign", world->transform(), {0, 0, 40, 40}, kRed);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(150, 50), kRed);

  // The first frame has already stored an empty list of groups above. Adding the component must
  // make that list stale, or the sign would stay red.
  auto* group = top->AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(150, 50), kGrey) << "a hidden group added above";
  // Holder takes the canvas along, so the canvas's own parent stays the same while the objects
  // further up change.
  holder->transform()->SetParent(nullptr);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(150, 50), kRed) << "moved out from under it";
  // Holder's group keeps its alpha of 1 and ends the walk before Top's 0. Without the flag the
  // product would be 0 and the sign would vanish.
  holder->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  holder->transform()->SetParent(top->transform());
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(150, 50), kRed) << "a nearer group that ignores the ones above";
}

}  // namespace
}  // namespace engine
