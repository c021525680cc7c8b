// Photo mode in a new game's scene, offscreen at 1280x720 and driven by scripted taps: the display's
// photo button opens the popup over a hidden display, the shutter takes a preview with its flash,
// discarding and retaking replace the preview, sharing hands the screen without the popup's
// controls to the share sheet, and closing ends photo mode once. Also where photo mode is off, and the
// world map's camera as the source on the map.
#include "src/popups/photo_mode_popup/photo_mode_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "sdk/native/native_sharing_sdk.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/photo_mode_popup/photo_mode_view.h"
#include "src/core/properties_root/properties.h"
#include "src/services/native_sharing/photo_mode_properties.h"
#include "src/services/native_sharing/views/native_sharing_view.h"

namespace isle {
namespace {

// Notes whether the popup's controls were on screen when the share sheet was asked.
class WatchingSharing : public sdk::DesktopNativeSharingPlugin {
 public:
  using DesktopNativeSharingPlugin::DesktopNativeSharingPlugin;
  void ShareScreenshotAndText(std::string_view body, const std::filesystem::path& picture) override {
    // Looked up before the call is passed on, at the moment the picture is handed over;
    // activeInHierarchy also counts a parent that is switched off.
    controlsShown = controls != nullptr && controls->activeInHierarchy();
    DesktopNativeSharingPlugin::ShareScreenshotAndText(body, picture);
  }
  // Has to be set before sharing: with null the flag turns false whatever is on screen.
  engine::GameObject* controls = nullptr;
  // Starts as true, so a test expecting false also fails when the share sheet was never asked.
  bool controlsShown = true;
};

class PhotoModeSceneTest : public testing::LandSceneFixture {
 public:
  void SetUp() override {
    engine::Random::InitState(133);
    // Installed before the game opens, because PhotoModeView creates its NativeSharing in
    // Initialize.
    sdk::NativeSharingPlugin::Set(sharing);
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    OpenNewGame();
    photoMode = testing::FindInScene<PhotoModeView>(GameScenes::Game);
    hud = testing::FindInScene<HUDView>(GameScenes::Game);
    ASSERT_NE(photoMode, nullptr);
    ASSERT_NE(hud, nullptr);
    // Keeps each change in order, so a doubled or missing event shows up in the list.
    photoMode->IsActiveChangedEvent.Add([this](bool active) { changes.push_back(active); });
  }
  void TearDown() override {
    // SetUp can stop at an assertion before there is a model, and TearDown still runs.
    if (model) model->Release();
    // The plugin is global and would otherwise carry over into the next test.
    sdk::NativeSharingPlugin::Set(nullptr);
  }

  void Shot(const std::string& name) {
    // The request only takes effect with a rendered frame, so one frame follows.
    frames->RequestScreenshot(shots / name);
    Frame();
  }
  HUDPhotoModeButton* PhotoButton() { return hud->Objects().photoModeButton; }
  PhotoModePopup* Popup() { return OpenPopup<PhotoModePopup>(); }

  engine::testing::ScreenshotFolder shots;
  engine::testing::TempFolder pictures;
  // Built from the path of pictures, which therefore has to be declared above it.
  std::shared_ptr<WatchingSharing> sharing = std::make_shared<WatchingSharing>(pictures.path());
  std::unique_ptr<engine::Renderer> renderer;
  // Refers to the renderer, so it is declared after it and destroyed before it.
  std::unique_ptr<engine::FrameRenderer> frames;
  PhotoModeView* photoMode = nullptr;
  HUDView* hud = nullptr;
  std::vector<bool> changes;
};

// Walks through one whole session: open, shoot, discard, shoot again, share, close. Each step
// builds on the state the one before it left behind.
TEST_F(PhotoModeSceneTest, TheShutterTakesAPreviewThatCanBeRetakenSharedWithoutTheControlsAndClosingEndsIt) {
  ASSERT_TRUE(photoMode->IsEnabled());
  ASSERT_NE(PhotoButton(), nullptr);
  EXPECT_TRUE(PhotoButton()->Region()->IsEnabled());
  TapUI(*PhotoButton());
  Frames(30);
  PhotoModePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(photoMode->IsActive());
  // Pressed again while active: nothing more.
  photoMode->StartScreenshotProcess();
  // A single true: the second start returned early because photo mode was already active, without
  // another request or event.
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(popup->State(), PhotoModePopup::PopupState::TakeScreenshot);
  Shot("photo_mode.png");

  TapUI(*popup->GetParts().takeScreenshotRoot->transform()->Find("Shutter")->gameObject()->GetComponent<engine::RectTransform>());
  // Enough frames for the flash to reach full white, since the state changes only after that.
  Frames(20);
  EXPECT_EQ(popup->State(), PhotoModePopup::PopupState::ShareScreenshot);
  ASSERT_NE(popup->Preview(), nullptr);
  EXPECT_EQ(popup->GetParts().screenshotImage->texture(), popup->Preview());
  EXPECT_EQ(popup->Preview()->width(), 1280);
  Shot("photo_mode_preview.png");

  // Discarding lets go of the preview; a new picture is a new texture.
  std::weak_ptr<engine::Texture> first = popup->Preview();
  TapUI(*popup->GetParts().shareScreenshotRoot->transform()->Find("Discard")->gameObject()->GetComponent<engine::RectTransform>());
  Frames(5);
  EXPECT_EQ(popup->State(), PhotoModePopup::PopupState::TakeScreenshot);
  EXPECT_EQ(popup->Preview(), nullptr);
  EXPECT_EQ(popup->GetParts().screenshotImage->texture(), nullptr);
  // An expired pointer shows that nobody holds the texture any more: not the popup, not the image
  // and not the one-frame camera that drew into it.
  EXPECT_TRUE(first.expired());
  popup->OnTakeScreenshotClicked();
  Frames(20);
  ASSERT_NE(popup->Preview(), nullptr);

  // The share button stands for all the controls here, being one of the objects switched off
  // before sharing.
  sharing->controls = popup->GetParts().shareScreenshotRoot->transform()->Find("Share")->gameObject();
  TapUI(*popup->GetParts().shareScreenshotRoot->transform()->Find("Share")->gameObject()->GetComponent<engine::RectTransform>());
  Frames(10);
  ASSERT_EQ(sharing->Shares().size(), 1u);
  EXPECT_EQ(sharing->Shares()[0].body, "Look at my island town!");
  EXPECT_FALSE(sharing->controlsShown);
  // The routine has run to its end and brought the controls back.
  EXPECT_EQ(popup->State(), PhotoModePopup::PopupState::ShareScreenshot);

  popup->ClosePopupRequest(true);
  Frames(10);
  EXPECT_FALSE(photoMode->IsActive());
  EXPECT_EQ(Popup(), nullptr);
  // One false although closing passes through StopScreenshotProcess, which itself asks the manager
  // to remove the request.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Takes away the two conditions of IsEnabled one at a time: first the switch in the properties,
// then the sharing object.
TEST_F(PhotoModeSceneTest, WithoutTheBalanceSwitchOrAShareSheetThereIsNoPhotoMode) {
  PhotoModeProperties off;
  // The view keeps only a pointer to these properties; the second Initialize replaces it before
  // the local object goes out of scope.
  photoMode->Initialize(model->GetGame()->PopupManager(), off, nullptr, nullptr);
  EXPECT_FALSE(photoMode->IsEnabled());
  photoMode->StartScreenshotProcess();
  Frames(10);
  EXPECT_FALSE(photoMode->IsActive());
  EXPECT_EQ(Popup(), nullptr);
  photoMode->Initialize(model->GetGame()->PopupManager(), model->GetGame()->Properties().PhotoModeProperties(), nullptr,
                        nullptr);
  // Must come after Initialize, which creates a new sharing object each time.
  photoMode->SetNativeSharing(nullptr);
  photoMode->StartScreenshotProcess();
  Frames(10);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PhotoModeSceneTest, OnTheWorldMapThePreviewComesFromTheMapsCamera) {
  auto* map = testing::FindInScene<WorldMapView>(GameScenes::Game);
  ASSERT_NE(map, nullptr);
  // While an island is open its own camera is the source, not the map's.
  EXPECT_NE(photoMode->PreviewCamera(), map->CameraOperatorView()->CameraToOperate());
  model->GetGame()->IslandsManager().CloseCurrentIsland();
  // Gives the change from island to map time to finish; the visibility check below depends on it.
  Frames(90);
  ASSERT_TRUE(map->IsVisible());
  EXPECT_EQ(photoMode->PreviewCamera(), map->CameraOperatorView()->CameraToOperate());
  photoMode->StartScreenshotProcess();
  Frames(20);
  ASSERT_NE(Popup(), nullptr);
  Popup()->OnTakeScreenshotClicked();
  Frames(20);
  EXPECT_NE(Popup()->Preview(), nullptr);
  Shot("photo_mode_world_map_preview.png");
}

}  // namespace
}  // namespace isle
