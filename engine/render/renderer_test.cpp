// Offscreen drawing checked pixel by pixel. The fixture's view shows one world unit per pixel with
// the world origin at the centre of a 200x100 screen.
#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/orthographic_view.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kMagenta{255, 0, 255, 255};
// Draw() clears to this grey, so reading it back means that nothing was drawn at that point.
constexpr Color32 kGrey{128, 128, 128, 255};

// Collects error messages while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    // The handler holds this, so it has to be removed before the object goes; the destructor does
    // that.
    _handle = Log::AddHandler([this](LogLevel level, const std::string& message) {
      // Messages of other levels are ignored, so a test can count errors exactly.
      if (level == LogLevel::Error) errors.push_back(message);
    });
  }
  ~ErrorLog() { Log::RemoveHandler(_handle); }
  std::vector<std::string> errors;

 private:
  EventHandle _handle;
};

// Each test gets a fresh renderer, view and list. A test usually fills the list, calls Draw() and
// reads single pixels back with At(), which takes world points.
class OffscreenRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    renderer = OffscreenRenderer::Create(200, 100);
    // A failure here also keeps the test body from running, so the tests may use renderer without
    // checking it.
    ASSERT_NE(renderer, nullptr);
    // The orthographic size is half the view's height: 2 x 50 units over 100 pixels makes one
    // pixel per unit.
    view.orthographicSize = 50;
    // The layers are shared by the whole process, so each test starts from the same single layer
    // whatever an earlier one declared.
    SortingLayer::SetLayers({"Default"});
  }

  // A picture in four quarters (10x10 by default): red bottom-left, green bottom-right, blue top-left,
  // white top-right.
  std::shared_ptr<Texture> Quarters(int quarter = 10) {
    std::vector<Color32> pixels;
    // Rows are given bottom first: the rows with y below quarter hold red and green and appear at
    // the bottom.
    for (int y = 0; y < 2 * quarter; ++y) {
      for (int x = 0; x < 2 * quarter; ++x) {
        pixels.push_back(y < quarter ? (x < quarter ? kRed : kGreen) : (x < quarter ? kBlue : kWhite));
      }
    }
    return renderer->CreateTexture(2 * quarter, 2 * quarter, pixels, "quarters");
  }

  std::shared_ptr<Texture> Solid(Color32 color, int size = 8) {
    return renderer->CreateTexture(size, size, std::vector<Color32>(size * size, color), "solid");
  }

  // World point as the fixture's view puts it on the screen.
  Color32 At(float worldX, float worldY, Texture* target = nullptr) {
    // World (25, 5) becomes pixel (125, 55), counted from the bottom left. Fractions are cut off,
    // so tests keep their points away from edges.
    const Vector2 p = view.WorldToScreenPoint({worldX, worldY}, renderer->size());
    return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y), target);
  }

  void Draw() {
    // The list is not emptied here. A test that draws several pictures clears it itself, or the
    // old commands are drawn again.
    renderer->BeginFrame();
    renderer->Render(list, view, Color::FromColor32(kGrey));
  }

  // Draws a rectangle of the texture from world point low to high, its texture coordinates running
  // from uvLow to uvHigh, and expects nothing logged.
  void DrawTexturedRectangle(std::shared_ptr<Texture> texture, Vector2 low, Vector2 high, Vector2 uvLow,
                             Vector2 uvHigh) {
    auto mesh = std::make_shared<Mesh>();
    // The corners run counter-clockwise from low, and the texture coordinates follow the same
    // order. The two triangles share the diagonal from low to high.
    mesh->SetVertices({{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}});
    mesh->SetUVs({uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    list.AddMesh(mesh, std::move(texture), Affine2D{}, Color::White(), {});
    // It has to be alive during Draw() to catch what drawing logs.
    ErrorLog log;
    Draw();
    EXPECT_TRUE(log.errors.empty());
  }

  struct Expected {
    float x, y;
    Color32 color;
  };
  void ExpectColours(const std::vector<Expected>& cases) {
    for (const Expected& c : cases) {
      // The trace names the point, since a failed colour comparison alone would not say which one
      // it was.
      SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
      EXPECT_EQ(At(c.x, c.y), c.color);
    }
  }

  // Members are destroyed in reverse order, so the list lets go of its textures while the renderer
  // still exists.
  std::unique_ptr<OffscreenRenderer> renderer;
  OrthographicView view;
  DrawList list;
};

TEST_F(OffscreenRendererTest, SpriteDrawsAroundItsPivotWithFlipsAndRotation) {
  struct Case {
    const char* name;
    bool flipX, flipY;
    float rotation;
    Color32 bottomLeft, bottomRight, topLeft, topRight;
  };
  // The colours are those seen on screen after the change. A counter-clockwise quarter turn, for
  // example, carries red from the bottom left to the bottom right and blue from the top left to
  // the bottom left.
  const Case cases[] = {
      {"plain", false, false, 0, kRed, kGreen, kBlue, kWhite},
      {"flip x", true, false, 0, kGreen, kRed, kWhite, kBlue},
      {"flip y", false, true, 0, kBlue, kWhite, kRed, kGreen},
      {"flip both", true, true, 0, kWhite, kBlue, kGreen, kRed},
      {"quarter turn (counter-clockwise)", false, false, 90, kBlue, kRed, kWhite, kGreen},
      {"half turn", false, false, 180, kWhite, kBlue, kGreen, kRed},
  };
  const Sprite sprite = Sprite::Create(Quarters(), {0.5f, 0.5f}, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list outlives each round, so the sprite of the round before has to be removed.
    list.Clear();
    SpriteDraw draw;
    draw.world = Affine2D::FromTRS({30, 10}, c.rotation, {1, 1});
    draw.flipX = c.flipX;
    draw.flipY = c.flipY;
    list.AddSprite(sprite, draw);
    Draw();
    // The 20-unit sprite centred on (30, 10) covers x 20 to 40 and y 0 to 20, so these four points
    // are the middles of its quarters.
    EXPECT_EQ(At(25, 5), c.bottomLeft);
    EXPECT_EQ(At(35, 5), c.bottomRight);
    EXPECT_EQ(At(25, 15), c.topLeft);
    EXPECT_EQ(At(35, 15), c.topRight);
    EXPECT_EQ(At(30, 22), kGrey);  // nothing beyond the sprite
  }
}

TEST_F(OffscreenRendererTest, ShearedSpriteIsDrawnAsGeometry) {
  SpriteDraw draw;
  draw.world = {1, 0, 1, 1, 0, 0};  // x' = x + y
  list.AddSprite(Sprite::Create(Quarters(), {0.5f, 0.5f}, 1), draw);
  Draw();
  // Undoing the shear gives the point in the picture: (10, 5) comes from (5, 5), white, and (0, 5)
  // from (-5, 5), blue. (-14, 5) would come from x = -19, left of the picture's edge at -10.
  EXPECT_EQ(At(10, 5), kWhite);
  EXPECT_EQ(At(-10, -5), kRed);
  EXPECT_EQ(At(0, 5), kBlue);
  EXPECT_EQ(At(-14, 5), kGrey);
}

// With rasterizing off a frame leaves the last drawn pixels alone, sprite and sheared geometry
// alike; back on, the next frame draws again.
TEST_F(OffscreenRendererTest, AFrameNotRasterizedLeavesThePixelsAlone) {
  const Sprite sprite = Sprite::Create(Quarters(), {0.5f, 0.5f}, 1);
  SpriteDraw plain;
  plain.world = Affine2D::FromTRS({30, 10}, 0, {1, 1});
  SpriteDraw sheared;
  // The same shear moved 30 to the left, so world (-30, 5) shows the picture's (-5, 5), which is
  // blue.
  sheared.world = {1, 0, 1, 1, -30, 0};
  list.AddSprite(sprite, plain);
  Draw();
  ASSERT_EQ(At(25, 5), kRed);
  // Grey here before the switch makes the later check meaningful: blue could come only from the
  // sheared sprite.
  ASSERT_EQ(At(-30, 5), kGrey);

  renderer->SetRasterizing(false);
  // The list is replaced so that a drawn frame would differ at both points: the plain sprite gone,
  // the sheared one there.
  list.Clear();
  list.AddSprite(sprite, sheared);
  Draw();
  renderer->Present();
  EXPECT_EQ(At(25, 5), kRed) << "nothing cleared";
  EXPECT_EQ(At(-30, 5), kGrey) << "nothing drawn";

  renderer->SetRasterizing(true);
  // The list is unchanged since the skipped frame, so the new pixels come from the switch alone.
  Draw();
  EXPECT_EQ(At(25, 5), kGrey);
  EXPECT_EQ(At(-30, 5), kBlue);
}

TEST_F(OffscreenRendererTest, PivotScaleAndTintPlaceTheSprite) {
  // Bottom-middle pivot, 2 pixels per unit, scaled 3x: covers x in [-15, 15], y in [0, 30].
  const Sprite sprite = Sprite::Create(Solid(kWhite, 20), {0.5f, 0}, 2);
  SpriteDraw draw;
  draw.world = Affine2D::FromTRS({0, 0}, 0, {3, 3});
  // The tint multiplies the texture's colour, so white times red shows as pure red.
  draw.color = {1, 0, 0, 1};
  list.AddSprite(sprite, draw);
  Draw();
  // These two points lie one unit inside opposite corners; the three after them lie two units
  // outside the left, bottom and top edges.
  EXPECT_EQ(At(-14, 1), kRed);
  EXPECT_EQ(At(14, 29), kRed);
  EXPECT_EQ(At(-17, 10), kGrey);
  EXPECT_EQ(At(0, -2), kGrey);
  EXPECT_EQ(At(0, 32), kGrey);
}

TEST_F(OffscreenRendererTest, SpriteRectIsMeasuredFromTheTexturesBottomLeft) {
  // The bottom half of the quarters picture, the right half of that: green.
  const Sprite sprite = Sprite::Create(Quarters(), {10, 0, 10, 10}, {0.5f, 0.5f}, 1);
  // The pivot is relative to the rect, not to the whole texture, so the 10x10 piece is centred on
  // the origin and ends at y = 5. That is why y = 7 is already background.
  list.AddSprite(sprite, {});
  Draw();
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(-4, 4), kGreen);
  EXPECT_EQ(At(0, 7), kGrey);
}

TEST_F(OffscreenRendererTest, DrawOrderFollowsLayersThenOrderThenSubmission) {
  // The order of this list is the drawing order, from the bottom up: Default lies over Ground and
  // under Buildings.
  SortingLayer::SetLayers({"Ground", "Default", "Buildings"});
  struct Case {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    Color32 visible;  // first is red, second green
  };
  // The layer is compared first, then the order within it, and submission decides only between
  // equal keys. So Buildings at -100 still covers Default at 100.
  const Case cases[] = {
      {"same key: later submission on top", "Default", 0, "Default", 0, kGreen},
      {"higher order on top", "Default", 5, "Default", 1, kRed},
      {"later layer beats order", "Buildings", -100, "Default", 100, kRed},
      {"earlier layer stays below", "Ground", 50, "Default", 0, kGreen},
      {"unknown layer draws on Default", "Nowhere", 1, "Default", 0, kRed},
  };
  const Sprite red = Sprite::Create(Solid(kRed), {0.5f, 0.5f}, 1);
  const Sprite green = Sprite::Create(Solid(kGreen), {0.5f, 0.5f}, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.Clear();
    SpriteDraw first;
    // An unknown name gets the value of Default but keeps its order, so in the last case 1 beats 0
    // and red stays on top.
    first.key = {SortingLayer::GetLayerValueFromName(c.firstLayer), c.firstOrder};
    SpriteDraw second;
    second.key = {SortingLayer::GetLayerValueFromName(c.secondLayer), c.secondOrder};
    // Red is submitted first in each case, so red on top can come only from its key.
    list.AddSprite(red, first);
    list.AddSprite(green, second);
    Draw();
    EXPECT_EQ(At(0, 0), c.visible);
  }
}

TEST(SortingLayerTest, IdsStayWhileLayersAreDeclaredInAnotherOrder) {
  SortingLayer::SetLayers({"Ground", "Default", "Buildings"});
  // The ids are kept from the first declaration to compare them after the layers have changed
  // places.
  const int ground = SortingLayer::NameToID("Ground");
  const int buildings = SortingLayer::NameToID("Buildings");
  SortingLayer::SetLayers({"Buildings", "Ground", "Sky"});
  EXPECT_EQ(SortingLayer::NameToID("Ground"), ground);
  EXPECT_EQ(SortingLayer::NameToID("Buildings"), buildings);
  // Default keeps id 0 although the latest list leaves it out.
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  EXPECT_EQ(SortingLayer::IDToName(buildings), "Buildings");
  // A name that was not declared gives -1, which cannot be mistaken for the id 0 of Default.
  EXPECT_EQ(SortingLayer::NameToID("Nowhere"), -1);
  SortingLayer::SetLayers({"Default"});
  EXPECT_EQ(SortingLayer::IDToName(ground), "");  // no longer declared
}

TEST_F(OffscreenRendererTest, MovingTheViewMovesTheWorldTheOtherWay) {
  const Sprite sprite = Sprite::Create(Solid(kRed), {0.5f, 0.5f}, 1);
  list.AddSprite(sprite, {});
  // Moving the view by (40, -20) puts the origin at (100 - 40, 50 + 20) = (60, 70).
  view.position = {40, -20};
  Draw();
  // The sprite at the world origin now sits 40 px left of and 20 px above the screen centre.
  EXPECT_EQ(renderer->ReadPixel(60, 70), kRed);
  EXPECT_EQ(renderer->ReadPixel(100, 50), kGrey);
  // Both conversions have to agree with the pixel drawn above, not just with each other.
  EXPECT_EQ(view.WorldToScreenPoint({0, 0}, renderer->size()), (Vector2{60, 70}));
  EXPECT_EQ(view.ScreenToWorldPoint({60, 70}, renderer->size()), (Vector2{0, 0}));

  // Halving the orthographic size doubles the sprite on screen.
  view.position = {};
  // 100 pixels now show 50 units, two pixels per unit. The 8-unit sprite reaches 8 pixels from the
  // centre, so 7 is inside and 9 outside.
  view.orthographicSize = 25;
  Draw();
  EXPECT_EQ(renderer->ReadPixel(100 + 7, 50 + 7), kRed);
  EXPECT_EQ(renderer->ReadPixel(100 + 9, 50), kGrey);
}

TEST(OrthographicViewTest, ScreenAndWorldPointsRoundTripInsideAViewport) {
  OrthographicView view;
  view.position = {3, -2};
  view.orthographicSize = 4;
  view.viewport = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter of a 400x200 screen
  const Vector2 screen{400, 200};
  // The viewport is 200x100 pixels starting at (200, 0). The view is 8 units high, so a unit takes
  // 100 / 8 = 12.5 pixels and the view's centre falls on (300, 50).
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(screen), 100.0f / 8);
  EXPECT_EQ(view.WorldToScreenPoint({3, -2}, screen), (Vector2{300, 50}));
  // (100, -3) lies far outside the visible area; the conversion must not clamp it.
  for (Vector2 world : {Vector2{0, 0}, Vector2{-7.5f, 12.25f}, Vector2{100, -3}}) {
    const Vector2 back = view.ScreenToWorldPoint(view.WorldToScreenPoint(world, screen), screen);
    EXPECT_NEAR(back.x, world.x, 1e-4);
    EXPECT_NEAR(back.y, world.y, 1e-4);
  }
}

TEST_F(OffscreenRendererTest, ViewportLimitsDrawingAndClearing) {
  // 8 pixels at 0.01 pixels per unit make 800 units, enough to cover the full screen if the
  // viewport did not hold it back.
  const Sprite big = Sprite::Create(Solid(kRed), {0.5f, 0.5f}, 0.01f);  // far larger than the screen
  list.AddSprite(big, {});
  renderer->BeginFrame();
  view.viewport = {0, 0, 0.5f, 1};
  // No clear colour is passed, so the half outside the viewport keeps the black it has after
  // BeginFrame().
  renderer->Render(list, view, std::nullopt);
  EXPECT_EQ(renderer->ReadPixel(20, 50), kRed);
  EXPECT_EQ(renderer->ReadPixel(180, 50), kBlack);
}

TEST_F(OffscreenRendererTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // 30x30: a 10 px red frame round a green centre.
  std::vector<Color32> pixels;
  for (int y = 0; y < 30; ++y) {
    // A pixel belongs to the frame if it is within 10 of any side; what is left is the 10x10
    // centre.
    for (int x = 0; x < 30; ++x) pixels.push_back(x < 10 || x >= 20 || y < 10 || y >= 20 ? kRed : kGreen);
  }
  const Sprite sprite =
      Sprite::Create(renderer->CreateTexture(30, 30, pixels), {0, 0, 30, 30}, {0.5f, 0.5f}, 1, {10, 10, 10, 10});
  SpriteDraw draw;
  draw.drawMode = SpriteDrawMode::Sliced;
  // The borders keep their 10 units and only the centre grows, to 100 by 40. Plain stretching
  // would make the side borders 40 wide and the top one 20 high, so (-45, 0) and (0, 15) would be
  // red.
  draw.size = {120, 60};  // x in [-60, 60], y in [-30, 30]
  list.AddSprite(sprite, draw);
  Draw();
  EXPECT_EQ(At(-55, 0), kRed);     // left edge, 10 units wide
  EXPECT_EQ(At(-45, 0), kGreen);   // already the centre
  EXPECT_EQ(At(0, 25), kRed);      // top edge
  EXPECT_EQ(At(0, 15), kGreen);
  EXPECT_EQ(At(55, -25), kRed);    // corner
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(-65, 0), kGrey);
}

TEST_F(OffscreenRendererTest, MeshDrawsVertexColoursAndTexturesWithBottomLeftUVs) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-40, -20, 0}, {0, -20, 0}, {0, 20, 0}, {-40, 20, 0}});
  // The first two vertices are the bottom ones, so the colour runs from red at the bottom to blue
  // at the top.
  mesh->SetColors({Color::Red(), Color::Red(), Color::Blue(), Color::Blue()});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  // Without a texture the vertex colours alone make the picture.
  list.AddMesh(mesh, nullptr, Affine2D{}, Color::White(), {});

  auto textured = std::make_shared<Mesh>();
  textured->SetVertices({{10, -20, 0}, {50, -20, 0}, {50, 20, 0}, {10, 20, 0}});
  textured->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  textured->SetTriangles({0, 1, 2, 0, 2, 3});
  list.AddMesh(textured, Quarters(), Affine2D{}, Color::White(), {});
  Draw();

  // At y = -18 the blend is 2 of 40 units, or 5 percent, towards blue. That is nearly pure red but
  // not exactly, hence limits instead of equality.
  const Color32 low = At(-20, -18);
  const Color32 high = At(-20, 18);
  EXPECT_GT(low.r, 200);
  EXPECT_LT(low.b, 50);
  EXPECT_GT(high.b, 200);
  EXPECT_LT(high.r, 50);
  EXPECT_EQ(At(-45, 0), kGrey);

  // The picture covers x 10 to 50 and y -20 to 20, so its quarters meet at (30, 0). Red at the
  // bottom left shows that v = 0 is the bottom row.
  EXPECT_EQ(At(15, -15), kRed);
  EXPECT_EQ(At(45, -15), kGreen);
  EXPECT_EQ(At(15, 15), kBlue);
  EXPECT_EQ(At(45, 15), kWhite);
}

// Texture coordinates past a clamped picture's edge show its border pixels, on meshes and on the
// interface's geometry alike; the picture itself is drawn as it is.
TEST_F(OffscreenRendererTest, AClampedTextureShowsItsBorderPixelsPastItsEdges) {
  auto texture = Quarters();
  // Point filtering keeps neighbouring quarters from blending, so exact colours can be expected.
  texture->SetFilterMode(FilterMode::Point);
  texture->SetWrapMode(TextureWrapMode::Clamp);
  // u and v run from -1 to 2 across 60 world units: a third before the picture, a third on it, a third past it.
  DrawTexturedRectangle(texture, {-90, -30}, {-30, 30}, {-1, -1}, {2, 2});
  // One texture length is 20 world units here. At (-65, -25), u = -1 + 25 / 20 = 0.25, in the left
  // half, and v = -1 + 5 / 20 = -0.75, which is held at the bottom edge: red.
  ExpectColours({
      {-85, -25, kRed},  {-65, -25, kRed},   {-35, -25, kGreen},  // below the picture: its bottom row
      {-85, -5, kRed},   {-55, -5, kGreen},  {-45, 5, kWhite},    // beside it and on it
      {-35, 25, kWhite}, {-85, 25, kBlue},   {-65, 25, kBlue},    // above it: its top row
  });
}

// A textured mesh reaching far past the screen on every side, as the island's grid overlay does
// when the camera is close: the software renderer read such triangles' texture from outside the
// picture, so the part on the screen must still show the picture where it lies.
TEST_F(OffscreenRendererTest, ATexturedMeshFarLargerThanTheScreenShowsItsPictureWhereItLies) {
  // The 200-pixel picture is spread over 4000 by 2000 units, so each of its pixels covers 20 by 10
  // units on the screen.
  auto texture = Quarters(100);
  texture->SetFilterMode(FilterMode::Point);
  // Twenty screens wide; the quarters meet 20 units left of and 10 below the screen's centre.
  DrawTexturedRectangle(texture, {-2020, -1010}, {1980, 990}, {0, 0}, {1, 1});
  // The points lie on both sides of the meeting point, near it and near the screen's corners. A
  // picture shifted by a few of its pixels would change the colour of the nearer ones.
  ExpectColours({
      {-95, -45, kRed}, {-50, -35, kRed}, {10, -35, kGreen}, {95, -45, kGreen},
      {-95, 45, kBlue}, {-50, 25, kBlue}, {10, 25, kWhite},  {95, 45, kWhite},
  });
}

TEST_F(OffscreenRendererTest, MeshWithABadIndexIsLoggedAndNotDrawn) {
  // The log starts before the mesh is added, so an error is counted whether adding or drawing
  // reports it.
  ErrorLog log;
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-40, -20, 0}, {0, -20, 0}, {0, 20, 0}});
  // Index 7 points past the three vertices.
  mesh->SetTriangles({0, 1, 7});
  list.AddMesh(mesh, nullptr, Affine2D{}, Color::White(), {});
  Draw();
  // The list itself turns the mesh away, so the renderer has nothing to draw and one error is
  // logged in all.
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(log.errors.size(), 1u);
  // This point lies inside the triangle that the three vertices span.
  EXPECT_EQ(At(-10, -10), kGrey);
}

TEST_F(OffscreenRendererTest, TextIsDrawnInItsColourWithTheShippedFont) {
  // ISLE_DATA_DIR is a string literal set by the build and joined to the path at compile time.
  auto font = Font::Load(ISLE_DATA_DIR "/fonts/DejaVuSans.ttf", 32);
  ASSERT_TRUE(font->isValid());
  auto texture = renderer->CreateTextTexture(*font, "HHHH");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->isPlaceholder());
  const Vector2 measured = font->MeasureText("HHHH");
  EXPECT_EQ(texture->width(), static_cast<int>(measured.x));

  SpriteDraw draw;
  // The text gets its colour from the sprite's tint, like any other texture.
  draw.color = {0, 0, 1, 1};
  list.AddSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1), draw);
  Draw();
  // Some of the text's pixels are blue, none of them red or green, and the sides stay grey.
  int blue = 0;
  // Walks the row through the middle of the text, from its left edge to its right.
  for (int x = 100 - texture->width() / 2; x < 100 + texture->width() / 2; ++x) {
    const Color32 p = renderer->ReadPixel(x, 50);
    if (p.b > 200 && p.r < 60) ++blue;
    // Blue blended over grey lowers red and green alike, so they stay equal even on the soft edges
    // of the letters.
    EXPECT_EQ(p.r, p.g);
  }
  EXPECT_GT(blue, 8);
  // Four pixels past either end of the text the background must be untouched.
  EXPECT_EQ(renderer->ReadPixel(100 - texture->width() / 2 - 4, 50), kGrey);
  EXPECT_EQ(renderer->ReadPixel(100 + texture->width() / 2 + 4, 50), kGrey);
}

TEST_F(OffscreenRendererTest, BrokenAssetsAreLoggedAndDrawnMagenta) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "broken_assets";
  std::filesystem::create_directories(folder);
  const std::string corrupt = (folder / "corrupt.png").string();
  {
    // The braces close the stream, so the whole file is on disk before a case loads it.
    std::ofstream out(corrupt, std::ios::binary);
    // The file starts with a proper PNG signature, so it passes for a PNG and fails when the rest
    // is decoded.
    out << "\x89PNG\r\n\x1a\nthis is not the rest of a picture";
  }
  const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};

  struct Case {
    const char* name;
    std::function<std::shared_ptr<Texture>()> load;
  };
  // The loads are wrapped in functions so that they run inside the loop, while an ErrorLog is
  // listening.
  const Case cases[] = {
      {"missing file", [&] { return renderer->LoadTexture((folder / "nothing.png").string()); }},
      {"corrupt png", [&] { return renderer->LoadTexture(corrupt); }},
      {"junk bytes", [&] { return renderer->LoadTextureFromBytes(junk, "junk"); }},
      {"wrong pixel count", [&] { return renderer->CreateTexture(4, 4, std::vector<Color32>(3)); }},
      {"missing font", [&] { return renderer->CreateTextTexture(*Font::Load((folder / "no.ttf").string(), 20), "Hi"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorLog log;
    std::shared_ptr<Texture> texture = c.load();
    // A failed load still returns a texture, so callers can go on drawing without a null check.
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    // One broken asset gives exactly one message. That holds for the font too, which is first
    // loaded and then used for text.
    EXPECT_EQ(log.errors.size(), 1u);
    list.Clear();
    // The rect asks for 40x30 at one pixel per unit, so x runs from -20 to 20 and y from -15 to
    // 15.
    list.AddSprite(Sprite::Create(texture, {0, 0, 40, 30}, {0.5f, 0.5f}, 1), {});
    Draw();
    EXPECT_EQ(At(0, 0), kMagenta);
    EXPECT_EQ(At(18, 13), kMagenta);  // the placeholder fills the size the sprite asked for
    EXPECT_EQ(At(22, 0), kGrey);
  }
}

TEST_F(OffscreenRendererTest, LoadsPngAndJpegPictures) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pictures";
  std::filesystem::create_directories(folder);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  // The pictures are written with SDL_image first, so the test needs no files of its own; both
  // calls return 0 on success.
  ASSERT_EQ(IMG_SavePNG(surface, (folder / "blue.png").string().c_str()), 0);
  ASSERT_EQ(IMG_SaveJPG(surface, (folder / "blue.jpg").string().c_str(), 95), 0);
  // The surface belongs to the test and is not needed once both files are written.
  SDL_FreeSurface(surface);

  for (const char* file : {"blue.png", "blue.jpg"}) {
    SCOPED_TRACE(file);
    auto texture = renderer->LoadTexture((folder / file).string());
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    list.Clear();
    list.AddSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1), {});
    Draw();
    const Color32 p = At(0, 0);
    // JPEG is lossy, so the blue is checked with a margin that both formats can meet.
    EXPECT_LT(p.r, 10);
    EXPECT_GT(p.b, 245);
  }
}

TEST_F(OffscreenRendererTest, ACameraDrawsIntoARenderTextureThatASpriteThenShows) {
  auto target = renderer->CreateRenderTexture(20, 20, "minimap");
  ASSERT_TRUE(target->isRenderTarget());
  DrawList scene;
  scene.AddSprite(Sprite::Create(Quarters(), {0.5f, 0.5f}, 1), {});
  OrthographicView targetView;
  // Half the height is 10, so 20 units fill the 20 pixels of the target and each picture pixel
  // lands on one target pixel.
  targetView.orthographicSize = 10;  // the target sees exactly the 20x20 picture
  renderer->BeginFrame();
  // The target has to be filled before the list that shows it is drawn; both passes share one
  // BeginFrame().
  renderer->Render(scene, targetView, Color::Clear(), target.get());
  // Pixels of a target are counted from its bottom left too, so (5, 5) is in the red quarter.
  EXPECT_EQ(renderer->ReadPixel(5, 5, target.get()), kRed);
  EXPECT_EQ(renderer->ReadPixel(15, 15, target.get()), kWhite);

  list.AddSprite(Sprite::Create(target, {0.5f, 0.5f}, 1), {});
  renderer->Render(list, view, Color::FromColor32(kGrey));
  // All four quarters are checked because a target shown upside down or mirrored would still have
  // the right colours somewhere.
  EXPECT_EQ(At(-5, -5), kRed);
  EXPECT_EQ(At(5, -5), kGreen);
  EXPECT_EQ(At(-5, 5), kBlue);
  EXPECT_EQ(At(5, 5), kWhite);
}

TEST_F(OffscreenRendererTest, ScreenshotWritesThePictureAsPng) {
  list.AddSprite(Sprite::Create(Quarters(), {0.5f, 0.5f}, 1), {});
  Draw();
  const std::string path = (std::filesystem::path(testing::TempDir()) / "shot.png").string();
  ASSERT_TRUE(renderer->Screenshot(path));
  // No temporary file may be left beside the finished picture.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // The loaded picture may have another pixel layout; after the conversion its bytes can be read
  // as Color32.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 200);
  EXPECT_EQ(rgba->h, 100);
  auto pixel = [&](int x, int yFromTop) {
    // SDL stores rows from the top down, and pitch is the length of a row in bytes, so it is
    // divided by the 4 bytes of a pixel.
    return static_cast<const Color32*>(rgba->pixels)[yFromTop * rgba->pitch / 4 + x];
  };
  // Row 55 from the top is below the middle at 50, so this is the world's (-5, -5) side of the
  // picture.
  EXPECT_EQ(pixel(95, 55), kRed);    // bottom-left quarter
  EXPECT_EQ(pixel(105, 45), kWhite);  // top-right quarter
  EXPECT_EQ(pixel(5, 5), kGrey);
  SDL_FreeSurface(rgba);

  ErrorLog log;
  // The folders do not exist and are not created: the call returns false and logs one error.
  EXPECT_FALSE(renderer->Screenshot((std::filesystem::path(testing::TempDir()) / "no/such/dir/shot.png").string()));
  EXPECT_EQ(log.errors.size(), 1u);
}

// On the dummy video driver the window gets SDL's software renderer for its framebuffer.
TEST(WindowRendererTest, AWindowDrawsTheSamePixelsAsTheOffscreenSurface) {
  auto window = WindowRenderer::Create({160, 90, "test", false});
  ASSERT_NE(window, nullptr);
  auto offscreen = OffscreenRenderer::Create(160, 90);
  ASSERT_NE(offscreen, nullptr);
  std::vector<std::vector<Color32>> pictures;
  // The scene is built again for each renderer, because a texture belongs to the renderer that
  // made it.
  for (Renderer* renderer : {static_cast<Renderer*>(window.get()), static_cast<Renderer*>(offscreen.get())}) {
    std::vector<Color32> pixels;
    for (int i = 0; i < 64; ++i) pixels.push_back({static_cast<std::uint8_t>(i * 4), 90, static_cast<std::uint8_t>(255 - i * 4), 255});
    DrawList list;
    SpriteDraw draw;
    // Rotation, uneven scale, a tint and partial alpha are combined so that any difference in
    // sampling or blending reaches the pixels.
    draw.world = Affine2D::FromTRS({1, -1}, 30, {1.5f, 1});
    draw.color = {1, 0.8f, 0.8f, 0.9f};
    list.AddSprite(Sprite::Create(renderer->CreateTexture(8, 8, pixels), {0.5f, 0.5f}, 4), draw);
    OrthographicView view;
    renderer->BeginFrame();
    renderer->Render(list, view, Color{0.1f, 0.2f, 0.3f, 1});
    // The pixels are read before Present(), since SDL does not promise the back buffer's contents
    // afterwards.
    pictures.push_back(renderer->ReadPixels());
    renderer->Present();
  }
  ASSERT_EQ(pictures[0].size(), 160u * 90u);
  // Compared as a plain bool, so a failure does not print two lists of 14400 pixels.
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(TextureLifetimeTest, TexturesOutlivingTheirRendererAreHarmless) {
  // Declared outside the block so that it is still held after the renderer is gone.
  std::shared_ptr<Texture> texture;
  {
    auto renderer = OffscreenRenderer::Create(8, 8);
    ASSERT_NE(renderer, nullptr);
    texture = renderer->CreateTexture(1, 1, std::vector<Color32>{kRed});
    EXPECT_NE(texture->native(), nullptr);
  }
  // The texture object stays valid but has lost its native handle, and changing its pixels reports
  // failure instead of touching the dead renderer.
  EXPECT_EQ(texture->native(), nullptr);
  EXPECT_FALSE(texture->SetPixels(std::vector<Color32>{kGreen}));
}

TEST(OffscreenRendererCreateTest, RefusesImpossibleSizes) {
  // A zero width, a negative height and a width one past the limit each give a null pointer, which
  // is why callers check the result.
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{OffscreenRenderer::kMaxSize + 1, 10}}) {
    EXPECT_EQ(OffscreenRenderer::Create(w, h), nullptr);
  }
}

}  // namespace
}  // namespace engine
