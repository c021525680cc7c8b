// Downloadable content on the whole road: the game's server offers the sample package and the sample
// timeline, a new town pulls the home sale, downloads its package and shows the sale's own picture
// on the shop's homes tab; the next start, with the server gone, shows it again from the disk cache.
// The same timeline's weekly challenges run in the town as the server scheduled them, and its
// winter pack sale's button on the display shows the sale's own downloaded picture.
// The shop's and the display's pictures go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "server/testing/sample_timeline_server.h"
#include "server/testing/scene_play.h"
#include "server/storage/sqlite_storage.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/economy/building_packs/building_pack_type.h"
#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/event_managers/live_ops_events_web_manager.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/liveops/events/gameplay_event_state.h"
#include "src/liveops/views/live_ops_event_image.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The home sale's downloaded tab picture, once the sale runs and its package has loaded.
const ILoadedAsset* HomeSaleContent() {
  const LiveOpsEventQuery* homes = LiveOpsEventQuery::ForBuildingSale(BuildingType::Residential);
  const ILiveOpsEvent* sale = homes != nullptr ? homes->ActiveEvent() : nullptr;
  const ILoadedAsset* content = sale != nullptr ? sale->StartAsset() : nullptr;
  return content != nullptr && content->TryGetImage("ShopTab") ? content : nullptr;
}

class DownloadedContentSceneTest : public ::testing::Test {
 protected:
  // A new town on the game's scenes, its reached levels collected, shown until its island is up.
  static std::shared_ptr<Model> OpenNewTown(testing::FakeTrustedClock& clock) {
    GameScenes::Register();
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    return testing::LoadNewGameScene(clock, [](Game& game) { testing::CollectReachedLevels(game); });
  }

  // A new town drawn offscreen at the layout's size.
  struct DrawnTown {
    testing::FakeTrustedClock clock;
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    engine::FrameRenderer frames{clock.loop, *renderer};
    std::shared_ptr<Model> model = OpenNewTown(clock);
  };

  // The town's first visit plays its introduction and brings its popups; after it, the town shows.
  static void CloseOpeningPopups(testing::FakeTrustedClock& clock, Game& game) {
    PlayUntil(clock, [] { return false; }, 300);
    for (int i = 0; i < 20 && game.PopupManager().IsShowingPopup(); ++i) {
      game.PopupManager().CloseAllPopups(true);
      PlayUntil(clock, [] { return false; }, 30);
    }
  }

  // Its downloads take longer than a sign-in.
  template <class Done>
  static bool PlayUntil(testing::FakeTrustedClock& clock, Done done, int frames = 900) {
    return server::PlayUntil(clock, done, frames);
  }

  GameSortingLayers layers;
  engine::testing::ScreenshotFolder shots;
  SampleTimelineServer server;
};

TEST_F(DownloadedContentSceneTest, TheHomeSalesTabShowsTheServersPictureAndAgainOfflineFromTheCache) {
  testing::RecordedServices services;
  {
    testing::FakeTrustedClock clock;
    engine::ScriptedInputSource script;
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    engine::FrameRenderer frames(clock.loop, *renderer);
    std::shared_ptr<Model> model = OpenNewTown(clock);
    Game* game = model->GetGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(PlayUntil(clock, [] { return HomeSaleContent() != nullptr; })) << "the sale's package arrives";
    EXPECT_TRUE(fs::exists(RequestableAssetsSettings::StorageFolder() / "SampleSale" / "en" / "shop_tab.png"));
    // The winter pack sale asks for its artwork as it starts.
    EXPECT_TRUE(PlayUntil(clock, [] {
      return fs::exists(RequestableAssetsSettings::StorageFolder() / "WinterPackSale" / "en" / "pack.png");
    })) << "the pack sale's package arrives";

    // The town's first visit plays its introduction under cinematic bars first.
    CloseOpeningPopups(clock, *game);
    game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Residential));
    PlayUntil(clock, [] { return false; }, 45);
    auto* shop = testing::FindInScene<ShopPopup>(GameScenes::Game);
    ASSERT_NE(shop, nullptr);
    const ShopPopupTabView::Decorations& homes =
        shop->TabController()->GetTab(ShopMenuTabs::Residential)->GetDecorations();
    EXPECT_TRUE(homes.eventImageRoot->activeInHierarchy());
    EXPECT_FALSE(homes.defaultImageRoot->activeSelf()) << "the picture takes the tab name's place";
    ASSERT_TRUE(homes.eventImage->sprite());
    EXPECT_NE(homes.eventImage->sprite().texture()->name().find("SampleSale"), std::string::npos);
    ASSERT_TRUE(renderer->Screenshot(shots / "shop-home-sale-downloaded.png"));
    model->GetStorageController().Save();
    model->Release();
    engine::Input::SetSource(nullptr);
  }

  // The next start cannot reach the server: the sale comes from the save, its picture from the disk.
  server.Stop();
  testing::FakeTrustedClock clock;
  auto renderer = engine::OffscreenRenderer::Create(64, 64);
  engine::FrameRenderer frames(clock.loop, *renderer);
  clock.Start();
  auto model = std::make_shared<Model>(clock.clock());
  model->StartGame();
  ASSERT_TRUE(PlayUntil(clock, [] { return HomeSaleContent() != nullptr; }, 60));
  model->Release();
}

// The server's week of challenges reaches a new town: the event runs for the week the timeline gives it,
// with its challenges dealt, and stays the same event across a restart.
TEST_F(DownloadedContentSceneTest, TheServersWeekOfChallengesRunsInANewTown) {
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  std::shared_ptr<Model> model = OpenNewTown(clock);
  Game* game = model->GetGame();
  ASSERT_NE(game, nullptr);
  const auto running = [&] {
    const WeeklyChallengesEvent* week = model->GetGame()->WeeklyChallengesEventManager().CurrentEvent();
    return week != nullptr && week->CurrentState() == GameplayEventState::Enabled && !week->ChallengeSlots().empty();
  };
  ASSERT_TRUE(PlayUntil(clock, running)) << "the week arrives from the server";
  const WeeklyChallengesEvent& week = *game->WeeklyChallengesEventManager().CurrentEvent();
  EXPECT_NEAR((week.EndTime() - week.StartTime()).TotalDays(), 7, 0.01) << "the timeline's week";
  const std::string identifier = week.UniqueIdentifier();

  model->GetStorageController().Save();
  model->Release();
  model = std::make_shared<Model>(clock.clock());
  model->StartGame();
  ASSERT_TRUE(PlayUntil(clock, running, 120));
  EXPECT_EQ(model->GetGame()->WeeklyChallengesEventManager().CurrentEvent()->UniqueIdentifier(), identifier);
  model->Release();
}

// The display's winter pack sale button, once it shows the sale's own picture.
LiveOpsEventImage* PackSalePicture() {
  auto* button = testing::FindInScene<BuildingPackSaleHUDButton>(GameScenes::Game);
  if (button == nullptr || button->ProductType() != BuildingPackProductType::RegularPack || button->ShownPack() == nullptr) {
    return nullptr;
  }
  auto* picture = button->GetComponentInChildren<LiveOpsEventImage>(true);
  return picture != nullptr && picture->IsShowing() ? picture : nullptr;
}

// The server's winter pack sale reaches a new town: its button on the display shows the picture of
// the sale's downloaded package over the shipped icon.
TEST_F(DownloadedContentSceneTest, ThePackSalesButtonShowsTheServersPicture) {
  testing::RecordedServices services;
  DrawnTown town;
  Game* game = town.model->GetGame();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(PlayUntil(town.clock, [] { return PackSalePicture() != nullptr; })) << "the sale's picture arrives";
  CloseOpeningPopups(town.clock, *game);
  PlayUntil(town.clock, [] { return false; }, 30);
  LiveOpsEventImage* picture = PackSalePicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->gameObject()->activeInHierarchy()) << "the button is on the display";
  const auto* image = picture->gameObject()->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->sprite());
  EXPECT_NE(image->sprite().texture()->name().find("WinterPackSale"), std::string::npos);
  const auto* icon = picture->transform()->parent()->gameObject()->GetComponent<engine::Image>();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->enabled()) << "the shipped icon gives way";
  ASSERT_TRUE(town.renderer->Screenshot(shots / "hud-pack-sale-downloaded.png"));
  town.model->Release();
}

}  // namespace
}  // namespace isle::server
