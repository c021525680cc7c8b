// The game's canvas scaler: screen-size scaling, the gentle shrink of physically large screens, and
// which canvases it leaves alone.
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace isle {
namespace {

// The screen's size and density are static state, so each test sets what it needs before it calls
// Handle itself. No frames are run: the tests read the factor from the canvas right after the
// call.
class LumoCanvasScalerTest : public ::testing::Test {
 protected:
  // Zeros are the "no screen" state that the last test starts from; without this reset a following
  // test would begin with the size and density left by the previous one.
  ~LumoCanvasScalerTest() override { engine::Screen::Set(0, 0, 0); }

  // The canvas is added before the scaler and no SetCanvas call is made, so the scaler has to find
  // the canvas on its own object. A second call points the canvas member at the newer canvas.
  LumoCanvasScaler* Scaler(LumoCanvasScaler::ScaleMode mode) {
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    canvas = object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<LumoCanvasScaler>();
    scaler->SetUIScaleMode(mode);
    return scaler;
  }

  engine::Loop loop;
  engine::Canvas* canvas = nullptr;
};

TEST_F(LumoCanvasScalerTest, ScreenSizeScalingIsOneAtTheReferenceAndDoublesAtTwiceIt) {
  LumoCanvasScaler* scaler = Scaler(LumoCanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Width and height grow by the same ratio here, 1 and then 2, so a blend with any weight gives
  // that ratio. The match would show only on a screen of another shape.
  for (float match : {0.0f, 0.5f, 1.0f}) {
    scaler->SetMatchWidthOrHeight(match);
    engine::Screen::Set(1280, 720, 96);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1) << match;
    engine::Screen::Set(2560, 1440, 96);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2) << match;
  }
}

TEST_F(LumoCanvasScalerTest, AScreenSixPointSixNineInchesHighIsScaledTenPerCentBelowScreenSize) {
  LumoCanvasScaler* scaler = Scaler(LumoCanvasScaler::ScaleMode::ScaleWithDPIScreenSize);
  // 2,676 pixels at 400 dots per inch: 6.69 inches high.
  engine::Screen::Set(4757, 2676, 400);
  // The excess over the 2.69 inch threshold is 6.69 - 2.69 = 4 inches, and 4 * 0.025 takes a tenth
  // off: about 3.717 from 2676 / 720 becomes 3.345.
  scaler->Handle();
  const float dpiScaled = canvas->scaleFactor();
  scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->Handle();
  EXPECT_NEAR(dpiScaled, canvas->scaleFactor() * 0.9f, 1e-4f);

  // A small screen keeps plain screen-size scaling; a tiny factor stops at the floor.
  scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ScaleWithDPIScreenSize);
  // 720 / 400 is 1.8 inches, under the threshold, so nothing is taken off in spite of the high
  // density.
  engine::Screen::Set(1280, 720, 400);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  // Both ratios are 0.2 (256 / 1280 and 144 / 720) and 1.5 inches is no large screen, so it is the
  // minimum of 0.25 that decides.
  engine::Screen::Set(256, 144, 96);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.25f);
}

TEST_F(LumoCanvasScalerTest, ConstantModesAndADensityOfNone) {
  LumoCanvasScaler* scaler = Scaler(LumoCanvasScaler::ScaleMode::ConstantPhysicalSize);
  engine::Screen::Set(1280, 720, 0);  // no density reported: 96
  scaler->SetScaleFactor(1.5f);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  // Twice the reference density of 96 doubles the set factor: 1.5 * 192 / 96 = 3.
  engine::Screen::Set(1280, 720, 192);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3);
  // The screen stays at 192 dots per inch, so a factor back at 1.5 shows that this mode ignores
  // density.
  scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetReferencePixelsPerUnit(50);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 50);
}

TEST_F(LumoCanvasScalerTest, NestedAndWorldCanvasesAreNeverTouched) {
  LumoCanvasScaler* root = Scaler(LumoCanvasScaler::ScaleMode::ConstantPixelSize);
  root->SetScaleFactor(2);
  // Being created under the first canvas is what makes this one nested; its own scaler must then
  // leave the factor alone.
  engine::GameObject* child = engine::GameObject::Create("Nested", canvas->transform());
  auto* nested = child->AddComponent<engine::Canvas>();
  auto* scaler = child->AddComponent<LumoCanvasScaler>();
  scaler->SetUIScaleMode(LumoCanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(3);
  engine::Screen::Set(1280, 720, 96);
  scaler->Handle();
  EXPECT_NE(nested->scaleFactor(), 3);

  // From here the canvas member means this second canvas, no longer the parent of the nested one.
  LumoCanvasScaler* world = Scaler(LumoCanvasScaler::ScaleMode::ConstantPixelSize);
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  // Read after the change of render mode, so that only what Handle does is compared.
  const float before = canvas->scaleFactor();
  world->SetScaleFactor(4);
  world->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), before);
}

// The game's screen canvases scale as the engine's screen-size scaler with the same layout would, so
// a screen looks the same under either, in both orientations and at any size.
TEST_F(LumoCanvasScalerTest, TheGamesScreenCanvasesScaleAsTheEnginesScreenSizeScaler) {
  engine::GameObject* gameObject = engine::GameObject::Create("Game Canvas");
  auto* gameCanvas = gameObject->AddComponent<engine::Canvas>();
  LumoCanvasScaler* game = LumoCanvasScaler::AddScreenSizeScaler(*gameObject);
  engine::GameObject* engineObject = engine::GameObject::Create("Engine Canvas");
  auto* engineCanvas = engineObject->AddComponent<engine::Canvas>();
  auto* reference = engineObject->AddComponent<engine::CanvasScaler>();
  reference->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  reference->SetReferenceResolution({1280, 720});
  reference->SetMatchWidthOrHeight(0.5f);
  struct Screen {
    int width;
    int height;
  };
  // The shapes differ on purpose: 1080x2400 has ratios 0.84375 and 3.3333, whose geometric mean is
  // about 1.677, while 720x1280 comes out at 1. At 400 dots per inch, 2400 pixels are 6 inches, so
  // the density mode would shrink and fail the comparison.
  for (const Screen screen : {Screen{.width = 1280, .height = 720}, Screen{.width = 720, .height = 1280},
                              Screen{.width = 2560, .height = 1440}, Screen{.width = 1080, .height = 2400},
                              Screen{.width = 1000, .height = 1000}}) {
    engine::Screen::Set(screen.width, screen.height, 400);
    game->Handle();
    reference->Handle();
    EXPECT_NEAR(gameCanvas->scaleFactor(), engineCanvas->scaleFactor(), 1e-5f) << screen.width << "x" << screen.height;
  }
  EXPECT_FLOAT_EQ(gameCanvas->referencePixelsPerUnit(), 1);
}

// A canvas laid out before the first frame already has its pictures' pixels per unit; its factor
// waits for a screen to measure.
TEST_F(LumoCanvasScalerTest, BeforeAScreenExistsOnlyThePixelsPerUnitAreSet) {
  engine::Screen::Set(0, 0, 0);
  LumoCanvasScaler* scaler = Scaler(LumoCanvasScaler::ScaleMode::ScaleWithDPIScreenSize);
  scaler->SetReferencePixelsPerUnit(1);
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  engine::Screen::Set(2560, 1440, 600);  // 2.4 inches high: not a large screen
  // The earlier call without a screen must not keep the factor from being worked out now.
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

}  // namespace
}  // namespace isle
