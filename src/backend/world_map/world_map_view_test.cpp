// The world map in a new game's scene, offscreen at 1280x720 and driven by scripted taps and drags:
// the display's map button leaves the island for the map, which reveals a newly unlocked island once,
// slides sideways only, offers a locked island's unlock and opens an unlocked island; and the drag
// threshold the map sets for a screen's density; the rating request waits while the map is shown or
// moving.
#include "src/backend/world_map/world_map_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/ui/button.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud/hud_world_map_button.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/core/properties_root/properties.h"
#include "src/popups/island_popup/island_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/rating_requester/rating_requester.h"
#include "src/services/rating_requester/rating_requester_view.h"
#include "src/tutorials/model/tutorial_intermediary.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle {
namespace {

std::string Shown(const LumoText* text) {
  return text != nullptr && text->localizedString() ? Localization::Translate(*text->localizedString()) : std::string();
}

bool Active(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

class WorldMapViewTest : public testing::LandSceneFixture {
 public:
  void SetUp() override {
    engine::Random::InitState(62);
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    OpenNewGame();
    map = testing::FindInScene<WorldMapView>(GameScenes::Game);
    hud = testing::FindInScene<HUDView>(GameScenes::Game);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(hud, nullptr);
  }
  void TearDown() override {
    if (model) model->Release();
  }

  Game& GetGame() { return *model->GetGame(); }
  Island& IslandOf(IslandId id) { return *GetGame().IslandsManager().Islands().GetIsland(id); }
  WorldMapIslandView* Marker(IslandId id) { return map->TryGetWorldMapIslandView(id); }
  HUDWorldMapButton* MapButton() { return hud->Objects().worldMapButton; }
  void Shot(const std::string& name) {
    frames->RequestScreenshot(shots / name);
    Frame();
  }
  // A tap where the map's camera draws the marker's picture.
  void TapMarker(WorldMapIslandView& marker) {
    const auto corners = marker.GetParts().icon->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector3 screen = map->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(centre);
    TapAt({screen.x, screen.y});
  }
  void LeaveForTheMap() {
    TapUI(*MapButton());
    Frames(90);
  }

  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  WorldMapView* map = nullptr;
  HUDView* hud = nullptr;
};

TEST_F(WorldMapViewTest, TheMapButtonShowsTheMapWhichRevealsANewIslandOnceAndOpensItOnATap) {
  // One open island: no map button, the map hidden behind the island.
  ASSERT_NE(MapButton(), nullptr);
  EXPECT_FALSE(MapButton()->Region()->IsEnabled());
  EXPECT_FALSE(map->IsVisible());
  EXPECT_FALSE(Active(map->Objects().root));

  IslandOf(IslandId::IslandB).InstantUnlock();
  Frames(30);
  EXPECT_TRUE(MapButton()->Region()->IsEnabled());
  EXPECT_TRUE(Active(MapButton()->Badge())) << "an island waits for its reveal";
  // Unlocked while an island is open: the reveal waits for the map.
  EXPECT_FALSE(map->IsPlayingAnimation());

  LeaveForTheMap();
  EXPECT_EQ(GetGame().IslandsManager().CurrentIsland(), nullptr);
  EXPECT_TRUE(map->IsVisible());
  EXPECT_TRUE(Active(map->Objects().root));
  EXPECT_TRUE(map->IsPlayingAnimation());
  WorldMapIslandView* b = Marker(IslandId::IslandB);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Shown(Marker(IslandId::IslandA)->GetParts().nameText), "Meadow Island");
  EXPECT_EQ(Shown(b->GetParts().nameText), "Beach Island");
  Shot("world_map_reveal.png");

  Frames(150);
  EXPECT_FALSE(map->IsPlayingAnimation());
  EXPECT_FALSE(b->WorldMapIsland()->ShouldBeRevealed());
  EXPECT_FALSE(Active(MapButton()->Badge()));
  EXPECT_FALSE(Active(b->GetParts().lockIcon->gameObject())) << "revealed: no lock";
  // Still locked islands keep their lock or the level they wait for.
  WorldMapIslandView* c = Marker(IslandId::IslandC);
  EXPECT_TRUE(Active(c->GetParts().lockIcon->gameObject()) || Active(c->GetParts().levelIcon->gameObject()));
  // Locked to its strip, the camera's height stays 0 whatever the drag.
  WorldMapCameraOperatorView* camera = map->CameraOperatorView();
  const float before = camera->CameraPosition().x;
  script.Drag(script.frame() + 1, {900, 300}, {500, 500}, 8);
  Frames(20);
  EXPECT_GT(camera->CameraPosition().x, before + 100) << "dragging left moves the view right";
  EXPECT_FLOAT_EQ(camera->CameraPosition().y, 0);
  Frames(60);
  Shot("world_map.png");

  // A second showing reveals nothing more.
  camera->ScrollToIsland(*b, 0);
  Frames(2);
  TapMarker(*b);
  Frames(120);
  EXPECT_EQ(GetGame().IslandsManager().CurrentIsland(), &static_cast<BaseIsland&>(IslandOf(IslandId::IslandB)));
  EXPECT_FALSE(map->IsVisible());
  EXPECT_FALSE(Active(map->Objects().root));
  // The new island's first visit holds the display with its introduction; leave it directly.
  GetGame().IslandsManager().CloseCurrentIsland();
  Frames(90);
  EXPECT_TRUE(map->IsVisible());
  EXPECT_FALSE(map->IsPlayingAnimation());
}

TEST_F(WorldMapViewTest, ALockedIslandsMarkerOffersItsUnlockAndOpensNothing) {
  IslandOf(IslandId::IslandB).InstantUnlock();
  Frames(10);
  LeaveForTheMap();
  Frames(150);
  ASSERT_FALSE(map->IsPlayingAnimation());
  WorldMapIslandView* c = Marker(IslandId::IslandC);
  ASSERT_NE(c, nullptr);
  const bool unlockable = GetGame().IslandsManager().IsUnlockable(IslandId::IslandC);
  TapMarker(*c);
  Frames(40);
  EXPECT_EQ(GetGame().IslandsManager().CurrentIsland(), nullptr);
  EXPECT_EQ(OpenPopup<IslandPopup>() != nullptr, unlockable);
  EXPECT_TRUE(map->IsVisible());
  if (OpenPopup<IslandPopup>() != nullptr) Shot("world_map_island_popup.png");
  EXPECT_EQ(map->TryGetWorldMapIslandView(IslandId::EventIsland01), nullptr);
}

TEST_F(WorldMapViewTest, AnUnlockingIslandsMarkerShowsTheUnlocksProgressUntilItEnds) {
  IslandOf(IslandId::IslandB).InstantUnlock();
  Frames(10);
  LeaveForTheMap();
  Frames(150);
  ASSERT_TRUE(map->IsVisible());
  Island& c = IslandOf(IslandId::IslandC);
  GetGame().Balance().EarnCurrencies(Currency::CashCurrency(1), CurrenciesEarnedReason::Unknown);
  c.StartUnlocking(Currency::CashCurrency(1), false);
  ASSERT_EQ(c.LockState(), IslandLockState::Unlocking);
  WorldMapIslandView* marker = Marker(IslandId::IslandC);
  ASSERT_NE(marker, nullptr);
  ProgressOverlay* overlay = marker->UnlockProgressOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Process(), c.UnlockUpspeedableProcess());
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
  EXPECT_EQ(Marker(IslandId::IslandB)->UnlockProgressOverlay(), nullptr);
  // Still there after an island was opened and left again.
  TapMarker(*Marker(IslandId::IslandA));
  Frames(90);
  ASSERT_FALSE(map->IsVisible());
  LeaveForTheMap();
  Frames(60);
  ASSERT_TRUE(map->IsVisible());
  ASSERT_EQ(marker->UnlockProgressOverlay(), overlay);
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
  map->CameraOperatorView()->ScrollToIsland(*marker, 0);
  // A quarter of the way: the bar fills as the unlock runs.
  const float before = c.UnlockUpspeedableProcess()->CompletionPercentage();
  clock.Play(3600);
  Frames(20);
  EXPECT_GT(c.UnlockUpspeedableProcess()->CompletionPercentage(), before);
  Shot("world_map_unlocking.png");

  // The island says the unlock ended right after it let go of its process: the overlay goes then.
  c.FinishUnlockProcess();
  EXPECT_EQ(marker->UnlockProgressOverlay(), nullptr);
  Frames(30);
}

TEST(WorldMapViewDragThresholdTest, FollowsTheScreensDensity) {
  struct Case {
    float dpi;
    int threshold;
  } cases[] = {{480, 47}, {72, 7}, {0, 9}, {96, 9}, {144, 14}};
  for (const Case& c : cases) EXPECT_EQ(WorldMapView::DragThreshold(c.dpi), c.threshold) << c.dpi;
}

// A player who qualifies for the rating request while on the map is asked only once the map has gone:
// not while it reveals an island, nor while it stands still on screen.
TEST_F(WorldMapViewTest, TheRatingRequestWaitsUntilTheMapIsNeitherShownNorMoving) {
  Game& game = GetGame();
  // Only the map may stand in the request's way: the guidance the new town starts with is put away.
  for (int i = 0; i < 5 && game.TutorialIntermediary().HasActiveTutorial(); ++i) {
    game.TutorialManager().QuitTutorial();
    Frames(15);
  }
  ASSERT_FALSE(game.TutorialIntermediary().HasActiveTutorial());
  IslandOf(IslandId::IslandB).InstantUnlock();
  Frames(30);
  RatingRequester requester(StorageDictionary(),
                            RatingRequester::Services{game.PopupManager(), game.GameState(), game.XPLevel(),
                                                      game.Properties().FeatureFlagProperties(),
                                                      game.TutorialIntermediary(), clock.clock()},
                            {1, 0, 7});
  auto* view = engine::GameObject::Create("Rating Requester")->AddComponent<RatingRequesterView>();
  view->Initialize(requester, game.PopupManager(), map);

  LeaveForTheMap();
  ASSERT_TRUE(map->IsVisible());
  ASSERT_TRUE(map->IsPlayingAnimation());
  requester.OnPullRequestCompleted({{"adjust_tokens", "a"}});
  ASSERT_TRUE(requester.CanRequestPopup()) << "nothing but the map in the way";
  EXPECT_FALSE(requester.IsShowingRatingRequest()) << "the map is moving";
  Frames(150);
  ASSERT_FALSE(map->IsPlayingAnimation());
  EXPECT_FALSE(requester.IsShowingRatingRequest()) << "the map is shown";

  // Back to the first island: the request comes as the map goes, and not before.
  WorldMapIslandView* a = Marker(IslandId::IslandA);
  ASSERT_NE(a, nullptr);
  map->CameraOperatorView()->ScrollToIsland(*a, 0);
  Frames(2);
  TapMarker(*a);
  bool askedOverTheMap = false;
  for (int i = 0; i < 150 && !requester.IsShowingRatingRequest(); ++i) {
    Frame();
    askedOverTheMap = askedOverTheMap || (requester.IsShowingRatingRequest() && map->IsVisible());
  }
  EXPECT_TRUE(requester.IsShowingRatingRequest());
  EXPECT_FALSE(askedOverTheMap);
  EXPECT_FALSE(map->IsVisible());
  EXPECT_EQ(GetGame().IslandsManager().CurrentIsland(), &static_cast<BaseIsland&>(IslandOf(IslandId::IslandA)));
  engine::Destroy(view->gameObject());
  Frame();
  game.PopupManager().CloseAllPopups(true);
  requester.Release();
}

}  // namespace
}  // namespace isle
