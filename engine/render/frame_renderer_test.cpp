// Scenes drawn by the loop through their cameras, offscreen. The main camera shows one world unit
// per pixel on a 200x100 screen, centred on its object's position.
#include "engine/render/frame_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/testing/offscreen_fixture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_render_pass.h"

namespace engine {
namespace {

// Tests place objects, step the loop by a frame and read pixels back. kGrey is what they expect
// where nothing was drawn.
class OffscreenFrameRendererTest : public testing::OffscreenFixture {
 protected:
  void SetUp() override {
    // Declared order is drawing order, so Ground lies beneath Default and Default beneath
    // Buildings.
    SortingLayer::SetLayers({"Ground", "Default", "Buildings"});
    OffscreenFixture::SetUp();
  }

  std::shared_ptr<Texture> Solid(Color32 color) {
    return renderer->CreateTexture(4, 4, std::vector<Color32>(16, color));
  }

  // Left half red, right half green.
  std::shared_ptr<Texture> Halves() {
    std::vector<Color32> pixels;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) pixels.push_back(x < 5 ? kRed : kGreen);
    }
    return renderer->CreateTexture(10, 10, pixels);
  }

  // Size is the world width: a texture 4 pixels wide at size 10 gets 0.4 pixels per unit, and 4 /
  // 0.4 = 10. The pivot is in the middle, so the sprite reaches 5 units to each side of its
  // position.
  SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Texture> texture, Vector3 position, float size = 10) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(texture->width()) / size));
    return sprite;
  }

  // Reads the pixel under a world point through the main camera, so the samples move along when
  // the camera does.
  Color32 At(float worldX, float worldY) {
    const Vector3 p = camera->WorldToScreenPoint({worldX, worldY, 0});
    return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(OffscreenFrameRendererTest, SpriteRenderersDrawWithTheirColourFlipsAndSorting) {
  // Widths of 30, 10 and 60 round one centre reach 15, 5 and 30 units out, so the samples at 3,
  // 10, 25 and 40 each meet a different top layer.
  SpriteRenderer* back = AddSprite("back", Solid(kWhite), {0, 0, 0}, 30);
  back->SetColor({0, 0, 1, 1});
  back->SetSortingLayerName("Buildings");
  back->SetSortingOrder(-5);
  SpriteRenderer* front = AddSprite("front", Halves(), {0, 0, 0}, 10);
  front->SetSortingLayerName("Buildings");
  front->SetSortingOrder(3);
  SpriteRenderer* ground = AddSprite("ground", Solid(kWhite), {0, 0, 0}, 60);
  ground->SetSortingLayerName("Ground");
  // A high order in a low layer must still lose to order -5 in Buildings, because the layer is
  // compared first.
  ground->SetSortingOrder(1000);
  loop.Step(kFrame);
  EXPECT_EQ(At(-3, 0), kRed);
  EXPECT_EQ(At(3, 0), kGreen);
  EXPECT_EQ(At(10, 0), kBlue);   // the back sprite shows round the front one
  EXPECT_EQ(At(25, 0), kWhite);  // the ground shows round both
  EXPECT_EQ(At(40, 0), kGrey);

  front->SetFlipX(true);
  // Order 4 now beats the front sprite's 3, so blue hides the flip until the front sprite is
  // raised to 5.
  back->SetSortingOrder(4);
  loop.Step(kFrame);
  EXPECT_EQ(At(-3, 0), kBlue);
  front->SetSortingOrder(5);
  loop.Step(kFrame);
  EXPECT_EQ(At(-3, 0), kGreen);
  EXPECT_EQ(At(3, 0), kRed);
}

TEST_F(OffscreenFrameRendererTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
  struct Case {
    const char* name;
    std::function<void(SpriteRenderer*)> change;
    Color32 seen;
  };
  const Case cases[] = {
      {"enabled", [](SpriteRenderer*) {}, kRed},
      {"renderer disabled", [](SpriteRenderer* r) { r->SetEnabled(false); }, kGrey},
      {"object inactive", [](SpriteRenderer* r) { r->gameObject()->SetActive(false); }, kGrey},
      {"object destroyed", [](SpriteRenderer* r) { Destroy(r->gameObject()); }, kGrey},
      {"disabled and enabled again", [](SpriteRenderer* r) { r->SetEnabled(false); r->SetEnabled(true); }, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* sprite = AddSprite("sprite", Solid(kRed), {0, 0, 0});
    // The sprite is drawn once before the change, so the case tests taking a renderer out of a
    // running scene and not just leaving it out from the start.
    loop.Step(kFrame);
    c.change(sprite);
    loop.Step(kFrame);
    loop.Step(kFrame);
    EXPECT_EQ(At(0, 0), c.seen);
    // A sprite that still draws would paint red into the next case. The others are left alone, as
    // one of them belongs to an object already destroyed.
    if (c.seen == kRed) Destroy(sprite->gameObject());
    loop.Step(kFrame);
  }
}

TEST_F(OffscreenFrameRendererTest, TheCameraFollowsItsObjectAndConvertsPoints) {
  AddSprite("sprite", Solid(kRed), {30, 0, 0});
  // The sprite lies 20 units below the camera, so it lands at row 50 - 20 = 30; rows count upwards
  // from the bottom here. It reaches up to row 35, which leaves the centre grey.
  cameraObject->transform()->SetPosition({30, 20, -10});
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(100, 30), kRed);  // 20 below the centre
  EXPECT_EQ(renderer->ReadPixel(100, 50), kGrey);
  const Vector3 screen = camera->WorldToScreenPoint({30, 0, 5});
  // The third value is the distance from the camera along z, 5 - (-10) = 15. The way back needs it
  // to recover the point's own z of 5.
  EXPECT_EQ(screen, (Vector3{100, 30, 15}));
  EXPECT_EQ(camera->ScreenToWorldPoint(screen), (Vector3{30, 0, 5}));
  EXPECT_EQ(camera->pixelWidth(), 200);
  EXPECT_EQ(Screen::width(), 200);
  EXPECT_EQ(Screen::height(), 100);
}

TEST_F(OffscreenFrameRendererTest, ChildSpritesFollowTheirParentsTransform) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({-20, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  SpriteRenderer* child = AddSprite("child", Halves(), {0, 0, 0});
  // Passing false keeps the local values, so the parent's scale of 2 also applies to the child's
  // size.
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({10, 5, 0});  // world (0, 10), 20 units wide
  loop.Step(kFrame);
  // The parent at -20 plus twice the local 10 puts the centre at x 0. Ten units doubled span -10
  // to 10, so both samples at 8 hit and the one at 12 misses.
  EXPECT_EQ(At(-8, 10), kRed);
  EXPECT_EQ(At(8, 10), kGreen);
  EXPECT_EQ(At(12, 10), kGrey);
}

TEST_F(OffscreenFrameRendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  AddSprite("sprite", Solid(kRed), {0, 0, 0});
  GameObject* second = GameObject::Create("Overlay");
  auto* overlay = second->AddComponent<Camera>();
  // Half the view's height in world units: 50 over 100 rows keeps one unit per pixel, and the
  // viewport of columns 100 to 200 has its centre at 150.
  overlay->SetOrthographicSize(50);
  overlay->SetRect({0.5f, 0, 0.5f, 1});  // the right half, showing the sprite in its own centre
  overlay->SetBackgroundColor(Color::FromColor32(kBlue));
  overlay->SetDepth(1);
  loop.Step(kFrame);
  // The main camera draws the sprite across columns 95 to 105, so the overlay's edge at 100 cuts
  // it in two.
  EXPECT_EQ(renderer->ReadPixel(97, 50), kRed);    // the first camera's sprite, left of the overlay...
  EXPECT_EQ(renderer->ReadPixel(102, 50), kBlue);  // ...and painted over inside it
  EXPECT_EQ(renderer->ReadPixel(150, 50), kRed);
  EXPECT_EQ(renderer->ReadPixel(60, 50), kGrey);

  overlay->SetDepth(-1);  // now drawn first, then covered by the full-screen camera
  loop.Step(kFrame);
  // The main camera clears the whole screen to its background, which wipes out the overlay's
  // sprite at column 150.
  EXPECT_EQ(renderer->ReadPixel(150, 50), kGrey);
}

TEST_F(OffscreenFrameRendererTest, ACameraWithARenderTextureFeedsASpriteInTheSameFrame) {
  auto target = renderer->CreateRenderTexture(20, 20);
  GameObject* mapObject = GameObject::Create("MapCamera");
  // Far outside the main camera's view, so the halves can reach the screen only by way of the
  // render texture.
  mapObject->transform()->SetPosition({1000, 0, 0});
  auto* mapCamera = mapObject->AddComponent<Camera>();
  // Twenty world units fill the target's twenty pixels, so the sprite of width 20 covers it
  // exactly.
  mapCamera->SetOrthographicSize(10);
  mapCamera->SetTargetTexture(target);
  // By depth alone this camera would come after the main one, and the minimap would then lack this
  // frame's picture.
  mapCamera->SetDepth(100);  // still drawn before the screen's camera
  AddSprite("far away", Halves(), {1000, 0, 0}, 20);
  AddSprite("minimap", target, {0, 0, 0}, 20);
  loop.Step(kFrame);
  EXPECT_EQ(At(-5, 0), kRed);
  EXPECT_EQ(At(5, 0), kGreen);
}

TEST_F(OffscreenFrameRendererTest, MeshAndTextRenderersDraw) {
  GameObject* meshObject = GameObject::Create("mesh");
  meshObject->transform()->SetPosition({-50, 0, 0});
  auto mesh = std::make_shared<Mesh>();
  // The triangle narrows from 40 units at the bottom to a point at y 20. Ten below the middle it
  // is still 30 wide, while y 25 is above its tip.
  mesh->SetVertices({{-20, -20, 0}, {20, -20, 0}, {0, 20, 0}});
  mesh->SetTriangles({0, 1, 2});
  auto* meshRenderer = meshObject->AddComponent<MeshRenderer>();
  meshRenderer->SetMesh(mesh);
  meshRenderer->SetColor(Color::Green());

  GameObject* textObject = GameObject::Create("text");
  textObject->transform()->SetPosition({40, 0, 0});
  auto* text = textObject->AddComponent<TextRenderer>();
  text->SetFont(Font::Load(ISLE_DATA_DIR "/fonts/DejaVuSans.ttf", 40));
  text->SetText("IIII");
  text->SetColor(Color::Red());
  loop.Step(kFrame);
  EXPECT_EQ(At(-50, -10), kGreen);
  EXPECT_EQ(At(-50, 25), kGrey);
  int red = 0;
  // The text's object at x 40 stands at column 140, and the scan runs along the middle row round
  // it. Only pure red counts, so blended edges are left out and each stroke has to give at least
  // one solid pixel.
  for (int x = 110; x < 170; ++x) red += renderer->ReadPixel(x, 50) == kRed ? 1 : 0;
  EXPECT_GE(red, 4);  // four strokes

  // Emptying the text has to remove what earlier frames showed, not just stop adding to it.
  text->SetText("");
  loop.Step(kFrame);
  red = 0;
  for (int x = 110; x < 170; ++x) red += renderer->ReadPixel(x, 50) == kRed ? 1 : 0;
  EXPECT_EQ(red, 0);
}

TEST_F(OffscreenFrameRendererTest, ASharedMaterialsAlphaFadesEveryMeshThatHoldsIt) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}});
  // Two triangles sharing the diagonal from corner 0 to corner 2 make a square of 40 units.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  auto material = std::make_shared<MeshMaterial>();
  for (float x : {-50.0f, 50.0f}) {
    GameObject* object = GameObject::Create("mesh");
    object->transform()->SetPosition({x, 0, 0});
    auto* meshRenderer = object->AddComponent<MeshRenderer>();
    meshRenderer->SetMesh(mesh);
    meshRenderer->SetColor(Color::White());
    meshRenderer->SetSharedMaterial(material);
  }
  loop.Step(kFrame);
  EXPECT_EQ(At(-50, 0), kWhite);  // no "_Alpha" yet: drawn whole
  // Only the material is touched; both renderers must pick up the new value on the next frame
  // without being told.
  material->SetFloat(Shader::PropertyToID("_Alpha"), 0);
  loop.Step(kFrame);
  EXPECT_EQ(At(-50, 0), kGrey);
  EXPECT_EQ(At(50, 0), kGrey);
}

// The main camera shows x from -100 to 100 and y from -50 to 50; a render-texture camera elsewhere
// shows its own area.
TEST_F(OffscreenFrameRendererTest, QuadsNoCameraShowsAreLeftOutOfTheFrame) {
  AddSprite("In", Solid(kRed), {0, 0, 0});
  // Ten units wide, it spans 99 to 109 and so crosses the edge at 100. The next one begins at 115,
  // well past the edge and its margin of two pixels.
  AddSprite("Across the edge", Solid(kRed), {104, 0, 0});
  AddSprite("Beyond the edge", Solid(kRed), {120, 0, 0});
  AddSprite("Far", Solid(kRed), {0, 500, 0});
  AddSprite("Seen by the second camera", Solid(kRed), {1000, 1000, 0});
  GameObject* second = GameObject::Create("Second Camera");
  second->transform()->SetPosition({1000, 1000, -10});
  auto* secondCamera = second->AddComponent<Camera>();
  secondCamera->SetOrthographicSize(10);
  secondCamera->SetTargetTexture(renderer->CreateRenderTexture(20, 20));
  loop.Step(kFrame);
  DrawList list;
  CanvasRenderPass canvases;
  // Collects into a list of the test's own, since its size tells how many quads were kept.
  FrameRenderer::Collect(list, canvases, *renderer);
  EXPECT_EQ(list.size(), 3u) << "the one in view, the one across the edge and the second camera's";
  second->SetActive(false);
  loop.Step(kFrame);
  FrameRenderer::Collect(list, canvases, *renderer);
  // Without the second camera its sprite drops out too, leaving the one in view and the one across
  // the edge.
  EXPECT_EQ(list.size(), 2u);
  // Without a camera nothing is drawn, and whoever reads the list sees every quad.
  cameraObject->SetActive(false);
  loop.Step(kFrame);
  FrameRenderer::Collect(list, canvases, *renderer);
  // All five sprites come back, including the two that no camera had shown.
  EXPECT_EQ(list.size(), 5u);
}

TEST_F(OffscreenFrameRendererTest, ASpriteLeftOutOffScreenComesBackOnceItOrTheViewChanges) {
  const std::shared_ptr<Texture> texture = Solid(kRed);
  DrawList list;
  CanvasRenderPass canvases;
  // Runs a frame and then collects again, returning the number of commands kept. One sprite exists
  // at a time, so zero means that it was left out.
  const auto drawn = [&] {
    loop.Step(kFrame);
    FrameRenderer::Collect(list, canvases, *renderer);
    return list.size();
  };
  GameObject* parent = GameObject::Create("Parent");
  const Vector3 cameraHome = cameraObject->transform()->position();
  struct Case {
    const char* change;
    std::function<void(SpriteRenderer&)> bringIntoView;
  };
  // The view ends at y 50 and the sprite stands at 500. Four pixels at 0.004 per unit make it 1000
  // tall, reaching down to 0. With the pivot on its lower edge and a height of 600 it covers 500
  // to 1100, and flipped -100 to 500. Sliced to a height of 1000 it again reaches 0.
  const Case cases[] = {
      {"the camera came over it", [&](SpriteRenderer&) { cameraObject->transform()->SetPosition({0, 500, -10}); }},
      {"its parent moved", [&](SpriteRenderer&) { parent->transform()->SetPosition({0, -500, 0}); }},
      {"it took a taller sprite", [&](SpriteRenderer& s) { s.SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 0.004f)); }},
      // Standing on its lower edge, above the view; mirrored round that edge it hangs into it.
      {"it was flipped", [&](SpriteRenderer& s) {
         s.SetSprite(Sprite::Create(texture, {0.5f, 0.0f}, 4.0f / 600));
         // Still out of view with the new sprite, so it must be the flip that brings it back.
         EXPECT_EQ(drawn(), 0u);
         s.SetFlipY(true);
       }},
      {"it was sliced to a larger size", [&](SpriteRenderer& s) {
         s.SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 0.4f, {1, 1, 1, 1}));
         s.SetDrawMode(SpriteDrawMode::Sliced);
         s.SetSize({10, 10});
         // At 10 by 10 the sliced sprite covers 495 to 505, so the larger size alone makes the
         // difference.
         EXPECT_EQ(drawn(), 0u);
         s.SetSize({10, 1000});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Earlier cases move the camera or the parent, so both go back before the next sprite is
    // placed.
    cameraObject->transform()->SetPosition(cameraHome);
    parent->transform()->SetPosition({0, 0, 0});
    SpriteRenderer* sprite = AddSprite("Far", texture, {0, 500, 0});
    sprite->transform()->SetParent(parent->transform());
    EXPECT_EQ(drawn(), 0u);
    // A renderer may skip its quads once it stands still off screen. The second frame lets that
    // happen, so the change that follows has to undo it.
    EXPECT_EQ(drawn(), 0u) << "still left out once it has stood still";
    c.bringIntoView(*sprite);
    // More than one quad may be kept: the tall sliced sprite has its two lower rows in view, which
    // makes six.
    EXPECT_GT(drawn(), 0u);
    Destroy(sprite->gameObject());
  }
}

TEST_F(OffscreenFrameRendererTest, AScreenshotIsTakenAtTheEndOfTheNextFrame) {
  AddSprite("sprite", Solid(kRed), {0, 0, 0});
  const std::string path = ::testing::TempDir() + "/frame.png";
  // Starts empty so that a callback that did not run can be told from one that reported failure.
  std::optional<bool> written;
  frames->RequestScreenshot(path, [&](bool ok) { written = ok; });
  loop.Step(kFrame);
  ASSERT_EQ(written, std::optional<bool>(true));
  auto loaded = renderer->LoadTexture(path);
  // A picture that cannot be loaded gives a placeholder, so this checks that the file holds a real
  // image; the width then shows that it covers the whole screen.
  EXPECT_FALSE(loaded->isPlaceholder());
  EXPECT_EQ(loaded->width(), 200);
}

}  // namespace
}  // namespace engine
