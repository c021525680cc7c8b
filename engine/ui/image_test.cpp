// Images drawn offscreen on a 200x100 overlay canvas (one canvas unit per pixel). Points are
// sampled well inside each part so that filtering at edges does not matter.
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/testing/offscreen_fixture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"

namespace engine {
namespace {

// Adds a canvas to the offscreen fixture. Place hangs images under that canvas, so SetUp has to
// create it before a test places anything.
class ImageTest : public testing::OffscreenFixture {
 protected:
  void SetUp() override {
    OffscreenFixture::SetUp();
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  // The area is given in canvas units, which are pixels here, so ReadPixel coordinates compare
  // directly with it: {50, 20, 100, 60} covers x 50 to 150 and y 20 to 80.
  Image* Place(Rect area) {
    return testing::PlaceRect("Image", canvas->transform(), area)->gameObject()->AddComponent<Image>();
  }

  // 30x30 pixels: 10-pixel corners red, edges green, centre blue; border 10 on every side.
  Sprite NineSlice() {
    std::vector<Color32> pixels;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        // Both flags hold in a corner, one of them along an edge, none in the centre: (5, 15) has
        // only edgeX set and is green.
        const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        pixels.push_back(edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue));
      }
    }
    auto texture = renderer->CreateTexture(30, 30, pixels);
    // Point filtering keeps texel colours unmixed when stretched, which the exact colour
    // comparisons rely on.
    texture->SetFilterMode(FilterMode::Point);
    return Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  }

  Canvas* canvas = nullptr;
};

TEST_F(ImageTest, SlicedKeepsCornersAndStretchesEdgesAndCentre) {
  Image* image = Place({50, 20, 100, 60});
  image->SetSprite(NineSlice());
  image->SetType(Image::Type::Sliced);
  loop.Step(kFrame);
  struct Sample {
    int x, y;
    Color32 color;
  };
  // The point (65, 35) tells slicing from plain stretching: it lies 15 units in from both sides,
  // past the 10-unit corner and so blue, while a stretched corner would be about 33x20 units and
  // still red there. The grey points lie just outside the rectangle, where the background shows.
  for (const Sample& s : {Sample{55, 25, kRed}, Sample{145, 75, kRed}, Sample{55, 75, kRed}, Sample{145, 25, kRed},
                          Sample{100, 25, kGreen}, Sample{100, 75, kGreen}, Sample{55, 50, kGreen},
                          Sample{145, 50, kGreen}, Sample{100, 50, kBlue}, Sample{65, 35, kBlue},
                          Sample{45, 50, kGrey}, Sample{100, 85, kGrey}}) {
    EXPECT_EQ(renderer->ReadPixel(s.x, s.y), s.color) << "at " << s.x << ", " << s.y;
  }
  // Without the centre the background shows through the middle, while the corners are still drawn.
  image->SetFillCenter(false);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(100, 50), kGrey);
  EXPECT_EQ(renderer->ReadPixel(55, 25), kRed);
}

TEST_F(ImageTest, SimpleStretchesAndPreserveAspectFitsInsideThePivot) {
  Image* image = Place({0, 0, 200, 100});
  image->SetSprite(NineSlice());
  image->SetPreserveAspect(true);
  loop.Step(kFrame);
  // A square sprite in a 200x100 box: 100x100, placed by the pivot at the left.
  EXPECT_EQ(renderer->ReadPixel(5, 5), kRed);
  EXPECT_EQ(renderer->ReadPixel(50, 50), kBlue);
  // Stretched over the full 200 units, x = 150 would fall in the sprite's right edge and read
  // green; grey shows that the image stops at 100.
  EXPECT_EQ(renderer->ReadPixel(150, 50), kGrey);
}

TEST_F(ImageTest, TiledRepeatsTheCentre) {
  // The left half is red and the right half blue, so a repeat shows as alternating 10-pixel bands.
  std::vector<Color32> pixels(20 * 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) pixels[static_cast<size_t>(y) * 20 + x] = x < 10 ? kRed : kBlue;
  }
  auto texture = renderer->CreateTexture(20, 20, pixels);
  texture->SetFilterMode(FilterMode::Point);
  Image* image = Place({0, 0, 100, 20});
  image->SetSprite(Sprite::Create(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 100));
  image->SetType(Image::Type::Tiled);
  loop.Step(kFrame);
  // Tile 3 starts at x = 60 and is sampled at 65 (red) and 75 (blue), the middles of its two
  // bands.
  for (int tile = 0; tile < 5; ++tile) {
    EXPECT_EQ(renderer->ReadPixel(tile * 20 + 5, 10), kRed) << tile;
    EXPECT_EQ(renderer->ReadPixel(tile * 20 + 15, 10), kBlue) << tile;
  }
  // A 100-unit width holds five 20-unit repeats, each a quad of four vertices of its own.
  EXPECT_EQ(image->mesh().vertices().size(), 5u * 4u);
}

// One fill setting with points that must be painted and points that must stay background. The name
// becomes the test's suffix, so it must be unique and made of letters and digits.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  // Read according to the method: 2 is Top for Radial360 but TopRight for Radial90.
  int origin;
  bool clockwise;
  float amount;
  std::vector<Vector2> filled;  // points in the 100x100 image, from its lower-left corner
  std::vector<Vector2> empty;
};

class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

// No sprite is set, so the image is a plain white box and a point's colour depends on the fill
// alone.
TEST_P(ImageFillTest, FilledPartIsWhereTheFillSays) {
  const FillCase& c = GetParam();
  Image* image = Place({50, 0, 100, 100});
  image->SetType(Image::Type::Filled);
  // The method goes before the origin because the range the origin is clamped to depends on it.
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillClockwise(c.clockwise);
  image->SetFillAmount(c.amount);
  loop.Step(kFrame);
  for (Vector2 p : c.filled) {
    EXPECT_EQ(renderer->ReadPixel(50 + static_cast<int>(p.x), static_cast<int>(p.y)), kWhite) << p.x << ", " << p.y;
  }
  for (Vector2 p : c.empty) {
    EXPECT_EQ(renderer->ReadPixel(50 + static_cast<int>(p.x), static_cast<int>(p.y)), kGrey) << p.x << ", " << p.y;
  }
}

using M = Image::FillMethod;
// Radial fills sweep from the origin: a clockwise quarter from the top covers the upper right, so
// (75, 75) is white and (25, 75) grey. Three quarters counter-clockwise from the bottom leave just
// the lower left empty. For Radial90 at the lower left, a clockwise half starts at the left side
// and stops at the diagonal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalLeftHalf", M::Horizontal, 0, true, 0.5f, {{10, 50}, {45, 90}}, {{55, 50}, {90, 10}}},
        FillCase{"HorizontalRightQuarter", M::Horizontal, 1, true, 0.25f, {{90, 50}}, {{70, 50}, {10, 50}}},
        FillCase{"VerticalTopHalf", M::Vertical, 1, true, 0.5f, {{50, 90}}, {{50, 40}}},
        FillCase{"Radial360TopClockwiseQuarter", M::Radial360, 2, true, 0.25f, {{75, 75}, {55, 95}},
                 {{25, 75}, {75, 25}, {25, 25}}},
        FillCase{"Radial360BottomClockwiseHalf", M::Radial360, 0, true, 0.5f, {{25, 75}, {25, 25}},
                 {{75, 75}, {75, 25}}},
        FillCase{"Radial360BottomCounterClockwiseThreeQuarters", M::Radial360, 0, false, 0.75f,
                 {{75, 25}, {75, 75}, {25, 75}}, {{25, 25}}},
        FillCase{"Radial90BottomLeftClockwiseHalf", M::Radial90, 0, true, 0.5f, {{20, 80}, {5, 40}},
                 {{80, 20}, {40, 5}}},
        FillCase{"Radial180BottomClockwiseHalf", M::Radial180, 0, true, 0.5f, {{20, 20}, {20, 80}},
                 {{80, 20}, {80, 80}}},
        FillCase{"Radial360Empty", M::Radial360, 0, true, 0, {}, {{50, 50}, {10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
