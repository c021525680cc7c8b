/*
 * Runs the town's display and the list of displays it belongs to. HUDController keeps the
 * registered displays and, when the island or the overworld view changes, lets them decide whether
 * they show, then has the screen regions updated. HUDView hands the game's managers to its bars
 * and buttons in Initialize, registers itself as the last step, and releases them in Deinitialize
 * once the popup manager announces its release. The settings, roads and shop buttons share one
 * pattern: initialising undoes an earlier run, subscribes to the model and, where there is a
 * badge, sets it from the present state.
 */
#include "src/gui/hud/hud_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/core/game/game.h"
#include "src/core/game_state/game_state.h"
#include "src/core/properties_root/properties.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/liveops/advent_calendar_event/views/advent_calendar_event_views.h"
#include "src/liveops/views/currency_exchange_event_button.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/settings_popup/settings_popup_request.h"
#include "src/popups/shop_popup/game_shop_buildings.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quests_manager.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/economy/one_time_offer/one_time_offer.h"
#include "src/gui/hud/hud_buttons.h"
// The world map.
#include "src/gui/hud/hud_world_map_button.h"
// Photo mode.
#include "src/gui/hud/hud_photo_mode_button.h"
#include "src/gui/hud/hud_starter_pack_button.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/buildings/cranes/views/cranes_overview_hud_button.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/feature_flags/game_feature_flags.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/quests/city_situations/views/hud_catching_crooks_button_view.h"

namespace isle {

// Call before displays register: RegisterHUD hands a region group to the updater present at that
// moment, and groups of displays registered earlier are not caught up here. Either view may be
// null; its changes are then not followed.
void HUDController::Initialize(IslandsManagerView* islandsManagerView,
                               std::shared_ptr<HUDRegionUpdater> hudRegionUpdater,
                               OverworldManagerView* overworldManagerView) {
  _islandsManagerView = islandsManagerView;
  _hudRegionUpdater = std::move(hudRegionUpdater);
  _overworldManagerView = overworldManagerView;
  if (islandsManagerView != nullptr) {
    _islandChangedHandle = islandsManagerView->IslandChangedEvent.Add([this](BaseIslandView*) { UpdateHUDVisibility(); });
  }
  if (overworldManagerView != nullptr) {
    _overworldChangedHandle = overworldManagerView->OverworldViewChangedEvent.Add([this] { UpdateHUDVisibility(); });
  }
}

// Listeners go first because they capture this controller. The displays still on the list are
// asked for their region groups, so they must be alive here; one that is destroyed earlier has to
// leave through RemoveHUD.
void HUDController::OnDestroy() {
  if (IslandsManagerView* islands = _islandsManagerView) islands->IslandChangedEvent.Remove(_islandChangedHandle);
  if (OverworldManagerView* overworld = _overworldManagerView) {
    overworld->OverworldViewChangedEvent.Remove(_overworldChangedHandle);
  }
  if (_hudRegionUpdater) {
    for (HUDBase* hud : _registeredHuds) {
      if (HUDRegionGroup* group = hud->GetHUDRegionGroup()) _hudRegionUpdater->DeregisterGroup(*group);
    }
  }
  // With the list empty, a display that calls RemoveHUD later finds no entry and nothing is
  // deregistered twice.
  _registeredHuds.clear();
}

// Registering the same display again does nothing, so its group reaches the updater once. A new
// display decides its visibility at once instead of waiting for the next island change.
void HUDController::RegisterHUD(HUDBase& hud) {
  if (std::find(_registeredHuds.begin(), _registeredHuds.end(), &hud) != _registeredHuds.end()) return;
  _registeredHuds.push_back(&hud);
  if (_hudRegionUpdater && hud.GetHUDRegionGroup() != nullptr) _hudRegionUpdater->RegisterGroup(*hud.GetHUDRegionGroup());
  hud.UpdateVisibility();
}

// A display that is not on the list is ignored, which lets displays call this on destruction
// without knowing whether they were registered or the controller has already cleared its list.
void HUDController::RemoveHUD(HUDBase& hud) {
  auto it = std::find(_registeredHuds.begin(), _registeredHuds.end(), &hud);
  if (it == _registeredHuds.end()) return;
  _registeredHuds.erase(it);
  if (_hudRegionUpdater && hud.GetHUDRegionGroup() != nullptr) {
    _hudRegionUpdater->DeregisterGroup(*hud.GetHUDRegionGroup());
  }
}

void HUDController::UpdateHUDVisibility() {
  // A display may register or leave while others decide; walk a copy.
  const std::vector<HUDBase*> huds = _registeredHuds;
  // A display that registers during the walk is not in the copy, but RegisterHUD has already
  // updated it. One that leaves during the walk is still called through the copy, so it must not
  // be freed before the walk ends.
  for (HUDBase* hud : huds) hud->UpdateVisibility();
  // Comes after the displays have switched themselves on or off, so the regions are worked out
  // from the new state.
  if (_hudRegionUpdater) _hudRegionUpdater->UpdateVisibility(true);
}

// Passes the button's click on as ClickedEvent, so the derived buttons subscribe to the event and
// need not know the widget. Each call with a button adds a listener and none is taken back here,
// so set a given button once.
void HUDButton::SetButton(LumoButton* button) {
  _button = button;
  if (_button != nullptr) _button->onClick.Add([this] { ClickedEvent.Fire(); });
}

void HUDSettingsButton::Initialize(PopupManager& popupManager) {
  // Removes the listener of an earlier run; without it a second Initialize would leave two, and
  // one click would request the popup twice.
  Deinitialize();
  _popupManager = &popupManager;
  _clickedHandle = ClickedEvent.Add([this] {
    if (_popupManager != nullptr) RequestSettingsPopup(*_popupManager);
  });
}

void HUDSettingsButton::Deinitialize() {
  // The manager pointer doubles as the mark of being subscribed: it is set together with the
  // handle and cleared below, so a second call removes nothing.
  if (_popupManager != nullptr) ClickedEvent.Remove(_clickedHandle);
  _popupManager = nullptr;
}

// Keeps the badge in step with four things: the island shown, road types being seen, the set of
// new types, and icons landing on the animation target. Both managers must outlive the button or
// Deinitialize must run first.
void HUDRoadsButton::Initialize(IIslandsManager& islandsManager, RoadsManager& roadsManager) {
  Deinitialize();
  _islandsManager = &islandsManager;
  _roadsManager = &roadsManager;
  // The same new road types can count on one island and not on another, so a change of island
  // alone may turn the badge on or off.
  _islandHandle = islandsManager.IslandChangedEvent.Add([this](BaseIsland*) { UpdateBadge(); });
  _seenHandle = roadsManager.RoadTypeSeenEvent.Add([this] { UpdateBadge(); });
  // A new road type waits for its icon to land; only clearing them shows at once.
  _newRoadsHandle = roadsManager.NewRoadTypesChangedEvent.Add([this] {
    if (_roadsManager != nullptr && !_roadsManager->HasNewRoads()) UpdateBadge();
  });
  if (_animationTarget != nullptr) {
    _landedHandle = _animationTarget->FlyingCurrencyFinishedPlayingEvent.Add([this](const FlyingObjectData&) { UpdateBadge(); });
  }
  // The events tell of later changes only; new road types that are already waiting are picked up
  // here.
  UpdateBadge();
}

// The shop buildings are passed on to the count badge and may be null, while the chest manager is
// required. The caller keeps ownership of both and must call Deinitialize before either goes.
void HUDShopButton::Initialize(IShopBuildings* shopBuildings, TreasureChestManager& treasureChestManager) {
  Deinitialize();
  if (_objects.newBuildingsCountBadge != nullptr) _objects.newBuildingsCountBadge->Initialize(shopBuildings);
  _treasureChestManager = &treasureChestManager;
  _chestHandle = treasureChestManager.AnyChestOpenableChangedEvent.Add([this] { UpdateChestBadge(); });
  UpdateChestBadge();
}

void HUDShopButton::Deinitialize() {
  if (_treasureChestManager != nullptr) _treasureChestManager->AnyChestOpenableChangedEvent.Remove(_chestHandle);
  _chestHandle = 0;
  _treasureChestManager = nullptr;
  // Initialising the count badge with null takes the place of a deinitialise call, so it drops the
  // shop buildings before their owner frees them.
  if (_objects.newBuildingsCountBadge != nullptr) _objects.newBuildingsCountBadge->Initialize(nullptr);
}

// Does nothing without a manager, so after Deinitialize the chest badge keeps the state it last
// had.
void HUDShopButton::UpdateChestBadge() {
  if (_objects.chestBadge == nullptr || _treasureChestManager == nullptr) return;
  _objects.chestBadge->SetActive(_treasureChestManager->HasOpenableAdChest());
}

void HUDRoadsButton::Deinitialize() {
  if (_islandsManager != nullptr) _islandsManager->IslandChangedEvent.Remove(_islandHandle);
  if (_roadsManager != nullptr) {
    _roadsManager->RoadTypeSeenEvent.Remove(_seenHandle);
    _roadsManager->NewRoadTypesChangedEvent.Remove(_newRoadsHandle);
  }
  // The target is optional and may have been absent at Initialize; a handle of 0 means no listener
  // was added to it.
  if (_animationTarget != nullptr && _landedHandle != 0) _animationTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_landedHandle);
  // Zeroing the handles together with the managers makes a repeated call harmless: each removal
  // above is then skipped.
  _islandHandle = _seenHandle = _newRoadsHandle = _landedHandle = 0;
  _islandsManager = nullptr;
  _roadsManager = nullptr;
}

// Lights the badge when at least one new road type may be built on the current island. New types
// that are not allowed there leave it off, and so does a missing roads manager, because the flag
// starts as false.
void HUDRoadsButton::UpdateBadge() {
  if (_badge == nullptr) return;
  bool on = false;
  if (_roadsManager != nullptr && _roadsManager->HasNewRoads()) {
    const BaseIsland* island = _islandsManager != nullptr ? _islandsManager->CurrentIsland() : nullptr;
    const auto newRoads = static_cast<std::uint32_t>(_roadsManager->NewRoadTypes());
    // Tries the road types one bit at a time and stops at the first allowed one. With newRoads at
    // 6 (binary 110), bit 1 is skipped, then 2 is tested; if that type is not allowed, 4 is tested
    // next. After the top bit the shift gives 0, which ends the loop; this needs the unsigned
    // type.
    for (std::uint32_t bit = 1; bit != 0 && !on; bit <<= 1) {
      if ((newRoads & bit) != 0) on = RoadsManager::IsRoadTypeAllowedOnIsland(island, static_cast<RoadType>(bit));
    }
  }
  _badge->SetActive(on);
}

namespace {

// What the event islands' displays share of the town's buttons.
EventIslandHUDView::SharedServices TownServices(Game& game, const HUDViewViewDependencies& dependencies) {
  // The photo mode view and the input handler are copied as they come from the dependencies; the
  // photo mode view may be null, as the check in HUDView::Initialize shows.
  return {.videoButtonManager = &game.HUDVideoButtonManager(),
          .roadsManager = &game.RoadsManager(),
          .photoModeView = dependencies.photoModeView,
          .inputDisableRequestHandler = dependencies.inputDisableRequestHandler};
}

}  // namespace

// The constructor and destructor are defined here, where GameShopBuildings, which the display
// owns, is a complete type.
HUDView::HUDView() = default;
HUDView::~HUDView() = default;

// Wires the display to one game. Scene objects are optional, so each is checked before use. Unlike
// the buttons, it does not undo an earlier run first: call Deinitialize before initialising again,
// or the release listener of the earlier run is left behind.
void HUDView::Initialize(Game& game, const HUDViewViewDependencies& dependencies) {
  _popupManager = &game.PopupManager();
  _hudController = dependencies.hudController;
  _overworldManagerView = dependencies.overworldManagerView;
  _inputDisableRequestHandler = dependencies.inputDisableRequestHandler;
  // This registration outlasts Deinitialize; OnDestroy takes it back.
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RegisterInputHandler(*this);
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Initialize();
  // Set ahead of Initialize so that the offer manager is in place when the level view starts;
  // Deinitialize clears it in the reverse order.
  if (_objects.levelView != nullptr) _objects.levelView->SetOneTimeOfferManager(&game.OneTimeOfferManager());
  if (_objects.levelView != nullptr) {
    _objects.levelView->Initialize(game.XPLevel(), *_popupManager, _inputDisableRequestHandler,
                                   &LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP));
  }
  if (_objects.goldCurrencyBar != nullptr) {
    // Both currency bars read the same balance; the sale query is what ties this one to gold sales
    // and the next to cash sales.
    _objects.goldCurrencyBar->Initialize(game.Balance(), *_popupManager,
                                         &LiveOpsEventQuery::ForRunCurrencySale(CurrencyType::Gold));
  }
  if (_objects.cashCurrencyBar != nullptr) {
    _objects.cashCurrencyBar->Initialize(game.Balance(), *_popupManager,
                                         &LiveOpsEventQuery::ForRunCurrencySale(CurrencyType::Cash));
  }
  if (_objects.cityStatsBars != nullptr) {
    _objects.cityStatsBars->Initialize(game.GameState(), *_popupManager, game.Properties().FeatureFlagProperties());
  }
  if (_objects.videoButton != nullptr) _objects.videoButton->Initialize(game.HUDVideoButtonManager());
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Initialize(*_popupManager);
  if (_objects.craneBar != nullptr) {
    _objects.craneBar->Initialize(game.CraneManager(), *_popupManager, game.Properties().FeatureFlagProperties());
  }
  if (_objects.shopButton != nullptr) {
    // The display owns this object and the shop button gets a bare pointer, so it must stay until
    // the button has been deinitialised.
    _shopBuildings = std::make_unique<GameShopBuildings>(game.BuildingsManager(), *_popupManager);
    _objects.shopButton->Initialize(_shopBuildings.get(), game.TreasureChestManager());
  }
  if (_objects.warehouseButton != nullptr) _objects.warehouseButton->Initialize(*_popupManager, game.BuildingWarehouseManager());
  if (_objects.roadsButton != nullptr) _objects.roadsButton->Initialize(game.IslandsManager(), game.RoadsManager());
  if (_objects.craneOfferButton != nullptr) _objects.craneOfferButton->Initialize(game.CraneOfferManager());
  if (_objects.starterPackButton != nullptr) _objects.starterPackButton->Initialize(game.StarterPackManager());
  for (BuildingPackSaleHUDButton* sale : {_objects.buildingPackSaleButton, _objects.buildingMicroPackSaleButton}) {
    if (sale != nullptr) sale->Initialize(game.BuildingPackManager());
  }
  if (_objects.magnifyingGlassToggle != nullptr) _objects.magnifyingGlassToggle->Initialize();
  if (_objects.upgradesToggle != nullptr) _objects.upgradesToggle->Initialize(game.BuildingFeatureManager());
  if (_objects.catchingCrooksButton != nullptr) _objects.catchingCrooksButton->Initialize(game.CitySituationsManager());
  if (_objects.cranesOverviewButton != nullptr) {
    _objects.cranesOverviewButton->Initialize(game.CraneManager(), game.Properties().FeatureFlagProperties().CranesOverviewEnabled());
  }
  if (_objects.dailyQuestsButton != nullptr) _objects.dailyQuestsButton->Initialize(game.QuestsManager().DailyQuestsManager());
  if (_objects.ongoingQuestsButton != nullptr) {
    _objects.ongoingQuestsButton->Initialize(game.QuestsManager().OngoingQuestsManager());
  }
  if (_objects.keyDealsButton != nullptr) _objects.keyDealsButton->Initialize(game.KeyDealsManager());
  // Gameplay events.
  if (_objects.adventCalendarEventView != nullptr) {
    _objects.adventCalendarEventView->Initialize(game.AdventCalendarEventManager());
  }
  if (_objects.weeklyChallengesEventView != nullptr) {
    _objects.weeklyChallengesEventView->Initialize(game.WeeklyChallengesEventManager());
  }
  // Event islands.
  if (_objects.eventIslandEventView != nullptr) {
    _objects.eventIslandEventView->Initialize(
        game.EventIslandEventManager(),
        {.balance = &game.Balance(),
         .popupManager = &game.PopupManager(),
         .islandsManager = &game.IslandsManager(),
         .hudController = _hudController.get(),
         .featureFlags = &game.Properties().FeatureFlagProperties(),
         .townServices = TownServices(game, dependencies)});
  }
  if (_objects.leaderboardEventIslandEventView != nullptr) {
    // Takes the same services as the event island view above, plus the tutorial manager.
    _objects.leaderboardEventIslandEventView->Initialize(
        game.LeaderboardEventIslandEventManager(),
        {.balance = &game.Balance(),
         .popupManager = &game.PopupManager(),
         .islandsManager = &game.IslandsManager(),
         .hudController = _hudController.get(),
         .featureFlags = &game.Properties().FeatureFlagProperties(),
         .tutorialManager = &game.TutorialManager(),
         .townServices = TownServices(game, dependencies)});
  }
  // Live events.
  if (_objects.currencyExchangeEventButton != nullptr) {
    _objects.currencyExchangeEventButton->Initialize(LiveOpsEventQuery::ForRun(LiveOpsEventType::CurrencyExchange),
                                                     *_popupManager);
  }
  if (_objects.wheelOfFortuneButton != nullptr) _objects.wheelOfFortuneButton->Initialize(game.WheelOfFortune());
  if (_objects.leaderboardButton != nullptr) {
    _objects.leaderboardButton->Initialize(*_popupManager, game.LeaderboardScoreSyncer(), game.SocialLoginManager());
  }
  // The world map.
  if (_objects.worldMapButton != nullptr) {
    _objects.worldMapButton->Initialize(game.WorldMap(), game.IslandsManager(), game.CurrenciesTrader());
  }
  // Photo mode.
  if (_objects.photoModeButton != nullptr && dependencies.photoModeView != nullptr) {
    // Without a photo mode view the button is left uninitialised. Deinitialize is still called on
    // it later, so that call has to cope with a button that never started.
    _objects.photoModeButton->Initialize(*dependencies.photoModeView);
  }
  // Runs after the parts are initialised, so the feature switches are applied on top of whatever
  // state the buttons set for themselves.
  ApplyFeatureFlags(GameFeatureFlags::Built());
  // The popup manager's release is the sign that the game's managers are going, while the display
  // itself may stay in the scene.
  _releasedHandle = _popupManager->ReleasedEvent.Add([this] { Deinitialize(); });
  // Kept for last because RegisterHUD calls UpdateVisibility straight away, and that reads the
  // controller and the overworld view stored above.
  if (HUDController* controller = _hudController) controller->RegisterHUD(*this);
}

// The list is used without null checks, so it must hold real buttons. Each one names its own
// feature, and a new feature button needs no change here once it is on the list.
void HUDView::ApplyFeatureFlags(const GameFeatureFlags& flags) {
  for (HUDFeatureButton* button : _objects.featureButtons) button->SetFeatureEnabled(flags.IsEnabled(button->Feature()));
}

// Returns the first button with this feature, or null when there is none, so callers must check
// the result.
HUDFeatureButton* HUDView::FeatureButton(GameFeature feature) const {
  for (HUDFeatureButton* button : _objects.featureButtons) {
    if (button->Feature() == feature) return button;
  }
  return nullptr;
}

// Shows the display on a town island while no visit is under way. With no controller, no islands
// view or no current island it counts as regular and shows; an island view of another kind than
// IslandView hides it.
void HUDView::UpdateVisibility() {
  HUDController* controller = _hudController;
  IslandsManagerView* islands = controller != nullptr ? controller->GetIslandsManagerView() : nullptr;
  BaseIslandView* current = islands != nullptr ? islands->CurrentIslandView() : nullptr;
  // Event islands and visits bring a display of their own; the town's stands back there.
  const bool regular = current == nullptr || dynamic_cast<IslandView*>(current) != nullptr;
  // Checked apart from the island's kind: even with a regular IslandView current, a visit hides
  // the display.
  const bool visiting = _overworldManagerView != nullptr && _overworldManagerView->IsVisiting();
  gameObject()->SetActive(regular && !visiting);
}

// Input is switched for the whole canvas group at once, so the single buttons keep their own
// state. Calls are not counted: one EnableInput undoes any number of DisableInput calls.
void HUDView::EnableInput() {
  if (_objects.canvasGroup != nullptr) _objects.canvasGroup->SetInteractable(true);
}

void HUDView::DisableInput() {
  if (_objects.canvasGroup != nullptr) _objects.canvasGroup->SetInteractable(false);
}

// Lets the parts drop the game's managers while the display stays. The popup manager pointer marks
// an initialised display, so a second call, or one before Initialize, returns at once. The
// registration with the controller is kept, and UpdateVisibility still works because it does not
// use the popup manager.
void HUDView::Deinitialize() {
  if (_popupManager == nullptr) return;
  // When the release event led here, this removes the listener that is running at that moment; the
  // popup manager itself is still usable.
  _popupManager->ReleasedEvent.Remove(_releasedHandle);
  if (_objects.levelView != nullptr) {
    _objects.levelView->Deinitialize();
    _objects.levelView->SetOneTimeOfferManager(nullptr);
  }
  if (_objects.goldCurrencyBar != nullptr) _objects.goldCurrencyBar->Deinitialize();
  if (_objects.cashCurrencyBar != nullptr) _objects.cashCurrencyBar->Deinitialize();
  if (_objects.cityStatsBars != nullptr) _objects.cityStatsBars->Deinitialize();
  if (_objects.videoButton != nullptr) _objects.videoButton->Deinitialize();
  if (_objects.settingsButton != nullptr) _objects.settingsButton->Deinitialize();
  if (_objects.craneBar != nullptr) _objects.craneBar->Deinitialize();
  if (_objects.shopButton != nullptr) _objects.shopButton->Deinitialize();
  // Must follow the shop button's Deinitialize, which makes the count badge drop its pointer to
  // this object; the other way round, the badge would be left with a freed one.
  _shopBuildings.reset();
  if (_objects.warehouseButton != nullptr) _objects.warehouseButton->Deinitialize();
  if (_objects.roadsButton != nullptr) _objects.roadsButton->Deinitialize();
  if (_objects.craneOfferButton != nullptr) _objects.craneOfferButton->Deinitialize();
  if (_objects.starterPackButton != nullptr) _objects.starterPackButton->Deinitialize();
  for (BuildingPackSaleHUDButton* sale : {_objects.buildingPackSaleButton, _objects.buildingMicroPackSaleButton}) {
    if (sale != nullptr) sale->Deinitialize();
  }
  // Gameplay events.
  if (_objects.adventCalendarEventView != nullptr) _objects.adventCalendarEventView->Deinitialize();
  if (_objects.weeklyChallengesEventView != nullptr) _objects.weeklyChallengesEventView->Deinitialize();
  if (_objects.eventIslandEventView != nullptr) _objects.eventIslandEventView->Deinitialize();
  if (_objects.leaderboardEventIslandEventView != nullptr) _objects.leaderboardEventIslandEventView->Deinitialize();
  // Live events.
  if (_objects.currencyExchangeEventButton != nullptr) _objects.currencyExchangeEventButton->Deinitialize();
  if (_objects.magnifyingGlassToggle != nullptr) _objects.magnifyingGlassToggle->Deinitialize();
  if (_objects.upgradesToggle != nullptr) _objects.upgradesToggle->Deinitialize();
  if (_objects.cranesOverviewButton != nullptr) _objects.cranesOverviewButton->Deinitialize();
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Deinitialize();
  // The quest and deal managers go with the game; the buttons stay with the display.
  if (_objects.dailyQuestsButton != nullptr) _objects.dailyQuestsButton->Deinitialize();
  if (_objects.ongoingQuestsButton != nullptr) _objects.ongoingQuestsButton->Deinitialize();
  if (_objects.keyDealsButton != nullptr) _objects.keyDealsButton->Deinitialize();
  if (_objects.wheelOfFortuneButton != nullptr) _objects.wheelOfFortuneButton->Deinitialize();
  if (_objects.leaderboardButton != nullptr) _objects.leaderboardButton->Deinitialize();
  // The world map.
  if (_objects.worldMapButton != nullptr) _objects.worldMapButton->Deinitialize();
  // Photo mode.
  if (_objects.photoModeButton != nullptr) _objects.photoModeButton->Deinitialize();
  // Cleared at the end, since it is the mark that tells an initialised display from a released
  // one.
  _popupManager = nullptr;
}

// Takes back what refers to the display itself: the release listener, the place on the
// controller's list and the input registration. Deinitialize is not called from here.
void HUDView::OnDestroy() {
  // The display's parts let go of the model themselves as they are destroyed.
  if (_popupManager != nullptr) _popupManager->ReleasedEvent.Remove(_releasedHandle);
  // With the pointer cleared, a late Deinitialize returns at once and does not touch parts that
  // may already be destroyed.
  _popupManager = nullptr;
  // Needed even after Deinitialize, which leaves the display on the list; the controller would
  // otherwise call UpdateVisibility on a destroyed object at the next island change.
  if (HUDController* controller = _hudController) controller->RemoveHUD(*this);
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->UnregisterInputHandler(*this);
  _inputDisableRequestHandler = nullptr;
}

}  // namespace isle
