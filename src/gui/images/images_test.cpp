// The three image components: headings to sectors and their pictures on a grid object's renderers,
// the spaced and shifted tiling, and pictures loaded on demand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/object_ref.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "src/gui/images/addressable_sprite_loader.h"
#include "src/gui/images/directional_sprite.h"
#include "src/gui/images/tiled_image.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

constexpr double kFrame = 1.0 / 60;

// Members are destroyed in reverse order, so the frame renderer, built from the loop and the
// renderer, goes first while both still exist.
class ImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = engine::OffscreenRenderer::Create(64, 64);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
  }

  // The border reads left, bottom, right, top, the order in which TiledImage takes it.
  engine::Sprite Picture(int w, int h, engine::Vector4 border = {}) {
    auto texture = renderer->CreateTexture(w, h, std::vector<engine::Color32>(static_cast<size_t>(w * h), {255, 255, 255, 255}));
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100, border);
  }

  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
};

// ---- Directional sprites

DirectionalSprites Headings(int n) {
  std::vector<DirectionalSprite> sprites;
  for (int i = 0; i < n; ++i) {
    // The entries have no frames; the frame rate serves as a label instead, so entry 0 has 1,
    // entry 1 has 2 and so on. SectorOf reads it back.
    sprites.emplace_back(AnimatedSpriteDefinition({}, static_cast<float>(i + 1), AnimationMode::Loop, 0, false),
                         std::vector<AnimatedSpriteDefinition>{}, i % 2 == 1);
  }
  return DirectionalSprites(std::move(sprites));
}

int SectorOf(const DirectionalSprites& sprites, float angle) {
  return static_cast<int>(sprites.GetDirectionalSprite(angle).AnimatedSpriteDefinition().FPS()) - 1;
}

// A sector spans 360 / n degrees and owns its lower edge: with four entries 89.9 is still sector 0
// and 90 is sector 1.
TEST(DirectionalSpritesTest, AHeadingPicksTheSpriteOfItsSector) {
  const DirectionalSprites four = Headings(4);
  struct Case {
    float angle;
    int sector;
  };
  // Headings outside the circle lose whole turns by rounding down, which also works below zero:
  // -90 has floor(-0.25) = -1 turns, so it becomes 270, and 270 / 90 gives sector 3; 765 drops two
  // turns and leaves 45, sector 0.
  for (const Case& c : {Case{0, 0}, Case{89.9f, 0}, Case{90, 1}, Case{179, 1}, Case{180, 2}, Case{270, 3},
                        Case{359.9f, 3}, Case{360, 0}, Case{-90, 3}, Case{-1, 3}, Case{765, 0}, Case{-3600, 0}}) {
    EXPECT_EQ(SectorOf(four, c.angle), c.sector) << c.angle;
  }
  const DirectionalSprites eight = Headings(8);
  EXPECT_EQ(SectorOf(eight, 44.9f), 0);
  EXPECT_EQ(SectorOf(eight, 45), 1);
  EXPECT_EQ(SectorOf(eight, 315), 7);
  // A heading that is not a number and an empty set give something harmless.
  EXPECT_EQ(SectorOf(four, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_TRUE(DirectionalSprites().GetDirectionalSprite(10).AnimatedSpriteDefinition().Sprites().empty());
}

// The parts of a grid object as the directional sprite sees them.
struct Part {
  // ApplyTo is a template and needs these method names, not a common base class. It checks both
  // pointers for null before use.
  engine::SpriteRenderer* renderer = nullptr;
  isle::AnimatedSprite* animation = nullptr;
  std::vector<engine::Sprite> sprites;
  engine::SpriteRenderer* SpriteRenderer() const { return renderer; }
  isle::AnimatedSprite* AnimatedSprite() const { return animation; }
  void SetSprites(const std::vector<engine::Sprite>& s) { sprites = s; }
};
struct Group {
  Part main;
  std::vector<Part*> children;
  Part* MainRenderer() { return &main; }
  const std::vector<Part*>& ChildRenderers() const { return children; }
};

TEST_F(ImagesTest, ADirectionalSpriteAnimatesOrShowsItsFrameMirroredAndFeedsTheChildren) {
  engine::GameObject* object = engine::GameObject::Create("Walker");
  Group group;
  group.main.renderer = object->AddComponent<engine::SpriteRenderer>();
  group.main.animation = object->AddComponent<AnimatedSprite>();
  group.main.animation->SetSpriteRenderer(group.main.renderer);
  Part hat, shadow;
  group.children = {&hat, &shadow};
  object->transform()->SetLocalScale({2, 1, 1});
  loop.Step(kFrame);

  const engine::Sprite a = Picture(2, 2), b = Picture(2, 2), c = Picture(2, 2);
  // Two frames take the animated branch. There is one child definition for two child parts, so the
  // loop in ApplyTo stops after the hat.
  const DirectionalSprite walking(AnimatedSpriteDefinition({a, b}, 8, AnimationMode::Loop, 0, false),
                                  {AnimatedSpriteDefinition({c}, 8, AnimationMode::Loop, 0, false)}, true);
  walking.ApplyTo(group);
  EXPECT_TRUE(group.main.animation->enabled());
  EXPECT_TRUE(group.main.animation->IsPlaying());
  EXPECT_EQ(group.main.animation->Sprites().size(), 2u);
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, -2);
  EXPECT_EQ(hat.sprites, std::vector<engine::Sprite>{c});
  EXPECT_TRUE(shadow.sprites.empty());  // no definition for the second child

  // One frame takes the still branch: the animation is switched off and the frame is set on the
  // renderer directly.
  const DirectionalSprite standing(AnimatedSpriteDefinition({b}, 8, AnimationMode::Loop, 0, false), {}, false);
  standing.ApplyTo(group);
  EXPECT_FALSE(group.main.animation->enabled());
  EXPECT_EQ(group.main.renderer->sprite(), b);
  // The sign is set from the flag and not toggled, and the size is kept: the scale left at -2 by
  // the walking sprite returns to 2.
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, 2);
}

// ---- Tiled image

class TiledImageTest : public ImagesTest {
 protected:
  void SetUp() override {
    ImagesTest::SetUp();
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }

  TiledImage* Place(float width, float height, engine::Sprite sprite) {
    engine::RectTransform* rect = engine::RectTransform::Create("Pattern", canvas->rectTransform());
    // Both anchors and the pivot sit at (0, 0), so the size delta is the full size and the mesh
    // starts at the origin: a quad's left edge reads directly as its distance from the image's
    // left side.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({width, height});
    auto* image = rect->gameObject()->AddComponent<TiledImage>();
    image->SetSprite(std::move(sprite));
    image->SetType(engine::Image::Type::Tiled);
    return image;
  }

  struct Quad {
    float left, bottom, right, top, uMin, vMin, uMax, vMax;
  };
  static std::vector<Quad> Quads(const TiledImage& image) {
    const auto& v = image.mesh().vertices();
    std::vector<Quad> quads;
    // AddQuad writes four vertices a tile, going round from the lower left corner, so vertices i
    // and i + 2 are opposite corners and give the whole rectangle.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
      quads.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y, v[i].uv0.x,
                       v[i].uv0.y, v[i + 2].uv0.x, v[i + 2].uv0.y});
    }
    return quads;
  }

  engine::Canvas* canvas = nullptr;
};

// 40 x 20 units hold 4 columns and 2 rows of 10-unit tiles: 8 quads with 6 indices each make 48.
// Rows are written one after another, so quad 5 is the second tile of the second row, at (10, 10).
TEST_F(TiledImageTest, WithoutPaddingItTilesLikeThePlainTiledImageAndPaddingLeavesGaps) {
  TiledImage* image = Place(40, 20, Picture(10, 10));
  loop.Step(kFrame);
  std::vector<Quad> quads = Quads(*image);
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_EQ(image->mesh().indices().size(), 48u);
  EXPECT_FLOAT_EQ(quads[5].left, 10);
  EXPECT_FLOAT_EQ(quads[5].bottom, 10);
  EXPECT_FLOAT_EQ(quads[5].right, 20);
  EXPECT_FLOAT_EQ(quads[5].uMax, 1);

  // Each side of a tile gets 4 units, so the pitch is 4 + 10 + 4 = 18. The first tile covers 4 to
  // 14 and the next starts at 18 + 4 = 22, a gap of 8.
  image->SetImagePadding({4, 4, 4, 4});
  loop.Step(kFrame);
  quads = Quads(*image);
  ASSERT_GE(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].left, 4);
  EXPECT_FLOAT_EQ(quads[0].right, 14);
  EXPECT_FLOAT_EQ(quads[1].left - quads[0].right, 8);
  EXPECT_FLOAT_EQ(quads[0].bottom, 4);
}

TEST_F(TiledImageTest, RowOffsetsAlternateAndTilesPastTheEdgeAreCutWithTheirTexture) {
  TiledImage* image = Place(40, 20, Picture(10, 10));
  // The first row starts at 5, so its fourth tile would span 35 to 45. It is cut at 40 and keeps
  // (40 - 35) / (45 - 35) = 0.5 of its texture.
  image->SetTileOffsets({{5, 0}, {0, 0}});
  loop.Step(kFrame);
  const std::vector<Quad> quads = Quads(*image);
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_FLOAT_EQ(quads[0].left, 5);  // first row shifted right
  EXPECT_FLOAT_EQ(quads[3].left, 35);
  EXPECT_FLOAT_EQ(quads[3].right, 40);
  EXPECT_FLOAT_EQ(quads[3].uMax, 0.5f);
  EXPECT_FLOAT_EQ(quads[4].left, 0);  // second row not
  EXPECT_FLOAT_EQ(quads[7].right, 40);
  // The cut of the first row must not carry over: the right texture edge starts afresh in each
  // row.
  EXPECT_FLOAT_EQ(quads[7].uMax, 1);
}

TEST_F(TiledImageTest, NoCentreDrawsNothingAndOtherTypesDrawAsPlainImages) {
  TiledImage* image = Place(40, 20, Picture(10, 10, {2, 2, 2, 2}));
  // The sprite has a border, yet without the centre the mesh stays empty, because the tiled path
  // writes quads for the centre alone.
  image->SetFillCenter(false);
  loop.Step(kFrame);
  EXPECT_EQ(image->mesh().vertices().size(), 0u);

  image->SetFillCenter(true);
  // A type other than Tiled goes to the base class, which here draws the picture as one quad.
  image->SetType(engine::Image::Type::Simple);
  loop.Step(kFrame);
  EXPECT_EQ(image->mesh().vertices().size(), 4u);
}

// 20,000 tiles need 80,000 vertices, above the limit of 65,000. The old counts are in the ratio 2,
// so the new ones are floor(sqrt(32500)) = 180 and floor(sqrt(8125)) = 90: 16,200 tiles of about
// 11.1 units each way, within the bounds checked below.
TEST_F(TiledImageTest, TooManyTilesAreMadeLargerWithOneErrorARebuild) {
  TiledImage* image = Place(2000, 1000, Picture(10, 10));  // 200 x 100 tiles
  LogCapture log;
  loop.Step(kFrame);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Too many sprite tiles on Image \"Pattern\". The tile size will be increased."));
  const std::vector<Quad> quads = Quads(*image);
  EXPECT_LE(quads.size(), 16250u);
  EXPECT_GT(quads.size(), 16000u);
  // Larger both ways, in the same proportion as before.
  EXPECT_GT(quads[0].right - quads[0].left, 10);
  EXPECT_GT(quads[0].top - quads[0].bottom, 10);
  EXPECT_NEAR(quads[0].right - quads[0].left, quads[0].top - quads[0].bottom, 0.2f);
  EXPECT_LE(image->mesh().vertices().size(), static_cast<std::size_t>(TiledImage::kMaxVertices));
}

// ---- Pictures loaded on demand

class StartThenDestroy : public engine::Component {
 public:
  AddressableSpriteLoader* loader = nullptr;

 protected:
  // Starts the load and destroys its object in one update. Clearing the pointer afterwards makes
  // later steps do nothing and keeps them from touching the destroyed loader.
  void Update() override {
    if (loader == nullptr) return;
    loader->StartLoadingAsync();
    engine::Destroy(loader->gameObject());
    loader = nullptr;
  }
};

TEST_F(ImagesTest, ABackgroundLoadStartsOnceAndShowsThePictureOnTheNextFrame) {
  engine::GameObject* object = engine::GameObject::Create("Sign");
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  auto* loader = object->AddComponent<AddressableSpriteLoader>();
  loader->SetSpriteRenderer(spriteRenderer);
  loader->Initialize({"icons/crane"});
  loader->StartLoadingAsync();
  loader->StartLoadingAsync();
  loader->StartLoadingInstant();  // a load is running: nothing happens
  EXPECT_FALSE(loader->HasFinishedLoading());
  EXPECT_FALSE(spriteRenderer->sprite());
  loop.Step(kFrame);
  EXPECT_TRUE(loader->HasFinishedLoading());
  ASSERT_TRUE(spriteRenderer->sprite());
  EXPECT_EQ(spriteRenderer->sprite().name(), "icons/crane");
  EXPECT_FALSE(spriteRenderer->sprite().texture()->isPlaceholder());
}

TEST_F(ImagesTest, AnInstantLoadShowsAtOnceAndADestroyedLoaderIsNeverCalledBack) {
  engine::GameObject* object = engine::GameObject::Create("Sign");
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  auto* loader = object->AddComponent<AddressableSpriteLoader>();
  loader->SetSpriteRenderer(spriteRenderer);
  loader->Initialize({"icons/lock"});
  loader->StartLoadingInstant();
  // No step lies between the call and this check, so the instant load must finish within the call
  // itself.
  EXPECT_TRUE(loader->HasFinishedLoading());
  EXPECT_EQ(spriteRenderer->sprite().name(), "icons/lock");

  // Asked for during a frame and destroyed at its end, before the load runs on the next.
  engine::GameObject* other = engine::GameObject::Create("Other");
  auto* pending = other->AddComponent<AddressableSpriteLoader>();
  pending->SetSpriteRenderer(other->AddComponent<engine::SpriteRenderer>());
  pending->Initialize({"icons/timer"});
  engine::GameObject* starter = engine::GameObject::Create("Starter");
  starter->AddComponent<StartThenDestroy>()->loader = pending;
  // Reads null once the object is destroyed, whereas the plain pointer would dangle.
  engine::ObjectRef<engine::GameObject> alive = other;
  loop.Step(kFrame);
  EXPECT_EQ(alive.get(), nullptr);
  loop.Step(kFrame);  // the load finishes with nobody waiting for it
}

}  // namespace
}  // namespace isle
