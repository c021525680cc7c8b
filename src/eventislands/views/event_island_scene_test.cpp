// The event island in the game's scene, driven by taps: the event's button on the town's display
// flies the player to the island, whose own display stands in for the town's; a building bought
// there pays the event's cash, never the town's; the display's home button flies back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/core/wallet/balance.h"
#include "src/economy/hud_video_button/hud_video_button_manager.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/testing/event_island_scene.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_button.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/building_builder/building_preview_view.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/recycler/testing/row_reading.h"
#include "src/popups/building_warehouse_popup/testing/warehouse_reading.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/event_island_building_popup/event_island_building_popup.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/speedup_popup/speedup_popup.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using testing::FindInScene;

// Adds to the shared scene fixture the steps these tests repeat: finding room on the island,
// buying a building there, tapping it through the camera and reading a label as the player sees
// it.
class EventIslandSceneTest : public testing::EventIslandSceneFixture {
 protected:
  // Taps the middle of a building standing on the island shown.
  void TapBuilding(EventIslandView& islandView, const EventIslandBuilding& building) {
    // Goes from the grid to the world and through the island's own camera to the screen, so the
    // tap lands on the building wherever the camera has moved. The building must be in view with
    // no popup over it, or something else takes the tap.
    engine::Camera& camera = *islandView.CameraOperatorView()->CameraToOperate();
    const engine::Vector3 screen =
        camera.WorldToScreenPoint(islandView.IsometricGridView()->GridPointToWorldPosition(building.Area().Center()));
    engine::testing::ScriptTap(script, {screen.x, screen.y});
    // Gives the tap time to be handled and whatever it opens time to appear, so callers can look
    // for a popup straight away.
    Run(1.5);
  }
  // A free place for the building on the island, or none.
  static std::optional<GridArea> FreeArea(const EventIsland& island, const EventIslandBuildingProperties& properties) {
    // Walks column by column and returns the first fit, so the same island gives the same place on
    // every run: (0, 5) is tried before (1, 0).
    for (int x = 0; x < 56; ++x) {
      for (int y = 0; y < 48; ++y) {
        const GridArea at({x, y}, properties.Size());
        if (island.CanPlaceBuilding(properties, at, properties.SurfaceType(), nullptr)) return at;
      }
    }
    return std::nullopt;
  }
  // Buys the building at the first free place at once and finishes it with a tap; null when there
  // is no room or the purchase failed.
  EventIslandBuilding* BuildAtOnce(EventIslandView& islandView, const EventIslandBuildingProperties& properties) {
    EventIsland& island = *islandView.EventIsland();
    const std::optional<GridArea> area = FreeArea(island, properties);
    if (!area) return nullptr;
    // Stays null unless the purchase hands back a building, which is how a refused purchase
    // reaches the caller.
    IIslandBuilding* bought = nullptr;
    // The instant purchase skips the construction time but still leaves the building waiting for a
    // tap to finish it, which is why this helper taps it afterwards.
    island.BuyBuilding(properties, *area, {.Cost = properties.BaseConstructionCost(), .Instant = true},
                       [&bought](IIslandBuilding* building) { bought = building; });
    Run(1);
    auto* building = dynamic_cast<EventIslandBuilding*>(bought);
    if (building != nullptr) TapBuilding(islandView, *building);
    return building;
  }
  static std::string Shown(const LumoText* text) {
    // A missing or hidden label reads as an empty string, so comparing with an expected text also
    // checks that the label can be seen.
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
  }

};

// Follows a whole first visit: help popup, flight, the display's contents, a purchase, a warning,
// the way home and a second flight. The steps build on each other, so amounts and open popups
// carry over from one to the next.
TEST_F(EventIslandSceneTest, TheEventsButtonFliesToTheIslandWhoseDisplayShowsItsCashAndTheHomeButtonFliesBack) {
  model = testing::LoadNewGameScene(clock, [this](Game& game) {
    // An assertion in a lambda leaves the lambda, not the test, so the null check on the event
    // below is what stops the test when the sample could not be added.
    ASSERT_TRUE(testing::SampleEventIsland().AddTo(game, clock.clock(), 72));
  }, true);
  Run(1);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  ASSERT_NE(event, nullptr);
  auto* hud = FindInScene<HUDView>(GameScenes::Game);
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(eventView, nullptr);
  ASSERT_NE(eventView->EventButton(), nullptr);
  // The first visit's introduction holds the display for a while; the event's help comes first.
  InfoPanelsPopup* help = WaitForTheHelp(*eventView);
  ASSERT_NE(help, nullptr) << "the event explains itself before its island opens";
  EXPECT_EQ(help->ShownPanels().size(), 3u) << "its cash, its blocks and its final reward";
  // Texts are compared with the translation of their key rather than with fixed words, so
  // rewording a translation does not break the test.
  EXPECT_EQ(Shown(help->GetParts().button->mainText()), Localization::Translate(Localization::Key("play_now")));
  EventIslandHUDView* eventHud = eventView->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  // The event's display already exists at home but is switched off; the same object is expected to
  // be on after the flight.
  EXPECT_FALSE(eventHud->gameObject()->activeSelf());
  // Taken before anything is bought, as the baseline for the check that the event never touches
  // the town's cash.
  const std::int64_t townCash = game.Balance().GetValue(CurrencyType::Cash);
  Run(1);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-help.png"));

  Tap(help->GetParts().button);
  // The flight takes time, so the test steps until the island's view is shown instead of looking
  // for it at once.
  auto* islandView = RunUntilShown<EventIslandView>();
  ASSERT_NE(islandView, nullptr) << "the help's play button flew the player to the event's island";
  EXPECT_TRUE(event->HasClickedPlayNow());
  EXPECT_EQ(islandView->EventIsland(), EventIslandOpener::IslandOf(*event));
  EXPECT_NE(game.GameplayFeaturesManager().GetFeature(GameplayFeatureType::EventIsland_ExpansionChests), nullptr)
      << "the island's chests count among the game's sources of currencies";
  EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the town's display stands back";
  ASSERT_TRUE(eventHud->gameObject()->activeSelf());
  EXPECT_EQ(Shown(eventHud->Objects().titleLabel), Localization::Translate(Localization::Key("event_island_spring_title")));
  EXPECT_NE(Shown(eventHud->Objects().titleLabel), "");
  CurrencyBarView* cash = eventHud->Objects().cashBar->BarView();
  EXPECT_EQ(cash->CurrencyType(), CurrencyType::EventIsland_Currency1);
  // The later amounts are all reckoned from this balance of 300.
  const std::int64_t start = game.Balance().GetValue(CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(start, 300) << "the start reward was paid";
  // Compares the value the bar is heading for, so the check does not depend on how far its count
  // has run.
  EXPECT_EQ(cash->EndValue(), engine::Decimal(start));
  EXPECT_TRUE(eventHud->Objects().warehouseBadge->activeSelf()) << "the start building waits in the warehouse";
  // The stock at this point is the one start building, and the badge shows whole buildings.
  EXPECT_EQ(Shown(eventHud->Objects().warehouseCount), "1");
  EventCityStatsBars* stats = eventHud->Objects().cityStatsBars;
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(stats->gameObject()->activeInHierarchy()) << "the island's happiness, people and jobs";
  ASSERT_EQ(stats->Bars().size(), 3u);
  const float happiness = stats->Bars()[0]->Display()->Progress();
  EXPECT_GT(happiness, 0) << "the island's base happiness";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-hud.png"));
  EXPECT_NE(eventHud->Objects().timer->TimeLeftSeconds(), 0) << "the banner counts down the live event";
  // A tap on the banner tells how the event is played again.
  ASSERT_NE(eventHud->Objects().bannerButton, nullptr);
  // Unlike the event's button on a later visit, the banner asks for the help outright, so it opens
  // although the event has been played.
  Tap(eventHud->Objects().bannerButton);
  Run(1.5);
  EXPECT_NE(ShownPopup<InfoPanelsPopup>(), nullptr) << "the banner opens the event's help";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-banner-help.png"));
  // Clears the help away before the next step, since an open popup would take the tap meant for
  // the display.
  game.PopupManager().CloseAllPopups(true);
  Run(1);
  // The settings open from the island too.
  ASSERT_NE(eventHud->Objects().settingsButton, nullptr);
  Tap(eventHud->Objects().settingsButton);
  Run(1.5);
  EXPECT_NE(ShownPopup<SettingsPopup>(), nullptr);
  game.PopupManager().CloseAllPopups(true);
  Run(1);

  // A cottage bought on the island: its price, then its reward, in the event's cash.
  EventIsland& island = *islandView->EventIsland();
  const auto* cottage = event->EventProperties().BuildingPropertiesList().GetBuildingProperties("springCottage");
  ASSERT_NE(cottage, nullptr);
  const std::optional<GridArea> area = FreeArea(island, *cottage);
  ASSERT_TRUE(area.has_value()) << "the island has room";
  IIslandBuilding* bought = nullptr;
  // Bought through the island rather than by taps, because this part is about which wallet pays;
  // the building is kept so that it can be pressed below.
  island.BuyBuilding(*cottage, *area, {.Cost = cottage->BaseConstructionCost(), .Instant = true},
                     [&bought](IIslandBuilding* building) { bought = building; });
  Run(1);
  ASSERT_NE(bought, nullptr);
  // The price is 80, so 300 becomes 220.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1), start - 80);
  auto* building = dynamic_cast<EventIslandBuilding*>(bought);
  ASSERT_NE(building, nullptr);
  // An instant building still waits to be finished. Pressing it does that and pays the
  // construction reward, which the run below gives time to arrive.
  building->OnPressed();
  Run(3);
  // 300 less the price of 80 plus the reward of 20 leaves 240, all in the event's currency.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1), start - 80 + 20)
      << "the cottage's construction reward is the event's cash";
  // 240 again, now read from the display: the bar has to follow the wallet without being told
  // about the purchase.
  EXPECT_EQ(cash->EndValue(), engine::Decimal(start - 60)) << "the bar follows the wallet";
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), townCash) << "the town's cash is untouched";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-built.png"));

  // The cottage waits for happier people: the warning's button leads to the event's warehouse.
  auto* tooltip = stats->gameObject()->GetComponentInChildren<CityStatsBarTooltip>();
  ASSERT_NE(tooltip, nullptr);
  // Needs the feature flags to have reached the statistics, since without them the tooltips are
  // never bound.
  ASSERT_TRUE(tooltip->IsVisible()) << "the top warning pops up by itself";
  ASSERT_TRUE(tooltip->ButtonRoot()->activeInHierarchy());
  // It opens over the buttons beneath the bars: where its title meets the settings' gear, no gear shows.
  {
    // Finds the rectangle that title and gear share: the larger of the left edges to the smaller
    // of the right ones, and the same vertically. With the title from 100 to 300 and the gear from
    // 250 to 320, columns 250 to 300 are read. Corners 0 and 2 lie opposite each other, and the
    // vertical ones are sorted first so that their order does not matter.
    const auto title = tooltip->TitleText()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto gear = eventHud->Objects().settingsButton->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const int left = static_cast<int>(std::max(title[0].x, gear[0].x));
    const int right = static_cast<int>(std::min(title[2].x, gear[2].x));
    const int top = static_cast<int>(std::max(std::min(title[0].y, title[2].y), std::min(gear[0].y, gear[2].y)));
    const int bottom = static_cast<int>(std::min(std::max(title[0].y, title[2].y), std::max(gear[0].y, gear[2].y)));
    // Without a real overlap the loop below would read no pixels and the check would pass without
    // testing anything.
    ASSERT_GT(right - left, 10) << "the title reaches under the gear";
    ASSERT_GT(bottom - top, 10);
    int gearBlue = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const engine::Color32 pixel = renderer->ReadPixel(x, y);
        // Counts a pixel as the gear's when blue leads red by more than 60 and green by more than
        // 20: (40, 120, 200) counts, while white does not because its channels are equal.
        if (pixel.b > pixel.r + 60 && pixel.b > pixel.g + 20) ++gearBlue;
      }
    }
    EXPECT_EQ(gearBlue, 0);
  }
  // Runs the callback that the statistics gave their tooltips, which opens the event's warehouse
  // whatever building the warning is about.
  Tap(tooltip->ButtonRoot()->GetComponentInChildren<LumoButton>());
  Run(1.5);
  EXPECT_NE(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr);
  game.PopupManager().CloseAllPopups(true);
  Run(1);

  // The button asks the islands manager to close the event's island; both displays then switch
  // over by the island in view, as checked below.
  Tap(eventHud->Objects().worldMapButton);
  ASSERT_NE(RunUntilShown<IslandView>(), nullptr) << "the home button flew back";
  EXPECT_EQ(game.IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandA);
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  EXPECT_FALSE(eventHud->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-back-home.png"));

  // Played once, the event's button flies straight to the island.
  for (int i = 0; i < 20 && !eventView->EventButton()->gameObject()->activeInHierarchy(); ++i) Run(0.5);
  // The loop above waits up to 20 steps of half a second and stops as soon as the button shows;
  // this separates a button that never came from one in the wrong state.
  ASSERT_TRUE(eventView->EventButton()->gameObject()->activeInHierarchy()) << "the event shows its button at home";
  auto* eventButton = dynamic_cast<EventIslandEventButton*>(eventView->EventButton());
  ASSERT_NE(eventButton, nullptr);
  EXPECT_FALSE(eventButton->IsLocked());
  EXPECT_TRUE(eventButton->GetParts().attentionBadge->activeSelf()) << "the island's cranes are free";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-button-at-home.png"));
  Tap(eventView->EventButton());
  // Read right after the tap, before the flight has ended.
  EXPECT_FALSE(eventButton->GetParts().attentionBadge->activeSelf()) << "a press hides the badge";
  EXPECT_EQ(ShownPopup<InfoPanelsPopup>(), nullptr) << "no help once played";
  // The second flight has no help in between, so the island's view is all there is to wait for.
  EXPECT_NE(RunUntilShown<EventIslandView>(), nullptr);
}

// Checks the buttons that InitializeTownButtons binds, first their presence and switches, then
// what a tap on the magnifier, the roads button and the gold bar's plus leads to on the event's
// island.
TEST_F(EventIslandSceneTest, TheIslandsDisplayCarriesTheTownsTogglesAndPhotoTheEventsCranesOverviewAndItsShop) {
  // The run's first scene registers the roads' pictures; this test opens the game scene at once.
  const std::unique_ptr<RoadLayerSettingsAssetCollection> roadLayers = RoadLayerSettingsAssetCollection::Load();
  const std::unique_ptr<RoadSettingsAssetCollection> roadPictures = RoadSettingsAssetCollection::Load();
  // Both collections have to be initialised before the next step loads the scene that needs the
  // roads' pictures.
  roadLayers->Initialize();
  roadPictures->Initialize();
  EventIslandView* islandView = StartOnTheEventsIsland(testing::SampleEventIsland());
  ASSERT_NE(islandView, nullptr);
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  EventIslandHUDView* eventHud = eventView->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  // Refers to the display's own set of scene objects, so it holds as long as that display stands.
  const EventIslandHUDView::SceneObjects& shown = eventHud->Objects();
  // Every button is asserted first, because the checks below follow these pointers directly.
  ASSERT_NE(shown.videoButton, nullptr);
  ASSERT_NE(shown.magnifyingGlassToggle, nullptr);
  ASSERT_NE(shown.upgradesToggle, nullptr);
  ASSERT_NE(shown.photoModeButton, nullptr);
  ASSERT_NE(shown.cranesOverviewButton, nullptr);
  ASSERT_NE(shown.roadsButton, nullptr);
  Run(1);
  EXPECT_TRUE(shown.magnifyingGlassToggle->Region()->IsEnabled());
  EXPECT_TRUE(shown.photoModeButton->Region()->IsEnabled());
  EXPECT_TRUE(shown.roadsButton->gameObject()->activeInHierarchy());
  // The button is in the scene, but its region is off: this sample leaves the event's overview
  // switch off, and the town's flags have no say in it.
  EXPECT_FALSE(shown.cranesOverviewButton->GetComponent<HUDRegion>()->IsEnabled())
      << "the event's own switch, off in its balance lines, rules the island's overview button";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-hud-buttons.png"));

  // The magnifier hides the island's tiles and shows them again.
  const bool hidden = IsometricGridView::TilesHidden();
  // The hidden state is static, shared by all grids, so it is compared with what it was before the
  // tap rather than with a fixed value.
  Tap(shown.magnifyingGlassToggle);
  Run(0.5);
  EXPECT_NE(IsometricGridView::TilesHidden(), hidden);
  // The second tap proves that the toggle works both ways and leaves the shared state as it was
  // found.
  Tap(shown.magnifyingGlassToggle);
  Run(0.5);
  EXPECT_EQ(IsometricGridView::TilesHidden(), hidden);

  // The roads button opens the drawing on the event's island, with the road types to choose from.
  EventIsland& island = *islandView->EventIsland();
  Tap(shown.roadsButton);
  // Asked of the event's island itself, which proves that the drawing started there and not on the
  // town's.
  ASSERT_NE(island.RoadBuilder()->CurrentProcess(), nullptr);
  auto* roadTypes = FindInScene<RoadSelectionPopup>(GameScenes::Game);
  ASSERT_NE(roadTypes, nullptr);
  Run(1);
  EXPECT_TRUE(roadTypes->IsOpen());
  EXPECT_NE(roadTypes->TryGetButton(RoadType::Road), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-roads.png"));
  // Cancels the drawing as the popup's own button would; the process has to be gone before the
  // next step uses the display again.
  roadTypes->OnCancelRoadClicked();
  Run(1);
  EXPECT_EQ(island.RoadBuilder()->CurrentProcess(), nullptr);

  // The gold bar's plus opens the shop on gold, without the town's buildings, which cannot stand here.
  auto* plus = shown.goldBar->gameObject()->GetComponentInChildren<LumoButton>();
  ASSERT_NE(plus, nullptr);
  // The plus is the first button found under the gold bar, so another button placed before it
  // there would be tapped instead.
  Tap(plus);
  Run(1.5);
  auto* shop = ShownPopup<ShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->LastOpenedTab(), ShopMenuTabs::Gold);
  ShopPopupTabController* tabs = shop->TabController();
  ASSERT_NE(tabs, nullptr);
  // The four tabs of town buildings must exist and be switched off. Asserting that they exist
  // first keeps the visibility check from following a null pointer.
  for (ShopMenuTabs tab : {ShopMenuTabs::Residential, ShopMenuTabs::Commercial, ShopMenuTabs::Community,
                           ShopMenuTabs::Decorations}) {
    ASSERT_NE(tabs->GetTab(tab), nullptr);
    EXPECT_FALSE(tabs->GetTab(tab)->gameObject()->activeSelf()) << static_cast<int>(tab);
  }
  // The counterpart of the loop above: a shop that hid all its tabs would pass that loop but fail
  // here.
  EXPECT_TRUE(tabs->GetTab(ShopMenuTabs::Gold)->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-shop.png"));
  GetGame().PopupManager().CloseAllPopups(true);
  Run(1);
}

// Takes the start building from the warehouse to the island by taps, with its price, the preview,
// the badge and the empty list checked on the way.
TEST_F(EventIslandSceneTest, TheDisplaysWarehouseListsTheStartBuildingWhichIsBuiltOnTheEventsIslandByTaps) {
  auto* islandView = StartOnTheEventsIsland(testing::SampleEventIsland());
  ASSERT_NE(islandView, nullptr);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  EventIslandHUDView* eventHud = eventView->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  EventIslandBuildingWarehouseManager& warehouse = event->BuildingWarehouseManager();
  ASSERT_EQ(warehouse.NewBuildingCount(), 1) << "the start building waits in the warehouse";
  // Kept as a reference to the properties, whose address later proves that the card and the
  // finished building are of this very kind.
  const EventIslandBuildingProperties& start = warehouse.NewBuildings().front()->BuildingProperties();
  IGameplayFeature* profit = game.GameplayFeaturesManager().GetFeature(GameplayFeatureType::EventIsland_BuildingProfit);
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->SupportedCurrencies(), (std::vector<CurrencyType>{CurrencyType::EventIsland_Currency1}))
      << "what the event's shops earn";
  const std::int64_t townCash = game.Balance().GetValue(CurrencyType::Cash);

  Tap(eventHud->Objects().warehouseButton);
  Run(1.5);
  auto* popup = ShownPopup<EventIslandBuildingWarehousePopup>();
  ASSERT_NE(popup, nullptr) << "the display's warehouse button opens the event's warehouse";
  EXPECT_EQ(popup->ActiveTab(), BuildingWarehouseTab::Rewarded);
  EXPECT_FALSE(popup->GetParts().messageContainer->activeSelf()) << "a list with a building has no message";
  EventIslandBuildingWarehousePopupRecyclerLayout& rewarded = *popup->GetParts().rewardedRecyclerLayout;
  ASSERT_EQ(rewarded.Elements()->size(), 1u);
  EventIslandBuildingWarehouseItemView* card = nullptr;
  ASSERT_TRUE(rewarded.TryGetElementView(rewarded.Elements()->front(), card));
  // Compares addresses: the card has to refer to the same properties object, not to one that
  // merely looks alike.
  EXPECT_EQ(&card->StoredBuilding()->BuildingProperties(), &start);
  EXPECT_TRUE(card->GetParts().newBannerContainer->activeSelf()) << "never seen before";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-warehouse.png"));

  // The stored tab has nothing but the empty slot.
  popup->SetActiveTab(BuildingWarehouseTab::Stored);
  Run(0.5);
  EventIslandBuildingWarehousePopupRecyclerLayout& stored = *popup->GetParts().storedRecyclerLayout;
  // The empty slot is an element of its own, so an empty store counts one element, and it is told
  // apart by holding no group of buildings.
  ASSERT_EQ(stored.Elements()->size(), 1u);
  EXPECT_FALSE(stored.Elements()->front().GroupedWarehouseBuildings.has_value());
  EXPECT_FALSE(popup->GetParts().messageContainer->activeSelf());
  // The card found earlier belongs to this tab's list, so the tab has to be back in view before
  // its button can be tapped.
  popup->SetActiveTab(BuildingWarehouseTab::Rewarded);
  Run(0.5);

  // Place: the placing bar on the event's island.
  const std::int64_t eventCash = game.Balance().GetValue(CurrencyType::EventIsland_Currency1);
  Tap(card->GetParts().placeButtonView->GetComponentInChildren<LumoButton>());
  Run(1.5);
  auto* bar = ShownPopup<BuildConfirmPopup>();
  ASSERT_NE(bar, nullptr);
  EventIsland& island = *islandView->EventIsland();
  BuildingBuilder& builder = island.BuildingBuilder();
  // The builder belongs to the event's island; its mode shows that the tap started placing there
  // and not on the town's island.
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building) << "placing on the event's island";
  ASSERT_TRUE(builder.BuildingPreview()->CanPlace());
  // Read while the preview still stands, because this index is how the finished building is found
  // after the confirmation.
  const GridIndex at = builder.BuildingPreview()->Area().Index();
  // The preview stands over the chosen tile, on screen, and is what the player sees there.
  BuildingPreviewView* previewView = islandView->BuildingBuilderView()->PreviewBuildingView();
  ASSERT_NE(previewView, nullptr);
  EXPECT_TRUE(previewView->gameObject()->activeInHierarchy());
  engine::Camera& camera = *islandView->CameraOperatorView()->CameraToOperate();
  // Tile and preview go through the same camera, so they can be compared on screen, where one
  // pixel of rounding is allowed.
  const engine::Vector3 tile = camera.WorldToScreenPoint(islandView->IsometricGridView()->GridIndexToWorldPosition(at));
  const engine::Vector3 drawn = camera.WorldToScreenPoint(previewView->transform()->position());
  EXPECT_NEAR(drawn.x, tile.x, 1);
  EXPECT_NEAR(drawn.y, tile.y, 1);
  const engine::Vector3 sprite = camera.WorldToScreenPoint(previewView->CameraPositionTarget());
  // The samples below read pixels around this point, so it first has to lie within the 1280 by 720
  // picture.
  ASSERT_GT(sprite.x, 0);
  ASSERT_LT(sprite.x, 1280);
  ASSERT_GT(sprite.y, 0);
  ASSERT_LT(sprite.y, 720);
  // Screen points count upwards from the bottom while pixel rows are read from the top, hence the
  // flip: a point at height 100 with an offset of 20 is read from row 720 - 1 - 120 = 599.
  const auto pixelAt = [this](const engine::Vector3& screen, float dx, float dy) {
    return renderer->ReadPixel(static_cast<int>(screen.x + dx), 720 - 1 - static_cast<int>(screen.y + dy));
  };
  const std::vector<engine::Vector2> samples = {{0, 0}, {0, 20}, {-20, -10}, {20, -10}};
  std::vector<engine::Color32> withPreview;
  // The first half of a before-and-after comparison: these colours are taken with the preview on
  // and read again with it hidden.
  for (const engine::Vector2 d : samples) withPreview.push_back(pixelAt(sprite, d.x, d.y));
  previewView->gameObject()->SetActive(false);
  // A frame has to be drawn without the preview before the pixels are read, or the old picture
  // would be compared with itself.
  Run(0.1);
  int changed = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!(pixelAt(sprite, samples[i].x, samples[i].y) == withPreview[i])) ++changed;
  }
  // The preview comes back before the purchase is confirmed, so the rest of the test goes on from
  // the scene the player would have.
  previewView->gameObject()->SetActive(true);
  Run(0.1);
  // Three of the four samples have to differ; one may happen to match the ground behind the
  // building.
  EXPECT_GE(changed, 3) << "the preview's building is drawn where it stands";
  // As on the town's island, only the banner and the bars stay while placing.
  EXPECT_FALSE(eventHud->Objects().warehouseButton->GetComponent<HUDRegion>()->IsVisible());
  EXPECT_FALSE(eventHud->Objects().worldMapButton->GetComponent<HUDRegion>()->IsVisible());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-warehouse-placing.png"));
  Tap(bar->Objects().confirmButton);
  Run(1.5);
  // Looked up in the island's grid at the preview's index, so this proves both that the building
  // exists and that it stands where the player saw it.
  auto* built = dynamic_cast<EventIslandBuilding*>(island.IsometricGrid().GetGridObject(at));
  ASSERT_NE(built, nullptr) << "the building stands on the event's island";
  EXPECT_EQ(&built->BuildingProperties(), &start);
  EXPECT_EQ(warehouse.AllBuildingsCount(), 0) << "it left the warehouse";
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), townCash) << "the town's cash is untouched";
  // Building from the warehouse is not free: its base construction cost is taken from the event's
  // cash, and the check above shows that the town's stays as it was.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1),
            eventCash - start.BaseConstructionCost().Value())
      << "built at its price in the event's cash";
  // The stock went from 1 to 0, and the badge switches off once the shown count has fallen to one
  // half.
  EXPECT_FALSE(eventHud->Objects().warehouseBadge->activeSelf());
  // An exact comparison, so the run after the confirmation has to outlast the badge's count-down.
  EXPECT_EQ(eventHud->WarehouseCountShown(), engine::Decimal::Zero) << "the count has run down to the warehouse's";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-warehouse-built.png"));

  // Tapped while it is being built, the building offers its speed-up.
  ASSERT_EQ(built->State(), BuildingState::Constructing);
  TapBuilding(*islandView, *built);
  EXPECT_NE(ShownPopup<SpeedupPopup>(), nullptr) << "a tap on the building under construction";
  game.PopupManager().CloseAllPopups(true);
  Run(1);

  // Now empty, the warehouse says so.
  Tap(eventHud->Objects().warehouseButton);
  Run(1.5);
  // Fetched again, because the pointer from before was to the popup of the earlier opening.
  popup = ShownPopup<EventIslandBuildingWarehousePopup>();
  ASSERT_NE(popup, nullptr);
  // The message appears now that the rewarded list is empty, whereas the stored tab above, with
  // its empty slot, showed none.
  ASSERT_TRUE(popup->GetParts().messageContainer->activeSelf());
  EXPECT_EQ(Shown(popup->GetParts().messageText), Localization::Translate(Localization::Key("no_rewarded_buildings")));
  EXPECT_FALSE(popup->GetParts().messageButtonContainer->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-warehouse-empty.png"));
}

// The event's warehouse reads from where the reader starts: in Arabic the first card stands
// rightmost and the row opens scrolled to its right end, the tabs open the head at its right with the
// filter bar's buttons following leftwards, and each card's new banner stands on its right.
class EventIslandWarehouseRowTest : public EventIslandSceneTest, public ::testing::WithParamInterface<bool> {};

// Runs once in English and once in Arabic. The shared helpers take the direction and check the
// row, the head, the cards and the filter panel against it.
TEST_P(EventIslandWarehouseRowTest, TheHeadAndTheCardsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  auto* islandView = StartOnTheEventsIsland(testing::SampleEventIsland());
  ASSERT_NE(islandView, nullptr);
  // Switched before the warehouse opens, so that the popup and its cards are laid out in the
  // language under test.
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  EventIslandEvent* event = GetGame().EventIslandEventManager().CurrentEventIslandEvent();
  // More cards than the row shows at once: a card holds each kind at each level.
  for (const EventIslandBuildingProperties* kind : event->EventProperties().BuildingPropertiesList().GetAllBuildingProperties()) {
    // Each kind is saved at levels 1, 2 and 3. The cottage and the stall alone make 2 x 3 = 6
    // cards, which is the least the test asks for below.
    for (std::int32_t level = 1; level <= 3; ++level) {
      event->BuildingWarehouseManager().SaveBuilding(*kind, -1, level, true, BuildingObtainSource::Unknown, std::nullopt);
    }
  }
  EventIslandHUDView* eventHud = FindInScene<EventIslandEventView>(GameScenes::Game)->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  Tap(eventHud->Objects().warehouseButton);
  Run(1.5);
  auto* popup = ShownPopup<EventIslandBuildingWarehousePopup>();
  ASSERT_NE(popup, nullptr);
  EventIslandBuildingWarehousePopupRecyclerLayout& row = *popup->GetParts().rewardedRecyclerLayout;
  const std::size_t count = row.Elements()->size();
  // With fewer cards the row might fit on the screen, and there would be no scrolled start to
  // check.
  ASSERT_GE(count, 6u);
  testing::ExpectRowReadsFromItsStart(row, count, arabic);
  const EventIslandBuildingWarehousePopup::Parts& parts = popup->GetParts();
  testing::ExpectWarehouseHeadReadsFromItsStart(*parts.tabController, *parts.filterView, arabic);
  std::set<std::string> checked;
  for (std::size_t i = 0; i < count; ++i) {
    // The row need not hold a view for each of its elements, so missing ones are skipped. Each
    // checked card adds the names of the parts it showed.
    if (const engine::Component* card = row.ViewAt(i)) checked.merge(testing::ExpectWarehouseCardReadsFromItsStart(card, arabic));
  }
  // Since cards can be skipped and may lack a part, this makes sure that the banner, the info
  // button and the size were each checked at least once.
  for (const char* part : {"New", "Info", "Size"}) EXPECT_TRUE(checked.contains(part)) << part;
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "event-island-warehouse-row-ar.png"
                                                   : "event-island-warehouse-row-en.png")));
  Tap(parts.filterView->GetParts().filterButton);
  Run(0.7);
  // The helper returns how much it found to check; asking for at least two keeps an empty panel
  // from passing.
  EXPECT_GE(testing::ExpectFilterPanelReadsFromItsStart(*parts.filterView, arabic), 2u);
  ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "event-island-warehouse-filter-ar.png"
                                                   : "event-island-warehouse-filter-en.png")));
}

// The parameter is whether the language is Arabic; the naming function makes test names end in
// Arabic or English instead of a number.
INSTANTIATE_TEST_SUITE_P(Languages, EventIslandWarehouseRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

// Takes one stall through its life: built, upgraded for the event's cash, finished by a tap, shown
// at its top level and put into the warehouse.
TEST_F(EventIslandSceneTest, AStandingBuildingsTapShowsItsPopupWhichUpgradesItAtTheEventsPricesAndStoresIt) {
  // A copy of its own, so the changed balance lines apply to this test alone.
  testing::SampleEventIsland sample;
  // The sample's stall grows once here: an upgrade for the event's cash or gold.
  const std::vector<std::string> upgrades = {"springStall.upgradeCosts = [40]", "springStall.upgradeInstantGold = [3]",
                                             "springStall.upgradeDurationSeconds = [20]",
                                             "springStall.profitPerLevel = [25,40]", "springStall.jobs = [4,6]"};
  // Replaces lines rather than just adding them, so that no key appears twice with different
  // values. For "springStall.jobs = [4,6]" the key is "springStall.jobs".
  for (const std::string& line : upgrades) {
    const std::string key = line.substr(0, line.find(" = "));
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the beginning of the line. The " = " after the key keeps longer keys that merely begin the
    // same way.
    std::erase_if(sample.lines, [&key](const std::string& l) { return l.rfind(key + " = ", 0) == 0; });
    sample.lines.push_back(line);
  }
  auto* islandView = StartOnTheEventsIsland(sample);
  ASSERT_NE(islandView, nullptr);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  EventIsland& island = *islandView->EventIsland();
  const auto* stall = event->EventProperties().BuildingPropertiesList().GetBuildingProperties("springStall");
  ASSERT_NE(stall, nullptr);
  // Levels count from 0: one upgrade cost gives the levels 0 and 1, so the top level is 1.
  ASSERT_EQ(stall->MaximumLevel(), 1);
  auto* building = BuildAtOnce(*islandView, *stall);
  ASSERT_NE(building, nullptr);
  // The helper's own tap was spent on finishing the building, so no popup may be open yet; the
  // next tap is the one that opens it.
  ASSERT_EQ(building->State(), BuildingState::Normal) << "the first tap finishes the construction";
  EXPECT_EQ(ShownPopup<EventIslandBuildingPopup>(), nullptr);

  // Built: the popup with its upgrade at the event's prices and the three buttons.
  TapBuilding(*islandView, *building);
  auto* popup = ShownPopup<EventIslandBuildingPopup>();
  ASSERT_NE(popup, nullptr) << "a tap on a standing building opens its popup";
  EXPECT_EQ(popup->Building(), building);
  const EventIslandBuildingPopup::Parts& parts = popup->GetParts();
  EXPECT_EQ(Shown(parts.popupWindow->TitleText()), Localization::Translate(stall->LocalizedName()));
  EXPECT_EQ(Shown(parts.popupWindow->SubtitleText()), Localization::Translate(Localization::Key("rarity_common")));
  // The stall is drawn from its parts, as the town's popup draws its buildings.
  ASSERT_FALSE(parts.buildingImage->ChildImages().empty());
  EXPECT_EQ(parts.buildingImage->ChildImages().front()->Image()->sprite().name(), "buildings/" + stall->PrefabName());
  const BuildingPopupPurchaseButtonsContent::Parts& purchase = parts.purchaseButtonsContent->GetParts();
  ASSERT_TRUE(purchase.root->activeSelf());
  // The title names the level to be reached, which is 1 for a new building at level 0.
  EXPECT_EQ(Shown(purchase.titleText),
            Localization::Translate(Localization::Format(Localization::Key("upgrade_to_level_x"), {Localization::Integer(1)})));
  // 40 of the event's cash and 3 gold are the first entries of the upgrade lines set above, read
  // at the building's current level.
  EXPECT_EQ(purchase.timedPurchaseButton->CurrentPrice(), Currency(CurrencyType::EventIsland_Currency1, 40));
  EXPECT_EQ(purchase.instantPurchaseButton->CurrentPrice(), Currency::GoldCurrency(3));
  EXPECT_FALSE(purchase.maxLevelTextRoot->activeSelf());
  const BuildingPopupButtonsContent::Parts& buttons = parts.buttonsContent->GetParts();
  EXPECT_TRUE(buttons.root->activeSelf());
  EXPECT_TRUE(buttons.demolishButton->gameObject()->activeSelf()) << "the event lets buildings be demolished";
  EXPECT_FALSE(parts.warning.root->activeSelf()) << "the stall needs no road";
  // Its figures: the profit, its count-down and the staff, with what the next level adds.
  std::vector<BuildingPropertyLineView*> lines = popup->ShownPropertyLines();
  // The lines are read by position below: profit first, then the time until it is due, then the
  // staff.
  ASSERT_EQ(lines.size(), 3u);
  // Formats a gain with its plus sign as the game does, so the expected text follows the
  // language's number format.
  const auto plus = [](std::int64_t value) {
    return Localization::Translate(Localization::Integer(value, NumberFormatting::PlusX));
  };
  EXPECT_EQ(Shown(lines[0]->GetParts().name), Localization::Translate(Localization::Key("profit")));
  EXPECT_EQ(Shown(lines[0]->GetParts().amount), "25");
  // The profit grows from 25 to 40, so the gain shown is 15.
  EXPECT_EQ(Shown(lines[0]->GetParts().upgradeAmount), plus(15));
  EXPECT_EQ(Shown(lines[1]->GetParts().name), Localization::Translate(Localization::Key("time_until_profit_label")));
  EXPECT_FALSE(Shown(lines[1]->GetParts().amount).empty()) << "the profit's count-down";
  EXPECT_EQ(Shown(lines[2]->GetParts().name), Localization::Translate(Localization::Key("employees")));
  // How many people work there depends on the island, so just the number of jobs after the slash
  // is compared.
  EXPECT_NE(Shown(lines[2]->GetParts().amount).find("/4"), std::string::npos) << "staff of the four jobs";
  // From 4 jobs to 6 is a gain of 2.
  EXPECT_EQ(Shown(lines[2]->GetParts().upgradeAmount), plus(2));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-building-popup.png"));

  // The timed upgrade takes the event's cash and a crane; the popup makes way for it.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::EventIsland_Currency1);
  Tap(purchase.timedPurchaseButton->Button());
  Run(1.5);
  EXPECT_EQ(building->State(), BuildingState::Upgrading);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::EventIsland_Currency1), cash - 40);
  EXPECT_EQ(ShownPopup<EventIslandBuildingPopup>(), nullptr) << "the upgrade closed the popup";
  // While it is upgrading, a tap leads to the speed-up and not to the building's own popup.
  TapBuilding(*islandView, *building);
  EXPECT_NE(ShownPopup<SpeedupPopup>(), nullptr) << "an upgrading building offers its speed-up";
  game.PopupManager().CloseAllPopups(true);
  // Just over the upgrade's 20 seconds, so the time has run out.
  Run(21);
  // The end of the time does not raise the level by itself: the building waits for a tap, and
  // after that tap it is back to normal at level 1.
  ASSERT_EQ(building->State(), BuildingState::WaitingForUpgradeFinish);
  TapBuilding(*islandView, *building);
  ASSERT_EQ(building->State(), BuildingState::Normal);
  EXPECT_EQ(building->CurrentLevel(), 1);

  // At the top level only the max title stands; the warehouse button puts the building away.
  TapBuilding(*islandView, *building);
  popup = ShownPopup<EventIslandBuildingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(purchase.maxLevelTextRoot->activeSelf());
  // The title for the top level replaces both ways to buy, so neither the timed nor the instant
  // button may show.
  EXPECT_FALSE(purchase.timedPurchaseButton->IsShown());
  EXPECT_FALSE(purchase.instantPurchaseButton->IsShown());
  lines = popup->ShownPropertyLines();
  ASSERT_EQ(lines.size(), 3u);
  // The second entry of the profit line, which belongs to level 1.
  EXPECT_EQ(Shown(lines[0]->GetParts().amount), "40") << "the top level's profit";
  EXPECT_FALSE(lines[0]->GetParts().upgradeAmountRoot->activeInHierarchy()) << "no level to grow to";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-building-popup-max.png"));
  // Read before the building is put away, because the place is needed afterwards to show that it
  // is empty.
  const GridIndex at = building->Area().Index();
  Tap(buttons.warehouseButton);
  Run(1.5);
  EXPECT_EQ(island.IsometricGrid().GetGridObject(at), nullptr) << "the stall left the island";
  // The start building was never placed in this test, so together with the stall the warehouse
  // holds two.
  EXPECT_EQ(event->BuildingWarehouseManager().AllBuildingsCount(), 2) << "beside the start building";
  EXPECT_EQ(ShownPopup<EventIslandBuildingPopup>(), nullptr);
}


// A standing building without its road says so, and the warning's button starts drawing roads on the
// event's island in the popup's place.
TEST_F(EventIslandSceneTest, ARoadlessBuildingsWarningStartsDrawingRoadsOnTheIsland) {
  testing::SampleEventIsland sample;
  // Removes the sample's own line for the road check before the opposite setting is added, so that
  // the key appears once.
  std::erase_if(sample.lines, [](const std::string& l) { return l.rfind("springStall.checkForRoad = ", 0) == 0; });
  sample.lines.push_back("springStall.checkForRoad = true");
  auto* islandView = StartOnTheEventsIsland(sample);
  ASSERT_NE(islandView, nullptr);
  EventIsland& island = *islandView->EventIsland();
  const auto* stall = GetGame().EventIslandEventManager().CurrentEventIslandEvent()->EventProperties()
                          .BuildingPropertiesList().GetBuildingProperties("springStall");
  ASSERT_NE(stall, nullptr);
  auto* building = BuildAtOnce(*islandView, *stall);
  ASSERT_NE(building, nullptr);
  ASSERT_EQ(building->State(), BuildingState::Normal);
  // A precondition: the first free place has no road beside it. If it had one, there would be no
  // warning to test.
  ASSERT_FALSE(building->HasRoad());

  TapBuilding(*islandView, *building);
  auto* popup = ShownPopup<EventIslandBuildingPopup>();
  ASSERT_NE(popup, nullptr);
  const BuildingPopupWarningContent::Parts& warning = popup->GetParts().warning;
  ASSERT_TRUE(warning.root->activeSelf());
  EXPECT_TRUE(warning.roadWarningRoot->activeSelf());
  // The popup can warn about more than one thing; here just the road may be complained about.
  EXPECT_FALSE(warning.expansionWarningRoot->activeSelf());
  auto* buildRoads = warning.roadWarningRoot->GetComponentInChildren<LumoButton>();
  ASSERT_NE(buildRoads, nullptr) << "the warning offers something to do about it";
  EXPECT_EQ(Shown(buildRoads->gameObject()->GetComponentInChildren<LumoText>()),
            Localization::Translate(Localization::Key("build_roads")));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-building-no-road.png"));

  Tap(buildRoads);
  Run(1.5);
  EXPECT_EQ(ShownPopup<EventIslandBuildingPopup>(), nullptr) << "the popup makes way for the drawing";
  // The drawing runs on the event's island, in the same builder that the display's roads button
  // starts.
  ASSERT_NE(island.RoadBuilder()->CurrentProcess(), nullptr);
  auto* roadTypes = FindInScene<RoadSelectionPopup>(GameScenes::Game);
  ASSERT_NE(roadTypes, nullptr);
  EXPECT_TRUE(roadTypes->IsOpen());
  // Ends the drawing, so the scene is not left in the middle of it when the test finishes.
  roadTypes->OnCancelRoadClicked();
  Run(1);
}

// Opens a stored building's popup from its card and buys from there. It shows the kind's base
// figures, since no building stands yet that could have staff or a running count-down.
TEST_F(EventIslandSceneTest, AWarehouseCardsInfoShowsTheBuildingsFiguresAndBuildsItAtOnce) {
  auto* islandView = StartOnTheEventsIsland(testing::SampleEventIsland());
  ASSERT_NE(islandView, nullptr);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  EventIslandHUDView* eventHud = FindInScene<EventIslandEventView>(GameScenes::Game)->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  EventIslandBuildingWarehouseManager& warehouse = event->BuildingWarehouseManager();
  ASSERT_EQ(warehouse.NewBuildingCount(), 1);
  const EventIslandBuildingProperties& start = warehouse.NewBuildings().front()->BuildingProperties();
  Tap(eventHud->Objects().warehouseButton);
  Run(1.5);
  auto* warehousePopup = ShownPopup<EventIslandBuildingWarehousePopup>();
  ASSERT_NE(warehousePopup, nullptr);
  EventIslandBuildingWarehousePopupRecyclerLayout& rewarded = *warehousePopup->GetParts().rewardedRecyclerLayout;
  EventIslandBuildingWarehouseItemView* card = nullptr;
  ASSERT_TRUE(rewarded.TryGetElementView(rewarded.Elements()->front(), card));
  // The button is found by its path within the card, so renaming or moving either object in the
  // card's layout breaks this step.
  engine::Transform* info = card->transform()->Find("Image Bottom/Info");
  ASSERT_NE(info, nullptr) << "the card has its info button";
  ASSERT_TRUE(info->gameObject()->activeInHierarchy());

  Tap(info->gameObject()->GetComponent<LumoButton>());
  Run(1.5);
  auto* popup = ShownPopup<EventIslandBuildingPopup>();
  ASSERT_NE(popup, nullptr) << "the info button shows the building's popup over the warehouse";
  // A null building is how this popup is told from that of a standing one, which names the
  // building it was opened for.
  EXPECT_EQ(popup->Building(), nullptr) << "a building of the warehouse, not of the island";
  const EventIslandBuildingPopup::Parts& parts = popup->GetParts();
  EXPECT_EQ(Shown(parts.popupWindow->TitleText()), Localization::Translate(start.LocalizedName()));
  EXPECT_FALSE(parts.buttonsContent->GetParts().root->activeSelf()) << "nothing to move or demolish yet";
  EXPECT_FALSE(parts.warning.root->activeSelf());
  const std::vector<BuildingPropertyLineView*> lines = popup->ShownPropertyLines();
  ASSERT_EQ(lines.size(), 3u) << "profit, its period and the jobs";
  EXPECT_EQ(Shown(lines[0]->GetParts().amount), "25");
  // Nothing is running yet, so the second line shows the full period of 60 seconds rather than the
  // time left.
  EXPECT_EQ(Shown(lines[1]->GetParts().amount),
            Localization::Translate(Localization::TimeSpan(engine::TimeSpan::FromSeconds(60), false,
                                                           TimeSpanFormatting::TwoParts)));
  // With no staff to count, the jobs stand alone as 4, without the slash that a standing building
  // shows.
  EXPECT_EQ(Shown(lines[2]->GetParts().amount), "4");
  const BuildingPopupPurchaseButtonsContent::Parts& purchase = parts.purchaseButtonsContent->GetParts();
  EXPECT_EQ(Shown(purchase.titleText), Localization::Translate(Localization::Key("build")));
  // Both ways to build are priced as for a first construction: the base cost for the timed one and
  // the kind's instant price in gold for the other.
  EXPECT_EQ(purchase.timedPurchaseButton->CurrentPrice(), start.BaseConstructionCost());
  EXPECT_EQ(purchase.instantPurchaseButton->CurrentPrice(),
            Currency::GoldCurrency(start.ConstructionInstantGoldCost()));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-warehouse-info.png"));

  // Built at once from the popup: placed, then waiting for the tap that finishes it.
  Tap(purchase.instantPurchaseButton->Button());
  Run(1.5);
  EXPECT_EQ(ShownPopup<EventIslandBuildingPopup>(), nullptr);
  // Buying at once still goes through placing: the purchase is completed by the bar's confirm
  // button, not by the popup's.
  auto* bar = ShownPopup<BuildConfirmPopup>();
  ASSERT_NE(bar, nullptr) << "placing on the event's island";
  BuildingBuilder& builder = islandView->EventIsland()->BuildingBuilder();
  ASSERT_TRUE(builder.BuildingPreview()->CanPlace());
  const GridIndex at = builder.BuildingPreview()->Area().Index();
  Tap(bar->Objects().confirmButton);
  Run(1.5);
  auto* built = dynamic_cast<EventIslandBuilding*>(islandView->EventIsland()->IsometricGrid().GetGridObject(at));
  ASSERT_NE(built, nullptr);
  // The timed way leaves a building under construction at this point; the gold purchase skips that
  // state and leaves just the finishing tap.
  EXPECT_EQ(built->State(), BuildingState::WaitingForConstructionFinish) << "no construction time";
  EXPECT_EQ(warehouse.AllBuildingsCount(), 0);
}


// Raises the event's level requirement above a new player's level and checks that the help, the
// button and a press on it all keep the island closed.
TEST_F(EventIslandSceneTest, BelowTheEventsLevelItsButtonIsGreyWithTheLevelAndItsHelpOffersNoPlay) {
  testing::SampleEventIsland sample;
  // Drops the sample's own level line, so that the one added next is the only line for that key.
  std::erase_if(sample.lines, [](const std::string& l) { return l.rfind("eventIslandEvent.unlockLevel = ", 0) == 0; });
  sample.lines.push_back("eventIslandEvent.unlockLevel = 7");
  model = testing::LoadNewGameScene(clock, [this, &sample](Game& game) {
    // The sample is captured by reference and is read while the scene loads, so it has to be
    // changed before this call.
    ASSERT_TRUE(sample.AddTo(game, clock.clock(), 72));
  }, true);
  Run(1);
  Game& game = GetGame();
  EventIslandEvent* event = game.EventIslandEventManager().CurrentEventIslandEvent();
  ASSERT_NE(event, nullptr);
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  InfoPanelsPopup* help = WaitForTheHelp(*eventView);
  ASSERT_NE(help, nullptr);
  // The help still opens for a locked event, but the level it needs stands where the play button
  // would be.
  EXPECT_FALSE(help->GetParts().buttonRoot->activeSelf()) << "nothing to play below the event's level";
  EXPECT_TRUE(help->GetParts().levelRequirementRoot->activeSelf());
  // The help has to go before the event's button can show and take a tap.
  game.PopupManager().CloseAllPopups(true);
  for (int i = 0; i < 20 && !eventView->EventButton()->gameObject()->activeInHierarchy(); ++i) Run(0.5);
  ASSERT_TRUE(eventView->EventButton()->gameObject()->activeInHierarchy());

  auto* button = dynamic_cast<EventIslandEventButton*>(eventView->EventButton());
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsLocked());
  EXPECT_TRUE(button->GetParts().levelRoot->activeSelf());
  // The number comes from the balance line set above, so it shows that the button reads the
  // event's requirement.
  EXPECT_EQ(Shown(button->GetParts().levelText), "7");
  for (engine::Graphic* graphic : button->GetParts().greyedWhileLocked) {
    ASSERT_NE(graphic, nullptr);
    // The comparison is with the shared greyscale material itself, so a graphic that merely has a
    // grey colour would not pass.
    EXPECT_EQ(graphic->material(), engine::Material::Greyscale());
  }
  Run(1);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-button-locked.png"));

  // A press shows the help again; the island stays closed.
  Tap(eventView->EventButton());
  Run(1);
  EXPECT_NE(ShownPopup<InfoPanelsPopup>(), nullptr);
  // The flag would be set by the help's play button, so it shows that the press was answered by
  // the help and nothing more.
  EXPECT_FALSE(event->HasClickedPlayNow());
  EXPECT_EQ(game.IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandA);
}

// A new language loads the game's scene again over the same game. The old scene's island display,
// never shown at home, left nothing behind that the game's managers would call: the flight to the
// island and back and the video offer's changes reach the new views only.
TEST_F(EventIslandSceneTest, AfterTheSceneLoadsAgainAtHomeTheEventsIslandIsFlownToAndBack) {
  const testing::SampleEventIsland sample = testing::SampleEventIsland();
  model = testing::LoadNewGameScene(clock, [this, &sample](Game& game) {
    ASSERT_TRUE(sample.AddTo(game, clock.clock(), 72));
  }, true);
  Run(1);
  // The request carries the same model, so the game and its managers live on while the views are
  // built anew; anything an old view left subscribed would now be called.
  Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
  testing::StepUntilIdle(clock);
  ASSERT_NE(RunUntilShown<IslandView>(), nullptr) << "the scene came back at home";
  // Looked up after the reload, because the views of the first scene went with it.
  auto* eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  ASSERT_NE(FlyToTheEventsIsland(*eventView), nullptr);
  EventIslandHUDView* eventHud = eventView->HUDInstance();
  ASSERT_NE(eventHud, nullptr);
  // A new video offer goes out to every view that took the manager.
  GetGame().HUDVideoButtonManager().GenerateNewOffer();
  // Gives the new offer time to reach the views. One that was destroyed but still subscribed would
  // be called here.
  Run(0.5);
  // Flying home runs the display switch once more, through whatever the display controller holds
  // after the reload.
  Tap(eventHud->Objects().worldMapButton);
  ASSERT_NE(RunUntilShown<IslandView>(), nullptr) << "the home button flew back";
  EXPECT_EQ(GetGame().IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandA);
}

}  // namespace
}  // namespace isle
