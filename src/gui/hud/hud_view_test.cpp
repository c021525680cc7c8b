// The town's heads-up display in a running game scene: bars that wait for their flying icons, the
// level-up sequence and its blocked input, the display's place on regular islands, and a picture.
#include "src/gui/hud/hud_view.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/buildings/building_manager/buildings_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/game/game.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/testing/weekly_challenges_lines.h"
#include "src/liveops/views/live_ops_event_button.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/liveops/weekly_challenges_event/weekly_challenges_live_ops_event.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/economy/hud_video_button/hud_video_button_manager.h"
#include "src/economy/hud_video_button/hud_video_button_properties.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/gui/text/text_style_type.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/hud/level_extra_xp_event_view.h"
#include "src/gui/hud/pling.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/shop_popup/game_shop_buildings.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/liveops/views/currency_exchange_event_button.h"
#include "src/liveops/views/live_ops_event_ui_element.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_request.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using testing::FindInScene;

class HUDViewTest : public ::testing::Test {
 public:
  HUDViewTest() {
    GameScenes::Register();
    currencyViews->Initialize();
  }
  ~HUDViewTest() override {
    if (model) model->Release();
  }

  void OpenGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    isle::testing::MarkFeatureTutorialsGuided(model->GetStorageController().GameRoot());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    view = FindInScene<HUDView>(GameScenes::Game);
    ASSERT_NE(view, nullptr);
    // The first visit's introduction, after which the town stands still.
    for (int i = 0; i < 200; ++i) clock.Play(1.0 / 30);
  }
  Game& GetGame() { return *model->GetGame(); }
  CurrencyBarView& GoldBar() { return *view->Objects().goldCurrencyBar->BarView(); }
  LevelBarView& LevelBar() { return *view->Objects().levelView; }
  const InputDisableRequestHandler& Input() {
    return *FindInScene<GameBootstrapper>(GameScenes::Game)->GetInputDisableRequestHandler();
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
  HUDView* view = nullptr;
};

TEST_F(HUDViewTest, TenGoldIconsLandBeforeTheBarCountsUpAndOnlyTheLastCarriesTheAmount) {
  OpenGame();
  Balance& balance = GetGame().Balance();
  const std::int64_t before = balance.GetValue(CurrencyType::Gold);
  ASSERT_EQ(GoldBar().CurrentValue(), engine::Decimal(before));
  std::vector<std::int64_t> landed;
  GoldBar().AnimationTarget()->FlyingCurrencyFinishedPlayingEvent.Add(
      [&](const FlyingObjectData& data) { landed.push_back(data.Value()); });

  balance.EarnCurrencies(Currency::GoldCurrency(250), CurrenciesEarnedReason::Unknown,
                         FlyingCurrenciesData(nullptr, 10, engine::Decimal::One));
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), before + 250);
  // The icons leave 0.1 s apart; until the tenth has landed the bar shows the old amount.
  double elapsed = 0;
  while (landed.size() < 10 && elapsed < 5) {
    EXPECT_EQ(GoldBar().CurrentValue(), engine::Decimal(before)) << "after " << elapsed << " s";
    clock.Play(1.0 / 60);
    elapsed += 1.0 / 60;
  }
  ASSERT_EQ(landed.size(), 10u);
  EXPECT_THAT(landed, ::testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 250));
  // The tenth leaves at 0.9 s and flies for the style's flight time.
  EXPECT_GT(elapsed, 0.9);
  for (int i = 0; i < 120; ++i) clock.Play(1.0 / 60);
  EXPECT_EQ(GoldBar().CurrentValue(), engine::Decimal(before + 250));
  EXPECT_GT(GoldBar().TickCount(), 0);
  EXPECT_EQ(GoldBar().AnimationTarget()->FlyingCurrencyCount(), 0);

  // A spend shows at once, counting down without ticks.
  const int ticks = GoldBar().TickCount();
  ASSERT_TRUE(balance.SpendCurrencies(Currency::GoldCurrency(100), CurrenciesSpentReason::Unknown));
  EXPECT_EQ(GoldBar().EndValue(), engine::Decimal(before + 150));
  for (int i = 0; i < 120; ++i) clock.Play(1.0 / 60);
  EXPECT_EQ(GoldBar().CurrentValue(), engine::Decimal(before + 150));
  EXPECT_EQ(GoldBar().TickCount(), ticks);
}

TEST_F(HUDViewTest, TwoLevelsGainedAtOnceAreCelebratedOneAfterTheOtherAndThenInputIsFree) {
  OpenGame();
  XPLevel& level = GetGame().XPLevel();
  const int start = level.Level();
  PopupManager& popups = GetGame().PopupManager();
  std::vector<int> shownLevels;
  popups.CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto* levelUp = dynamic_cast<LevelUpPopupRequest*>(request.get())) {
      shownLevels.push_back(levelUp->XPLevelProperties().Level());
    }
  });
  std::vector<bool> levelingUp;
  LevelBar().IsLevelingUpChangedEvent.Add([&](bool value) { levelingUp.push_back(value); });

  const std::int64_t needed = level.GetXpRequiredForLevel(start + 2) - level.CurrentXP();
  ASSERT_GT(needed, 0);
  GetGame().Balance().EarnCurrencies(Currency::XPCurrency(needed), CurrenciesEarnedReason::Unknown);
  ASSERT_EQ(level.Level(), start + 2);

  // The player reads each level-up popup and closes it.
  for (int frame = 0; frame < 60 * 20 && shownLevels.size() < 3; ++frame) {
    clock.Play(1.0 / 60);
    if (LevelBar().IsLevelingUp()) {
      EXPECT_TRUE(Input().IsInputDisabled(InputHandlerFlags::Island));
    }
    const auto& current = popups.TopPopupRequest();
    if (current && dynamic_cast<LevelUpPopupRequest*>(current.get()) != nullptr && frame % 30 == 0) {
      level.SetLastRewardedLevel(LevelBar().CurrentlyShowingLevel());
      popups.ClosePopup(current, true);
    }
    if (!LevelBar().IsLevelingUp() && shownLevels.size() == 2 && !popups.IsShowingPopup()) break;
  }
  EXPECT_THAT(shownLevels, ::testing::ElementsAre(start + 1, start + 2));
  EXPECT_THAT(levelingUp, ::testing::ElementsAre(true, false));
  EXPECT_EQ(LevelBar().CurrentlyShowingLevel(), start + 2);
  EXPECT_FALSE(Input().IsInputDisabled(InputHandlerFlags::Island));
  EXPECT_FALSE(Input().IsInputDisabled(InputHandlerFlags::HUD));
}

TEST_F(HUDViewTest, HideRequestsReachTheDisplayAndARoadUnlockFliesToTheRoadsButton) {
  OpenGame();
  auto updater = FindInScene<GameBootstrapper>(GameScenes::Game)->GetHUDRegionUpdater();
  const HUDRegionHideRequest bottom(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Bottom());
  updater->RequestHide(bottom, true);
  EXPECT_FALSE(view->Objects().shopButton->gameObject()->activeInHierarchy());
  updater->RequestShow(bottom, true);
  EXPECT_TRUE(view->Objects().shopButton->gameObject()->activeInHierarchy());

  int roadsLanded = 0;
  view->Objects().roadsButton->AnimationTarget()->FlyingCurrencyFinishedPlayingEvent.Add(
      [&](const FlyingObjectData& data) {
        EXPECT_NE(dynamic_cast<const FlyingRoadData*>(&data), nullptr);
        ++roadsLanded;
      });
  GetGame().RoadsManager().RoadUnlockedEvent.Fire(RoadType::Path);
  for (int i = 0; i < 90; ++i) clock.Play(1.0 / 60);
  EXPECT_EQ(roadsLanded, 1);
}

// A road type that arrives lights the roads button's badge when its icon lands, not before, and the
// badge goes once the new road type has been seen.
TEST_F(HUDViewTest, ANewRoadTypeLightsTheRoadsBadgeWhenItsIconLandsUntilItIsSeen) {
  OpenGame();
  RoadsManager& roads = GetGame().RoadsManager();
  engine::GameObject* badge = view->Objects().roadsButton->Badge();
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf());
  RoadType arrived = RoadType::None;
  for (RoadType type : {RoadType::Path, RoadType::Road, RoadType::River}) {
    if (!roads.IsRoadTypeUnlocked(type) &&
        RoadsManager::IsRoadTypeAllowedOnIsland(GetGame().IslandsManager().CurrentIsland(), type)) {
      arrived = type;
      break;
    }
  }
  ASSERT_NE(arrived, RoadType::None) << "every road type of the island is unlocked already";
  roads.UnlockRoadType(arrived);
  EXPECT_FALSE(badge->activeSelf()) << "the badge waits for the icon";
  for (int i = 0; i < 90; ++i) clock.Play(1.0 / 60);
  EXPECT_TRUE(badge->activeSelf());
  roads.RoadTypeSeen(arrived);
  EXPECT_FALSE(badge->activeSelf());
}

// Gained cranes count up on the crane bar as their icons land; temporary cranes show their sign and
// are listed, one row each, when the bar is tapped.
TEST_F(HUDViewTest, TheCraneBarCountsGainedCranesAsTheyLandAndListsTheTemporaryOnes) {
  OpenGame();
  CraneManager& cranes = GetGame().CraneManager();
  ASSERT_NE(view->Objects().craneBar, nullptr);
  TemporaryCraneBarView& bar = *view->Objects().craneBar->CraneBarView();
  CraneBarView& counts = *bar.Objects().craneBarView;
  const std::int64_t total = cranes.TotalCraneCount();
  EXPECT_EQ(counts.CurrentTotalValue(), engine::Decimal(total));
  EXPECT_EQ(counts.CurrentAvailableValue(), engine::Decimal(cranes.AvailableCraneCount()));
  EXPECT_FALSE(bar.Objects().temporaryCraneIcon->gameObject()->activeSelf());
  // Without temporary cranes a tap opens nothing.
  bar.Objects().tooltip->OnToggleTooltipClicked();
  EXPECT_EQ(bar.Objects().tooltip->ShownItemCount(), 0);

  cranes.AddTemporaryCranes(2, CurrencyType::Crane12h);
  EXPECT_EQ(counts.CurrentTotalValue(), engine::Decimal(total));  // the icons bring them
  for (int i = 0; i < 150; ++i) clock.Play(1.0 / 60);
  EXPECT_EQ(counts.CurrentTotalValue(), engine::Decimal(total + 2));
  EXPECT_TRUE(bar.Objects().temporaryCraneIcon->gameObject()->activeSelf());
  bar.Objects().tooltip->OnToggleTooltipClicked();
  EXPECT_EQ(bar.Objects().tooltip->ShownItemCount(), 2);
  // Closed and opened again, the list is rebuilt from the same rows.
  bar.Objects().tooltip->OnToggleTooltipClicked();
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 60);
  bar.Objects().tooltip->OnToggleTooltipClicked();
  EXPECT_EQ(bar.Objects().tooltip->ShownItemCount(), 2);
}

// A building stored with three icons sends three building icons to the warehouse button, 0.2 s
// apart, the last one carrying the building.
TEST_F(HUDViewTest, AStoredBuildingFliesToTheWarehouseButton) {
  OpenGame();
  Game& game = GetGame();
  HUDWarehouseButton* button = view->Objects().warehouseButton;
  ASSERT_NE(button, nullptr);
  std::vector<std::int64_t> landed;
  std::vector<std::string> buildings;
  std::vector<std::string> texts;
  button->AnimationTarget()->FlyingCurrencyFinishedPlayingEvent.Add([&](const FlyingObjectData& data) {
    landed.push_back(data.Value());
    if (const auto* building = dynamic_cast<const FlyingBuildingData*>(&data)) {
      buildings.push_back(building->BuildingProperties().BaseKey());
      texts.push_back(building->ToString());
    }
  });
  const BuildingProperties* house = game.Properties().BuildingPropertiesList().GetAllBuildingProperties().front();
  ASSERT_NE(house, nullptr);
  game.BuildingWarehouseManager().SaveBuilding(*house, -1, 1, true, BuildingObtainSource::Unknown,
                                               FlyingCurrenciesData(nullptr, 3, engine::Decimal::One));
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 60);
  EXPECT_LT(landed.size(), 3u);  // the last leaves 0.4 s after the first
  // On the way the icons picture the house from its parts, not as a flat image.
  CurrencyAnimationSpawner* spawner = CurrencyAnimationSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  const auto pictures = spawner->gameObject()->GetComponentsInChildren<BuildingImage>(false);
  ASSERT_FALSE(pictures.empty());
  for (const BuildingImage* picture : pictures) {
    EXPECT_TRUE(picture->IsInitialized());
    EXPECT_FALSE(picture->ChildImages().empty());
    const auto* flat = picture->transform()->parent()->parent()->parent()->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(flat, nullptr);
    EXPECT_FALSE(flat->enabled());
  }
  for (int i = 0; i < 120; ++i) clock.Play(1.0 / 60);
  EXPECT_THAT(landed, ::testing::ElementsAre(0, 0, 1));
  EXPECT_THAT(buildings, ::testing::Each(house->BaseKey()));
  EXPECT_THAT(texts, ::testing::Each("FlyingBuildingData:BuildingProperties=" + house->BaseKey()));
}

// The warehouse button counts its buildings: a stored one once its last icon lands, a placed one
// at once; the tutorial's own badge holds the count back while it shows.
TEST_F(HUDViewTest, TheWarehouseButtonCountsStoredBuildingsAsTheyLand) {
  OpenGame();
  Game& game = GetGame();
  HUDWarehouseButton* button = view->Objects().warehouseButton;
  BuildingWarehouseManager& warehouse = game.BuildingWarehouseManager();
  const HUDWarehouseButton::SceneObjects& parts = button->Objects();
  ASSERT_NE(parts.badgeView, nullptr);
  ASSERT_EQ(warehouse.AllBuildingsCount(), 0);
  auto badge = [&] {
    if (!parts.badgeView->gameObject()->activeSelf()) return std::string("hidden");
    return parts.badgeView->GetComponentInChildren<LumoText>()->text();
  };
  auto play = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) clock.Play(1.0 / 60);
  };
  EXPECT_EQ(badge(), "hidden");
  const BuildingProperties* house = game.Properties().BuildingPropertiesList().GetAllBuildingProperties().front();
  warehouse.SaveBuilding(*house, -1, 1, true, BuildingObtainSource::Unknown,
                         FlyingCurrenciesData(nullptr, 3, engine::Decimal::One));
  warehouse.SaveBuilding(*house, -1, 1, true, BuildingObtainSource::Unknown,
                         FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  play(0.3);
  EXPECT_EQ(badge(), "hidden") << "nothing has landed yet";
  play(3);
  EXPECT_EQ(badge(), "2");

  button->SetFirstTimeBadgeShown(true);
  EXPECT_EQ(badge(), "hidden");
  EXPECT_TRUE(parts.firstTimeBadgeRoot->activeSelf());
  button->SetFirstTimeBadgeShown(false);
  EXPECT_EQ(badge(), "2");

  warehouse.RemoveBuilding(*warehouse.NewBuildings().front(), true);
  play(2);
  EXPECT_EQ(badge(), "1");
}

// A placement from the shop that is given up flies its building back to the shop button, with no
// value to count; a move that is given up leaves the building standing and flies nothing.
TEST_F(HUDViewTest, ACancelledPlacementFliesBackToTheShopAndACancelledMoveShowsNothing) {
  OpenGame();
  Game& game = GetGame();
  auto* shopTarget = view->Objects().shopButton->GetComponent<CurrencyAnimationTarget>();
  ASSERT_NE(shopTarget, nullptr);
  std::vector<std::string> landed;
  std::vector<std::int64_t> values;
  shopTarget->FlyingCurrencyFinishedPlayingEvent.Add([&](const FlyingObjectData& data) {
    values.push_back(data.Value());
    if (const auto* building = dynamic_cast<const FlyingBuildingData*>(&data)) {
      landed.push_back(building->BuildingProperties().BaseKey());
    }
  });
  const BuildingProperties* decoration = nullptr;
  for (const BuildingProperties* kind : game.Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (kind->BuildingType() == BuildingType::Decoration && kind->Size().u == 1 && kind->Size().v == 1) {
      decoration = kind;
      break;
    }
  }
  ASSERT_NE(decoration, nullptr);
  BuildingBuilder& builder = dynamic_cast<Island&>(*game.IslandsManager().CurrentIsland()).BuildingBuilder();
  auto shopRequest = [&] {
    return std::make_shared<ShopBuildingBuilderRequest>(*decoration, nullptr, Currency::CashCurrency(1), 0, true);
  };
  auto play = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) clock.Play(1.0 / 60);
  };

  builder.StartBuilding(shopRequest(), GridIndex::Invalid, false);
  play(0.5);
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  builder.CancelProcess(false);
  play(2);
  EXPECT_THAT(landed, ::testing::ElementsAre(decoration->BaseKey()));
  EXPECT_THAT(values, ::testing::ElementsAre(0));

  IIslandBuilding* placed = nullptr;
  const engine::EventHandle finished = builder.FinishBuildingEvent.Add([&](IIslandBuilding& building) { placed = &building; });
  builder.StartBuilding(shopRequest(), GridIndex::Invalid, false);
  play(0.5);
  builder.FinishProcess();
  play(1);
  builder.FinishBuildingEvent.Remove(finished);
  ASSERT_NE(placed, nullptr);
  builder.StartMoving(std::make_shared<MoveBuildingBuilderRequest>(*placed), false);
  play(0.5);
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Moving);
  engine::testing::LogCapture log;
  builder.CancelProcess(false);
  play(2);
  EXPECT_EQ(landed.size(), 1u);
  // Nothing was sent off, not even towards a button that does not exist.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "FlyingObjectData")) << "a cancelled move flew";
  EXPECT_EQ(game.BuildingWarehouseManager().StoredBuildingCount(), 0);
}

// An extra-experience event gives the level bar its own fill while it runs; an experience icon that
// lands with a multiplier shows it above the bar, one without shows nothing.
TEST_F(HUDViewTest, AnExtraExperienceEventChangesTheLevelBarsLookAndItsMultiplierPlings) {
  OpenGame();
  auto* extraXP = LevelBar().GetComponentInChildren<LevelExtraXPEventView>();
  ASSERT_NE(extraXP, nullptr);
  auto plings = [&] {
    std::vector<std::string> texts;
    for (TextPling* pling : extraXP->GetComponentsInChildren<TextPling>()) {
      if (LumoText* text = pling->GetComponentInChildren<LumoText>()) texts.push_back(text->text());
    }
    return texts;
  };
  auto earnXP = [&](std::int64_t amount, double multiplier) {
    GetGame().Balance().EarnCurrencies(Currency(CurrencyType::XP, amount), CurrenciesEarnedReason::Unknown,
                                       FlyingCurrenciesData(nullptr, 1, engine::Decimal::FromDouble(multiplier)));
    for (int i = 0; i < 30; ++i) clock.Play(1.0 / 30);
  };
  EXPECT_FALSE(extraXP->ShowsExtraXP());
  earnXP(5, 1);
  EXPECT_THAT(plings(), ::testing::IsEmpty());

  LiveOpsEventQuery& query = LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP);
  query.SetActiveEvent(std::make_shared<ExtraXPEvent>(LiveOpsEventCommon::Until(clock.clock().UtcNow().AddHours(2)), LiveOpsEventDependencies{}, engine::Decimal::FromDouble(1.5)));
  EXPECT_TRUE(extraXP->ShowsExtraXP());
  earnXP(15, 1.5);
  EXPECT_THAT(plings(), ::testing::ElementsAre("1.5x"));

  query.SetActiveEvent(nullptr);
  EXPECT_FALSE(extraXP->ShowsExtraXP());
}

// A sale of a regular pack shows the regular pack-sale button only, with the sale's time left; a tap
// opens the sale popup, and the button goes when the sale does.
TEST_F(HUDViewTest, ARegularPackSaleShowsOnlyTheRegularPackSaleButton) {
  OpenGame();
  BuildingPackSaleHUDButton* regular = view->Objects().buildingPackSaleButton;
  BuildingPackSaleHUDButton* micro = view->Objects().buildingMicroPackSaleButton;
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(micro, nullptr);
  EXPECT_FALSE(regular->Region()->IsEnabled());
  const auto unix = [&](double hours) {
    return std::to_string(static_cast<std::int64_t>(
        (clock.clock().UtcNow().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds()));
  };
  GetGame().LiveOps().LiveOpsEventsWebManager().ParseWebRequest(
      R"({"sales": [{"id": 77, "minimum_days_played": 0, "event_type": "BuildingPackSaleEvent", "start_timestamp": )" +
      unix(-1) + R"(, "end_timestamp": )" + unix(5) +
      R"(, "properties": ["buildingPack.buildingPackType = AmusementParkPack"], "content_asset_key": "park"}]})");
  for (int i = 0; i < 10; ++i) clock.Play(1.0 / 30);
  auto* sale = dynamic_cast<BuildingPackSaleLiveOpsEvent*>(
      GetGame().LiveOps().LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(77).get());
  ASSERT_NE(sale, nullptr);
  sale->SetAssets(BuildingPackSaleEventAssets{});
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(regular->Region()->IsEnabled());
  ASSERT_NE(regular->ShownPack(), nullptr);
  EXPECT_EQ(regular->ShownPack()->BuildingPackType(), BuildingPackType::AmusementParkPack);
  EXPECT_FALSE(micro->Region()->IsEnabled());
  EXPECT_EQ(micro->ShownPack(), nullptr);

  GetGame().PopupManager().CloseAllPopups(true);
  regular->ClickedEvent.Fire();
  EXPECT_TRUE(GetGame().PopupManager().IsPopupRequested<BuildingPacksPopupRequest>());

  sale->SetAssets(std::nullopt);
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(regular->Region()->IsEnabled());
}

// A sale of gold hangs its banner, with the time it has left, under the gold bar only; it goes
// when the sale ends. The level bar takes its extra-experience fill meanwhile.
// ISLE_HUD_SCREENSHOT_DIR names a folder for the picture.
TEST_F(HUDViewTest, ACurrencySaleShowsItsBannerUnderItsBarUntilItEnds) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  LiveOpsEventUIElementWithTimer* gold = view->Objects().goldCurrencyBar->CurrencySaleEventBanner();
  LiveOpsEventUIElementWithTimer* cash = view->Objects().cashCurrencyBar->CurrencySaleEventBanner();
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(cash, nullptr);
  EXPECT_FALSE(gold->Root()->activeSelf());
  EXPECT_FALSE(cash->Root()->activeSelf());
  const LevelExtraXPEventView::SceneObjects& level = LevelBar().GetComponentInChildren<LevelExtraXPEventView>()->Objects();
  EXPECT_EQ(level.levelProgressBar->sprite(), level.regularFillSprite);

  LiveOpsEventQuery& sale = LiveOpsEventQuery::ForRunCurrencySale(CurrencyType::Gold);
  sale.SetActiveEvent(std::make_shared<AnnouncementLiveOpsEvent>(LiveOpsEventCommon::Until(clock.clock().UtcNow().AddHours(5)), LiveOpsEventDependencies{}));
  LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP)
      .SetActiveEvent(std::make_shared<ExtraXPEvent>(LiveOpsEventCommon::Until(clock.clock().UtcNow().AddHours(2)), LiveOpsEventDependencies{}, engine::Decimal::FromDouble(1.5)));
  // Some experience, so the fill shows.
  GetGame().Balance().EarnCurrencies(Currency(CurrencyType::XP, GetGame().XPLevel().GetRemainingXpUntilLevelUp() / 2),
                                     CurrenciesEarnedReason::Unknown,
                                     FlyingCurrenciesData(nullptr, 1, engine::Decimal::FromDouble(1.5)));
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(gold->Root()->activeInHierarchy());
  EXPECT_FALSE(cash->Root()->activeSelf());
  ASSERT_TRUE(level.extraXPFillSprite);
  EXPECT_EQ(level.levelProgressBar->sprite(), level.extraXPFillSprite);
  const std::vector<LumoText*> texts = gold->Root()->GetComponentsInChildren<LumoText>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text(), Localization::Translate(Localization::Key("sale")));
  EXPECT_THAT(texts[1]->text(), ::testing::StartsWith("4"));  // 4 hours and some minutes left
  if (const char* dir = std::getenv("ISLE_HUD_SCREENSHOT_DIR")) renderer->Screenshot(std::string(dir) + "/hud_sale_extra_xp.png");

  sale.SetActiveEvent(nullptr);
  EXPECT_FALSE(gold->Root()->activeSelf());
  // A banner that was hidden while a sale began shows it when it is shown again.
  gold->Hide();
  sale.SetActiveEvent(std::make_shared<AnnouncementLiveOpsEvent>(LiveOpsEventCommon::Until(clock.clock().UtcNow().AddHours(1)), LiveOpsEventDependencies{}));
  EXPECT_FALSE(gold->Root()->activeSelf());
  gold->Show();
  EXPECT_TRUE(gold->Root()->activeSelf());
}

int ShowEvents() {
  int count = 0;
  for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.LogEvent")) {
    if (!call.Arguments.empty() && call.Arguments[0] == "hud_countdown_timer_show") ++count;
  }
  return count;
}

// With a show delay of 10 s, no interval and an ad ready, the button appears ten real seconds after
// the display starts; it hides while no ad is ready, and its offer comes back after a reload.
TEST_F(HUDViewTest, TheVideoButtonAppearsAfterItsDelayAndItsOfferSurvivesAReload) {
  OpenGame();
  Game& game = GetGame();
  HUDVideoButtonView* button = view->Objects().videoButton;
  ASSERT_NE(button, nullptr);
  HUDRegion& region = *button->Objects().hudRegion;
  auto videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads(videos);
  const HUDVideoButtonProperties properties(0, 120, 10, {{"Cash", 5, 10, 1, true}});
  const HUDVideoButtonServices services{ads, game.PopupManager(), clock.clock()};
  auto make = [&](StorageDictionary storage) {
    return std::make_unique<HUDVideoButtonManager>(storage, properties, services, game.GameState(),
                                                   game.GameRoutineRunner(), game.Properties().FeatureFlagProperties());
  };
  std::unique_ptr<HUDVideoButtonManager> manager = make(StorageDictionary());
  RecordedAnalytics::Clear();
  button->Initialize(*manager);
  EXPECT_EQ(manager->CurrentState(), HUDVideoButtonManager::State::PreStart);
  for (int i = 0; i < 19; ++i) clock.Play(0.5);
  EXPECT_EQ(manager->CurrentOffer(), nullptr);
  EXPECT_FALSE(region.IsEnabled());
  for (int i = 0; i < 10; ++i) clock.Play(0.1);
  ASSERT_NE(manager->CurrentOffer(), nullptr);
  EXPECT_EQ(manager->CurrentState(), HUDVideoButtonManager::State::OfferActive);
  EXPECT_TRUE(region.IsEnabled());
  EXPECT_EQ(ShowEvents(), 1);
  const Currency reward = manager->CurrentOffer()->Reward();
  EXPECT_GE(reward.Value(), 5);
  EXPECT_LT(reward.Value(), 10);

  // No ad ready: the button hides, the offer and its countdown stay.
  videos->SetReady(false);
  clock.Play(0.1);
  EXPECT_FALSE(region.IsEnabled());
  EXPECT_NE(manager->CurrentOffer(), nullptr);
  videos->SetReady(true);
  clock.Play(0.1);
  EXPECT_TRUE(region.IsEnabled());

  // A second view of the button going away does not stop the offers the first one shows.
  auto* other = engine::GameObject::Create("Other Video Button")->AddComponent<HUDVideoButtonView>();
  other->Initialize(*manager);
  engine::Destroy(other->gameObject());
  clock.Play(0.1);
  EXPECT_EQ(manager->CurrentState(), HUDVideoButtonManager::State::OfferActive);

  // Every view that starts restarts the timing, which shows the offer again.
  const int shownBeforeReload = ShowEvents();

  // The save holds the offer; the reloaded manager shows it at once, with its own expiry.
  const StorageDictionary saved = manager->Serialize();
  const engine::DateTime expiry = manager->CurrentOffer()->ExpireTime();
  button->Deinitialize();
  manager = make(saved);
  ASSERT_NE(manager->CurrentOffer(), nullptr);
  EXPECT_EQ(manager->CurrentOffer()->Reward(), reward);
  EXPECT_EQ(manager->CurrentOffer()->ExpireTime(), expiry);
  button->Initialize(*manager);
  EXPECT_EQ(manager->CurrentState(), HUDVideoButtonManager::State::OfferActive);
  EXPECT_TRUE(region.IsEnabled());
  EXPECT_EQ(ShowEvents(), shownBeforeReload + 1);

  // A watched video asks for the reward popup; collecting it ends the offer.
  std::shared_ptr<ReceiveRewardPopupRequest> rewardPopup;
  game.PopupManager().CurrentPopupChangedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto typed = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(request)) rewardPopup = typed;
  });
  button->OnClicked();
  clock.Play(0.1);
  ASSERT_TRUE(videos->FinishShowing());
  for (int i = 0; i < 30 && rewardPopup == nullptr; ++i) clock.Play(0.1);
  ASSERT_NE(rewardPopup, nullptr);
  EXPECT_EQ(rewardPopup->CurrenciesEarnedReason(), CurrenciesEarnedReason::HUDVideoButton);
  ASSERT_TRUE(rewardPopup->OnCollect());
  std::vector<bool> offers;
  manager->OfferChangedEvent.Add([&](HUDVideoButtonOffer* offer) { offers.push_back(offer != nullptr); });
  rewardPopup->OnCollect()(rewardPopup->Reward());
  EXPECT_TRUE(manager->CurrentOffer()->HasExpired());
  // A tap on a collected offer plays nothing.
  button->OnClicked();
  EXPECT_FALSE(videos->IsShowing());
  clock.Play(0.1);
  // Without an interval the next offer follows at once.
  EXPECT_THAT(offers, ::testing::ElementsAre(false, true));
  EXPECT_FALSE(manager->CurrentOffer()->HasExpired());
  button->Deinitialize();
}

// The shop button counts the shop's buildings not seen yet, and shows a chest while an ad chest
// can be opened.
TEST_F(HUDViewTest, TheShopButtonCountsNewBuildingsAndShowsAWaitingAdChest) {
  OpenGame();
  Game& game = GetGame();
  HUDShopButton* shop = view->Objects().shopButton;
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->Objects().newBuildingsCountBadge, nullptr);
  ASSERT_NE(shop->Objects().chestBadge, nullptr);
  auto* badge = shop->GetComponentInChildren<BadgeView>(true);
  ASSERT_NE(badge, nullptr);
  auto shown = [&] {
    if (!badge->gameObject()->activeSelf()) return std::string("hidden");
    return badge->GetComponentInChildren<LumoText>()->text();
  };
  BuildingsManager& buildings = game.BuildingsManager();
  const std::int32_t fresh = buildings.GetNewBuildingCount(BuildingType::AllRegularBuildings);
  ASSERT_GT(fresh, 0);
  EXPECT_EQ(shown(), std::to_string(fresh));
  for (const BuildingProperties* kind :
       game.Properties().BuildingPropertiesList().GetBuildings(BuildingAvailability::Shop, BuildingType::AllRegularBuildings)) {
    if (buildings.AddViewedShopBuilding(*kind)) break;
  }
  EXPECT_EQ(shown(), fresh > 1 ? std::to_string(fresh - 1) : std::string("hidden"));
  EXPECT_EQ(shop->Objects().chestBadge->activeSelf(), game.TreasureChestManager().HasOpenableAdChest());

  // Set up again while it shows, as when the town comes back after a change of language: it still
  // follows what the player views.
  GameShopBuildings again(buildings, game.PopupManager());
  shop->Initialize(&again, game.TreasureChestManager());
  const auto expected = [&] {
    const std::int32_t count = buildings.GetNewBuildingCount(BuildingType::AllRegularBuildings);
    return count > 0 ? std::to_string(count) : std::string("hidden");
  };
  EXPECT_EQ(shown(), expected());
  for (const BuildingProperties* kind :
       game.Properties().BuildingPropertiesList().GetBuildings(BuildingAvailability::Shop, BuildingType::AllRegularBuildings)) {
    if (buildings.AddViewedShopBuilding(*kind)) break;
  }
  EXPECT_EQ(shown(), expected());
  shop->Deinitialize();
}

// A video that ends after its offer went still pays; one that ends after the whole manager went
// reaches nothing of it.
TEST_F(HUDViewTest, AVideoEndingAfterItsOfferOrItsManagerWentReachesNothingFreed) {
  OpenGame();
  Game& game = GetGame();
  auto videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads(videos);
  const HUDVideoButtonProperties properties(0, 120, 10, {{"Cash", 5, 10, 1, true}});
  const HUDVideoButtonServices services{ads, game.PopupManager(), clock.clock()};
  for (const bool managerGoes : {false, true}) {
    SCOPED_TRACE(managerGoes);
    auto manager = std::make_unique<HUDVideoButtonManager>(StorageDictionary(), properties, services, game.GameState(),
                                                           game.GameRoutineRunner(),
                                                           game.Properties().FeatureFlagProperties());
    manager->GenerateNewOffer();
    ASSERT_NE(manager->CurrentOffer(), nullptr);
    manager->CurrentOffer()->WatchVideo();
    clock.Play(0.1);
    ASSERT_TRUE(videos->IsShowing());
    if (managerGoes) {
      manager.reset();
    } else {
      manager->RemoveOffer();
    }
    game.PopupManager().RemovePopupRequestsOfType<ReceiveRewardPopupRequest>(true);
    ASSERT_TRUE(videos->FinishShowing());
    for (int i = 0; i < 5; ++i) clock.Play(0.1);
    EXPECT_EQ(game.PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>(), !managerGoes);
  }
}

// ISLE_HUD_SCREENSHOT names a file for the town with its display, at the layout's resolution.
TEST_F(HUDViewTest, TheTownShowsItsDisplayOffscreen) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  // A building waiting in the warehouse and a road type just arrived: both buttons show badges.
  Game& game = GetGame();
  game.BuildingWarehouseManager().SaveBuilding(*game.Properties().BuildingPropertiesList().GetAllBuildingProperties().front(),
                                               -1, 1, true, BuildingObtainSource::Unknown,
                                               FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  for (RoadType type : {RoadType::Path, RoadType::Road, RoadType::River}) {
    if (!game.RoadsManager().IsRoadTypeUnlocked(type)) {
      game.RoadsManager().UnlockRoadType(type);
      break;
    }
  }
  for (int i = 0; i < 60; ++i) clock.Play(1.0 / 30);
  game.Balance().EarnCurrencies(Currency::GoldCurrency(40), CurrenciesEarnedReason::Unknown,
                                FlyingCurrenciesData(nullptr, 6, engine::Decimal::One));
  for (int i = 0; i < 24; ++i) clock.Play(1.0 / 30);
  if (const char* path = std::getenv("ISLE_HUD_SCREENSHOT")) renderer->Screenshot(path);
  // The shop button's white face in the bottom right corner, left of its picture.
  const engine::Color32 face = renderer->ReadPixel(1280 - 16 - 52 - 44, 16 + 52);
  EXPECT_GT(face.r, 200);
  EXPECT_GT(face.g, 200);
}

// A stored currency-exchange event shows its button with the time it has left while it runs; a tap
// opens its exchange, which pays from the game's wallet; the button goes when the event ends.
TEST_F(HUDViewTest, ARunningCurrencyExchangeShowsItsButtonWhichOpensTheExchange) {
  engine::testing::ScreenshotFolder shots;
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  CurrencyExchangeEventButton* button = view->Objects().currencyExchangeEventButton;
  ASSERT_NE(button, nullptr);
  HUDRegion* region = button->GetComponent<HUDRegion>();
  EXPECT_FALSE(region->IsEnabled());

  auto exchange = std::make_shared<CurrencyExchangeLiveOpsEvent>(
      LiveOpsEventCommon::Until(clock.clock().UtcNow().AddHours(5), 91),
      GetGame().LiveOps().LiveOpsEventsManager().Dependencies(), CurrencyType::Gold, CurrencyType::Cash,
      engine::Decimal(std::int64_t{50}));
  GetGame().LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(exchange, false);
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(region->IsEnabled());
  EXPECT_EQ(button->ShownEvent(), exchange);
  const std::vector<LumoText*> texts = button->GetComponentsInChildren<LumoText>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_THAT(texts[0]->text(), ::testing::StartsWith("4"));  // 4 hours and some minutes left
  ASSERT_TRUE(renderer->Screenshot(shots / "hud-currency-exchange.png"));

  GetGame().PopupManager().CloseAllPopups(true);
  GetGame().Balance().EarnCurrencies(Currency(CurrencyType::Gold, 10), CurrenciesEarnedReason::Unknown);
  const std::int64_t gold = GetGame().Balance().GetValue(CurrencyType::Gold);
  const std::int64_t cash = GetGame().Balance().GetValue(CurrencyType::Cash);
  button->ClickedEvent.Fire();
  ASSERT_TRUE(GetGame().PopupManager().IsPopupRequested<CurrencyExchangePopupRequest>());
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  auto* popup = FindInScene<CurrencyExchangePopup>(GameScenes::Game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  ASSERT_TRUE(renderer->Screenshot(shots / "hud-currency-exchange-popup.png"));
  popup->OnShareClicked(2);
  popup->OnTradeClicked();
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  EXPECT_EQ(GetGame().Balance().GetValue(CurrencyType::Gold), 0);
  EXPECT_EQ(GetGame().Balance().GetValue(CurrencyType::Cash), cash + gold * 50);

  exchange->ForceExpireEvent();
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(region->IsEnabled());
  EXPECT_EQ(button->ShownEvent(), nullptr);
}

// A running weekly challenges event shows its button with its package's picture and, under it, the
// time the event has left. The picture goes to the screenshot folder as hud-weekly-challenges.png.
TEST_F(HUDViewTest, AnEventsButtonShowsItsPackagesPictureAndTheTimeItHasLeft) {
  engine::testing::ScreenshotFolder shots;
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  ASSERT_NE(view->Objects().weeklyChallengesEventView, nullptr);
  WeeklyChallengesEventButton* button = view->Objects().weeklyChallengesEventView->HUDButton();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->EventButton(), nullptr);
  const LiveOpsEventButton::Parts& parts = button->EventButton()->GetParts();
  ASSERT_NE(parts.timerView, nullptr);
  EXPECT_FALSE(parts.timerView->gameObject()->activeSelf());

  LiveOpsEventCommon common;
  common.Id = 902;
  common.Start = clock.clock().UtcNow().AddHours(-1);
  common.End = clock.clock().UtcNow().AddHours(50);
  GetGame().LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(
      std::make_shared<WeeklyChallengesLiveOpsEvent>(common, GetGame().LiveOps().LiveOpsEventsManager().Dependencies(),
                                                     "weeklychallenges_spring", testing::WeeklyChallengesLines()),
      false);
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  // The event's help covers the display first.
  GetGame().PopupManager().CloseAllPopups(true);
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  EXPECT_TRUE(button->GetComponent<HUDRegion>()->IsEnabled());
  EXPECT_EQ(parts.buttonImage->sprite().name(), "currencies/WeeklyChallengeEventScore_default");
  ASSERT_TRUE(parts.timerView->gameObject()->activeSelf());
  ASSERT_NE(parts.timerView->Event(), nullptr);
  EXPECT_EQ(parts.timerView->Event()->Id(), 902);
  const LumoText* left = parts.timerView->GetComponent<LumoText>();
  ASSERT_NE(left, nullptr);
  EXPECT_THAT(left->text(), ::testing::StartsWith("2"));  // two days and some hours left
  ASSERT_TRUE(renderer->Screenshot(shots / "hud-weekly-challenges.png"));
}

struct Orientation {
  const char* name;
  int width;
  int height;
};

// A popup that came up during the celebration holds the level-up back in the queue; closing every
// popup at once drops it unannounced, and the bar must not wait for it with the input off.
TEST_F(HUDViewTest, ClosingEveryPopupWhileALevelUpWaitsLetsTheBarAndTheInputGo) {
  OpenGame();
  XPLevel& level = GetGame().XPLevel();
  PopupManager& popups = GetGame().PopupManager();
  GetGame().Balance().EarnCurrencies(Currency::XPCurrency(level.GetRemainingXpUntilLevelUp()), CurrenciesEarnedReason::Unknown);
  for (int frame = 0; frame < 60 * 5 && !LevelBar().IsLevelingUp(); ++frame) clock.Play(1.0 / 60);
  ASSERT_TRUE(LevelBar().IsLevelingUp());
  auto notice = std::make_shared<GenericPopupRequest>("level_bar_test_notice");
  notice->SetTexts(Localization::Key("quit_tutorial"), Localization::Key("tutorial_quit_confirm"), std::nullopt,
                   TextStyleType::Default_Black);
  popups.RequestSinglePopup(notice);
  for (int frame = 0; frame < 60 * 5 && !LevelBar().IsWaitingForPopup(); ++frame) clock.Play(1.0 / 60);
  ASSERT_TRUE(LevelBar().IsWaitingForPopup());
  ASSERT_EQ(popups.TopPopupRequest(), notice) << "the level-up waits behind the notice";
  ASSERT_TRUE(popups.IsPopupRequested<LevelUpPopupRequest>());

  popups.CloseAllPopups(true);
  for (int i = 0; i < 60; ++i) clock.Play(1.0 / 60);
  EXPECT_FALSE(popups.IsPopupRequested<LevelUpPopupRequest>());
  EXPECT_FALSE(LevelBar().IsWaitingForPopup());
  EXPECT_FALSE(LevelBar().IsLevelingUp());
  EXPECT_FALSE(Input().IsInputDisabled(InputHandlerFlags::Island));
  EXPECT_FALSE(Input().IsInputDisabled(InputHandlerFlags::HUD));
}

class HUDViewOrientationTest : public HUDViewTest, public ::testing::WithParamInterface<Orientation> {};

// The town's interface canvases take their size from the game's scaler, halfway between the
// layout's width and height: the reference 1280x720 and the same screen stood upright both show the
// layout at its own scale, filling the screen. The settings popup is opened over the display.
TEST_P(HUDViewOrientationTest, TheInterfaceCanvasesTakeTheirSizeFromTheGamesScaler) {
  const Orientation orientation = GetParam();
  engine::testing::ScreenshotFolder shots;
  auto renderer = engine::OffscreenRenderer::Create(orientation.width, orientation.height);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenGame();
  for (const char* name : {"HUD", "Popups Canvas", "Dialogs"}) {
    auto* canvas = testing::NamedInScene<engine::Canvas>(GameScenes::Game, name);
    ASSERT_NE(canvas, nullptr) << name;
    EXPECT_NE(canvas->GetComponent<LumoCanvasScaler>(), nullptr) << name;
    // The dialogs' canvas stays hidden until a conversation starts.
    if (!canvas->gameObject()->activeInHierarchy()) continue;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1) << name;
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 1) << name;
    const engine::Rect rect = canvas->GetComponent<engine::RectTransform>()->rect();
    EXPECT_NEAR(rect.width, orientation.width, 0.5f) << name;
    EXPECT_NEAR(rect.height, orientation.height, 0.5f) << name;
  }
  ASSERT_TRUE(renderer->Screenshot(shots / ("hud-" + std::string(orientation.name) + ".png")));
  view->Objects().settingsButton->ClickedEvent.Fire();
  for (int i = 0; i < 45; ++i) clock.Play(1.0 / 30);
  ASSERT_TRUE(renderer->Screenshot(shots / ("hud-" + std::string(orientation.name) + "-settings.png")));
}

INSTANTIATE_TEST_SUITE_P(Orientations, HUDViewOrientationTest,
                         ::testing::Values(Orientation{.name = "landscape", .width = 1280, .height = 720},
                                           Orientation{.name = "portrait", .width = 720, .height = 1280}),
                         [](const ::testing::TestParamInfo<Orientation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace isle
