// The frame visits only what the cameras show and what changed, and draws exactly what visiting every
// renderer would. The main camera shows x from -100 to 100 and y from -50 to 50.
#include "engine/render/renderer_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/testing/offscreen_fixture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_render_pass.h"

namespace engine {
namespace {

using Drawn = std::vector<std::tuple<const Texture*, float, float, float, float, int, int, std::uint32_t>>;

// Flattens a draw list into tuples that compare with ==. Two lists are equal when they hold the
// same commands in the same order, with the same texture, world bounds, sorting key and sequence
// number. Tint and the exact transform are left out, so a difference there shows up only if it
// changes the bounds.
Drawn Commands(const DrawList& list) {
  Drawn drawn;
  for (const DrawCommand& command : list.commands()) {
    const Rect placed = command.world.Bounds(command.local);
    drawn.emplace_back(command.texture.get(), placed.x, placed.y, placed.width, placed.height, command.key.layer,
                       command.key.order, command.sequence);
  }
  return drawn;
}

class RendererIndexTest : public testing::OffscreenFixture {
 protected:
  // The lists are compared, not the pixels; the software rasteriser would take a sprite wider than
  // the coarsest cell for a picture that size.
  void SetUp() override {
    // The base fixture comes first, because the line after it already uses frames.
    OffscreenFixture::SetUp();
    frames->SetDrawing(false);
  }

  std::shared_ptr<Texture> Solid(Color32 color) {
    // The pixel count has to match the size: 4 x 4 = 16.
    return renderer->CreateTexture(4, 4, std::vector<Color32>(16, color));
  }

  // A sprite `width` units square.
  static Sprite Square(const std::shared_ptr<Texture>& texture, float width) {
    // Pixels per unit is the texture's width over the wanted width. A 4-pixel texture at width 10
    // gives 0.4 pixels per unit, so the sprite spans 4 / 0.4 = 10 units.
    return Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(texture->width()) / width);
  }

  SpriteRenderer* AddSprite(const std::shared_ptr<Texture>& texture, Vector3 position, Transform* parent = nullptr,
                            float width = 10) {
    // Each sprite gets an object of its own, so a test can move, deactivate or destroy it without
    // touching its neighbours.
    GameObject* object = GameObject::Create("Sprite", parent);
    object->transform()->SetPosition(position);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Square(texture, width));
    return sprite;
  }

  // Collects the frame as the game does, checks it against every renderer submitted in the order they
  // were enabled, and says whether the texture was drawn.
  bool Frame(const Texture* watched) {
    // The step comes before collecting, so a change made just before Frame() is seen in this
    // frame.
    loop.Step(kFrame);
    DrawList list;
    CanvasRenderPass canvases;
    FrameRenderer::Collect(list, canvases, *renderer);
    DrawList everything;
    // Both lists must work with the same shown areas, and the second needs them before the first
    // renderer submits to it.
    everything.SetShownAreas(list.shownAreas());
    for (RendererComponent* component : RendererComponent::ActiveRenderers()) component->Submit(everything, *renderer);
    // This check does not stop the function, so the caller still learns whether the watched
    // texture was drawn.
    EXPECT_EQ(Commands(list), Commands(everything));
    for (const DrawCommand& command : list.commands()) {
      // Textures are told apart by address, so a watched sprite needs a texture that nothing else
      // on screen uses.
      if (command.texture.get() == watched) return true;
    }
    return false;
  }
};

TEST_F(RendererIndexTest, ARendererIsDrawnExactlyWhileItIsOnScreen) {
  // The crowd has its own texture, so its sprites cannot be mistaken for the one under test.
  const std::shared_ptr<Texture> crowd = Solid(kRed);
  const std::shared_ptr<Texture> texture = Solid(kGreen);
  // Neighbours in and around the view and far away on every side, so cells all round are filled.
  for (int x = -3000; x <= 3000; x += 150) {
    // 41 steps each way make 1681 sprites. With the camera at home only the one at the origin is
    // in view, since its nearest neighbours start at 145 units.
    for (int y = -3000; y <= 3000; y += 150) AddSprite(crowd, {static_cast<float>(x), static_cast<float>(y), 0});
  }
  // It reaches 25000 units to each side, so it stays in view wherever the cases put the camera.
  AddSprite(crowd, {0, 0, 0}, nullptr, 50000);  // wider than the coarsest cell
  // The sprite under test hangs below Parent, which hangs below Root, so a case can move it
  // through either ancestor. Elsewhere stands apart as a second parent to move to.
  GameObject* root = GameObject::Create("Root");
  GameObject* parent = GameObject::Create("Parent", root->transform());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->transform()->SetPosition({-1000, 0, 0});
  const Vector3 cameraHome = cameraObject->transform()->position();

  // startsDrawn is what the frames before act must show, drawn what the frames after it must show.
  struct Case {
    const char* change;
    Vector3 start;
    float width;
    bool startsDrawn;
    std::function<void(SpriteRenderer&)> act;
    bool drawn;
  };
  const Vector3 far{1000, 0, 0}, near{0, 0, 0};
  // Runs a frame in the middle of an act, so that the changes before and after it fall into
  // separate frames.
  const auto step = [&] { loop.Step(kFrame); };
  bool destroyed = false;
  // Each start and change is picked by its distance to the view's edge. A parent scale of -0.05
  // takes x 1000 to -50, inside. A width of 2100 at x 1000 reaches back to -50. At x 150, width
  // 200 reaches in to 50 while width 10 stops at 145. Re-parenting without keeping the world
  // position leaves 1000 as the local x, and -1000 + 1000 puts the sprite at 0.
  const Case cases[] = {
      {"moved into view", far, 10, false, [](SpriteRenderer& s) { s.transform()->SetPosition({0, 20, 0}); }, true},
      {"moved out of view", near, 10, true, [](SpriteRenderer& s) { s.transform()->SetPosition({-700, 300, 0}); }, false},
      {"moved within the view", {90, 0, 0}, 10, true, [](SpriteRenderer& s) { s.transform()->SetPosition({-90, 0, 0}); },
       true},
      {"its grandparent moved it into view", far, 10, false,
       [&](SpriteRenderer&) { root->transform()->SetPosition({-1000, 0, 0}); }, true},
      {"its parent moved it out of view", near, 10, true,
       [&](SpriteRenderer&) { parent->transform()->SetLocalPosition({0, 700, 0}); }, false},
      {"its parent's scale brought it into view", far, 10, false,
       [&](SpriteRenderer&) { parent->transform()->SetLocalScale({-0.05f, 1, 1}); }, true},
      {"grown over the view", far, 10, false, [&](SpriteRenderer& s) { s.SetSprite(Square(texture, 2100)); }, true},
      {"shrunk away from the edge", {150, 0, 0}, 200, true, [&](SpriteRenderer& s) { s.SetSprite(Square(texture, 10)); },
       false},
      {"flipped into view", {0, 60, 0}, 10, false,
       [&](SpriteRenderer& s) {
         // With its pivot at the bottom and 4 / 0.2 = 20 units of height, the sprite covers y 60
         // to 80, above the view. Flipped about the pivot it covers 40 to 60 and reaches in,
         // though its transform has not changed.
         s.SetSprite(Sprite::Create(texture, {0.5f, 0.0f}, 4.0f / 20));
         step();
         s.SetFlipY(true);
       },
       true},
      {"re-parented into view", far, 10, false,
       [&](SpriteRenderer& s) { s.transform()->SetParent(elsewhere->transform(), false); }, true},
      {"re-parented out of view", near, 10, true,
       [&](SpriteRenderer& s) { s.transform()->SetParent(elsewhere->transform(), true); step(); elsewhere->transform()->SetPosition({-1000, 500, 0}); },
       false},
      {"moved within its cell out of view", {90, 0, 0}, 10, true,
       [](SpriteRenderer& s) { s.transform()->SetPosition({200, 0, 0}); }, false},
      {"moved within its cell into view", {200, 0, 0}, 10, false,
       [](SpriteRenderer& s) { s.transform()->SetPosition({90, 0, 0}); }, true},
      {"moved away and back into view", near, 10, true,
       [&](SpriteRenderer& s) {
         // Each stop gets a frame of its own: out to 1000, back to 200, which is still off screen,
         // then to 10 in view.
         s.transform()->SetPosition(far);
         step();
         s.transform()->SetPosition({200, 0, 0});
         step();
         s.transform()->SetPosition({10, 0, 0});
       },
       true},
      {"moved after another renderer on its object went", far, 10, false,
       [&](SpriteRenderer& s) {
         // The second renderer shares the transform. Once it is gone, moving the object must still
         // bring the remaining one into view.
         auto* other = s.gameObject()->AddComponent<SpriteRenderer>();
         other->SetSprite(Square(texture, 10));
         step();
         Destroy(other);
         step();
         s.transform()->SetPosition(near);
       },
       true},
      {"disabled", near, 10, true, [](SpriteRenderer& s) { s.SetEnabled(false); }, false},
      {"its object deactivated", near, 10, true, [](SpriteRenderer& s) { s.gameObject()->SetActive(false); }, false},
      {"its parent deactivated", near, 10, true, [&](SpriteRenderer&) { parent->SetActive(false); }, false},
      {"destroyed", near, 10, true,
       [&](SpriteRenderer& s) {
         // The flag tells the loop below that the sprite pointer may no longer be used.
         Destroy(s.gameObject());
         destroyed = true;
       },
       false},
      {"re-enabled after moving into view while disabled", far, 10, false,
       [&](SpriteRenderer& s) {
         // The move happens while the renderer is disabled, so enabling it has to take up the
         // present position, not the one it had when it was disabled.
         s.SetEnabled(false);
         step();
         s.transform()->SetPosition(near);
         step();
         s.SetEnabled(true);
       },
       true},
      {"re-enabled after moving out of view while disabled", near, 10, true,
       [&](SpriteRenderer& s) {
         s.SetEnabled(false);
         step();
         s.transform()->SetPosition(far);
         step();
         s.SetEnabled(true);
       },
       false},
      {"re-activated where it stood", near, 10, true,
       [&](SpriteRenderer& s) {
         // Nothing moves here; coming back to life alone must be enough to get the sprite drawn
         // again.
         s.gameObject()->SetActive(false);
         step();
         s.gameObject()->SetActive(true);
       },
       true},
      {"the camera came over it", far, 10, false,
       [&](SpriteRenderer&) { cameraObject->transform()->SetPosition({1000, 0, -10}); }, true},
      {"the camera zoomed out over it", {0, 3000, 0}, 10, false, [&](SpriteRenderer&) { camera->SetOrthographicSize(4000); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Whatever a case may have changed on the camera and the parents is put back before the sprite
    // is made, so each start position means the same place.
    cameraObject->transform()->SetPosition(cameraHome);
    camera->SetOrthographicSize(50);
    root->transform()->SetPosition({0, 0, 0});
    parent->SetActive(true);
    parent->transform()->SetLocalScale({1, 1, 1});
    parent->transform()->SetLocalPosition({0, 0, 0});
    elsewhere->transform()->SetPosition({-1000, 0, 0});
    SpriteRenderer* sprite = AddSprite(texture, c.start, parent->transform(), c.width);
    destroyed = false;
    EXPECT_EQ(Frame(texture.get()), c.startsDrawn);
    // The second frame has no change to react to, so it shows that a renderer at rest is neither
    // lost nor drawn by mistake.
    EXPECT_EQ(Frame(texture.get()), c.startsDrawn) << "once it has stood still";
    c.act(*sprite);
    EXPECT_EQ(Frame(texture.get()), c.drawn);
    EXPECT_EQ(Frame(texture.get()), c.drawn) << "once it has stood still again";
    // A case that destroyed the object itself must not have its sprite touched again.
    if (!destroyed) Destroy(sprite->gameObject());
    // This step lets the destruction take effect before the next case, whose sprite has the same
    // texture.
    loop.Step(kFrame);
  }
}

}  // namespace
}  // namespace engine
