#include "src/eventislands/event_island_event.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/currency_conversion/currency_conversion_gameplay_feature.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/eventislands/buildings/event_building_profit_feature.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

const EventIslandEventProperties& RequireProperties(const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) {
    throw std::invalid_argument("An event island needs a live event with properties");
  }
  return *liveOpsEvent->Properties();
}

}  // namespace

EventIslandEvent::EventIslandEvent(StorageDictionary storage,
                                   const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
                                   const Dependencies& dependencies)
    : GameplayEvent(std::move(storage), liveOpsEvent, dependencies.Wallet, dependencies.Popups,
                    EventIslandEventProperties::EventProps().GameContext,
                    EventIslandEventProperties::EventProps().EventCurrencies),
      _dependencies(dependencies),
      _registrar(ModelCounterId) {
  const EventIslandEventProperties& properties = RequireProperties(liveOpsEvent);
  StorageDictionary& stored = Storage();
  _warehouse = std::make_unique<EventIslandBuildingWarehouseManager>(
      stored.TryGetStorageDict(BuildingWarehouseKey).value_or(StorageDictionary()),
      properties.BuildingPropertiesList(), _registrar, EventIslandEventProperties::EventProps().GameContext);
  if (_dependencies.XPLevel != nullptr) {
    _levelRequirement = std::make_shared<XPLevelRequirement>(*_dependencies.XPLevel, properties.UnlockLevel());
    _buildingFeatureManager = std::make_unique<EventIslandBuildingFeatureManager>(
        *_dependencies.XPLevel, properties.FeatureFlagsProperties(), properties.CutTimeInHalfProperties());
  }
  _expansionCostManager = std::make_unique<isle::ExpansionCostManager>(
      stored.TryGetStorageDict(ExpansionCostManagerKey).value_or(StorageDictionary()), properties.ExpansionCostProperties(),
      properties.FeatureFlagsProperties().CacheExpansionCostWhenViewedEnabled());
  if (_dependencies.Wallet != nullptr) {
    _craneManager = std::make_unique<EventIslandCraneManager>(
        *_dependencies.Wallet, _dependencies.Popups, properties.CraneManagerProperties(),
        EventIslandEventProperties::EventProps().GameContext, EventIslandEventProperties::EventProps().CraneCurrencyType,
        [this] {
          const EventIslandEventAssets* assets = Assets();
          if (assets == nullptr) {
            return EventIslandCraneManager::CraneAssets{Localization::Key("currency.crane$1"),
                                                        Localization::Key("currency.crane$n"), std::string()};
          }
          return EventIslandCraneManager::CraneAssets{assets->CraneCurrencySingular(), assets->CraneCurrencyPlural(),
                                                      std::string("Crane_Default")};
        },
        // The crane manager goes with the event, so the event outlives this.
        [this] {
          if (_dependencies.Popups == nullptr) return;
          auto warehouse = std::make_shared<EventIslandBuildingWarehousePopupRequest>(*this);
          _dependencies.Popups->RequestInActiveSequence(warehouse);
          _dependencies.Popups->CloseAllPopupsBelow(warehouse, false);
        });
  }
  _buildingDependencies = std::make_unique<EventIslandBuildingDependencies>(EventIslandBuildingDependencies::Services{
      .RoutineRunner = _dependencies.RoutineRunner,
      .Timing = _dependencies.Timing,
      .Balance = _dependencies.Wallet,
      .PopupManager = _dependencies.Popups,
      .AccessoryIndexRegistrar = &_registrar,
      .CraneManager = _craneManager.get(),
      .EventIslandVideoAdsManager = _dependencies.VideoAds,
      .GoldCostBucketsProperties = &properties.GoldCostBuckets(),
      .CutTimeInHalfProperties = &properties.CutTimeInHalfProperties(),
      .BuildingPropertiesList = &properties.BuildingPropertiesList(),
      .BuildingWarehouseManager = _warehouse.get(),
      .BuildingFeatureManager = _buildingFeatureManager.get(),
      .XPLevel = _dependencies.XPLevel,
      .LiveOpsEventQueryManager = _dependencies.LiveOpsEventQueryManager});
  _hasGivenStartCurrencies = stored.Get<bool>(HasGivenStartCurrenciesKey, false);
  _hasClickedPlayNow = stored.Get<bool>(HasClickedPlayEventButtonKey, false);
  _hasOpenedIsland = stored.Get<bool>(HasOpenedIslandKey, false);
  _minutesPlayed = stored.Get<double>(MinutesPlayedKey, 0.0);
  // A save edited or damaged into a negative or endless time counts nothing.
  if (!std::isfinite(_minutesPlayed) || _minutesPlayed < 0) _minutesPlayed = 0;
  _specialChestsReached = std::max<std::int32_t>(0, stored.Get<std::int32_t>(SpecialChestsReachedKey, 0));
  _islandStorage = stored.TryGetStorageDict(IslandKey).value_or(StorageDictionary());
  _buildingProfitFeature = std::make_unique<EventBuildingProfitFeature>(
      *this, GameplayFeatureType::EventIsland_BuildingProfit, _dependencies.Popups);
  if (_levelRequirement != nullptr) {
    _currencyConversionFeature = std::make_unique<CurrencyConversionGameplayFeature>(
        GameplayFeatureType::EventIsland_CurrencyConversion, properties.CurrencyConversionsProperties(),
        *_levelRequirement);
  }
  if (GameplayFeaturesManager* features = _dependencies.GameplayFeaturesManager) {
    features->RegisterFeature(*_buildingProfitFeature);
    if (_currencyConversionFeature != nullptr) features->RegisterFeature(*_currencyConversionFeature);
  }
  // Buildings of this event still pending at the last save are read back now that its catalogue is.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->ResolveHeldBuildings(properties.BuildingPropertiesList());
  // Last: the island's buildings use everything the event made above.
  if (_dependencies.MakeIsland) _island = _dependencies.MakeIsland(_islandStorage, *this);
  if (_island != nullptr && _dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->RegisterFeature(_island->ExpansionChestsFeature());
  }
}

EventIslandEvent::~EventIslandEvent() { Release(); }

EventIslandBuildingWarehousePopupRequest::EventIslandBuildingWarehousePopupRequest(EventIslandEvent& event)
    : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All, HUDRegionFlags::All()) {}

std::unique_ptr<EventIslandEvent> EventIslandEvent::CreateNew(
    const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<EventIslandEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<EventIslandEvent> EventIslandEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "EventIslandEvent", "EventIslandLiveOpsEvent")) {
    return nullptr;
  }
  if (liveOpsEvent->Properties() == nullptr) return nullptr;
  try {
    return std::make_unique<EventIslandEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    // The event's branch alone is dropped; the main town's save is not touched.
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::EventIsland, liveOpsEvent->Id(),
                                      std::string("Failed to load EventIslandEvent from storage: ") + error.what());
    return nullptr;
  }
}

engine::DateTime EventIslandEvent::UtcNow() const {
  return _dependencies.Clock != nullptr ? _dependencies.Clock->UtcNow() : AntiCheatDateTime::RunUtcNow();
}

void EventIslandEvent::EnterEnabledState() {
  if (_hasGivenStartCurrencies) return;
  if (_dependencies.Rewards == nullptr) {
    engine::Log::Error("EventIslandEvent: no reward distributor to pay the start reward");
    return;
  }
  // Set before the distributor can hand it out, so no path can pay it twice.
  _hasGivenStartCurrencies = true;
  _dependencies.Rewards->AddPendingReward(EventProperties().StartReward(),
                                          BuildingObtainSource::EventIslandStartingCurrencies,
                                          CurrenciesEarnedReason::StartingCurrencies);
}

void EventIslandEvent::EnterEndedState() {
  StopCountingTime();
  // The catalogue goes with the ended event: its buildings still pending wait by name for the
  // next event that reads them.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->HoldBuildingsOf(EventProperties().BuildingPropertiesList());
}

void EventIslandEvent::ClaimUnclaimedRewards() {
  if (_island == nullptr) return;
  const Reward reward = _island->CollectUnclaimedExpansionChestRewards();
  if (reward.IsEmpty()) return;
  if (_dependencies.Rewards == nullptr) {
    engine::Log::Error("EventIslandEvent: no reward distributor to pay the island's chests");
    return;
  }
  _dependencies.Rewards->AddPendingReward(reward, EventIslandEventProperties::EventProps().BuildingObtainSource,
                                          CurrenciesEarnedReason::EventIsland_ExpansionChest);
}

void EventIslandEvent::EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                                    const IBuildingImageData& imageData,
                                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  const auto* eventBuilding = EventProperties().BuildingPropertiesList().GetBuildingProperties(properties.BaseKey());
  if (eventBuilding == nullptr) {
    engine::Log::ErrorFormat("EventIslandEvent: '{0}' is not a building of this event", properties.BaseKey());
    return;
  }
  _warehouse->SaveBuilding(*eventBuilding, imageData.AccessoryIndex(), 0, true, source, flyingCurrenciesData);
}

void EventIslandEvent::OnEventButtonClicked() {
  if (_hasClickedPlayNow) {
    OpenEventIsland();
  } else {
    TryShowInfoPopup(true);
  }
}

std::shared_ptr<InfoPanelsPopupRequest> EventIslandEvent::CreateInfoPopupRequest() {
  const EventIslandEventAssets* assets = Assets();
  if (assets == nullptr) return nullptr;
  const EventIslandEventProperties& properties = EventProperties();
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "event_island_event_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  request->WithButtonText(Localization::Key(_hasClickedPlayNow ? "continue_message_simple" : "play_now"));
  request->WithButtonCallback([guard = Guard(), this] {
    if (guard) OnPlayNowClicked();
  });
  request->WithLevelRequirement(_levelRequirement);
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green,
                                            Localization::Format(assets->Panel01(), {assets->CashCurrencyPlural()}),
                                            "Panel01", false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->Panel02(), "Panel02", false));
  const IBuildingProperties& reward = properties.HelpPanelRewardBuilding();
  const char* rarity = reward.BuildingRarity() == BuildingRarity::Legendary ? "rarity_legendary"
                       : reward.BuildingRarity() == BuildingRarity::Rare    ? "rarity_rare"
                                                                            : "rarity_common";
  request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple,
                                                Localization::Format(assets->Panel03(), {Localization::Key(rarity)}),
                                                BuildingReward::WithDefaultAccessory(reward)));
  return request;
}

bool EventIslandEvent::GetRequiresAttention() const {
  if (_island == nullptr || !_island->HasExpansionChests()) return false;
  if (_craneManager != nullptr && _craneManager->AvailableCraneCount() > 0) return true;
  if (_island->HasUncollectedExpansionChests() || _island->HasAllProfitAvailable()) return true;
  return !_hasClickedPlayNow && (_levelRequirement == nullptr || _levelRequirement->IsUnlocked());
}

void EventIslandEvent::OnPlayNowClicked() {
  if (CurrentState() != GameplayEventState::Enabled) return;
  _hasClickedPlayNow = true;
  OpenEventIsland();
}

void EventIslandEvent::OpenEventIsland() {
  OpenIslandRequestedEvent.Fire();
  _hasOpenedIsland = true;
}

void EventIslandEvent::OnCurrentIslandChanged(IslandId islandId) {
  if (IsOnThisIsland(islandId)) {
    _onThisIsland = true;
    if (!_islandOpenedTime) _islandOpenedTime = UtcNow();
  } else {
    _onThisIsland = false;
    StopCountingTime();
  }
}

void EventIslandEvent::ApplicationPaused(bool paused) {
  if (!_onThisIsland) return;
  if (paused) {
    StopCountingTime();
  } else if (!_islandOpenedTime) {
    _islandOpenedTime = UtcNow();
  }
}

void EventIslandEvent::StopCountingTime() {
  if (!_islandOpenedTime) return;
  // A clock set back counts nothing rather than taking time away.
  _minutesPlayed += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  _islandOpenedTime.reset();
}

double EventIslandEvent::MinutesPlayedRounded() const {
  double minutes = _minutesPlayed;
  if (_islandOpenedTime) minutes += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  return std::nearbyint(minutes * 10) / 10;
}

std::int32_t EventIslandEvent::GetTimeLeftInDays() const {
  const double days = std::max(1.0, (EndTime() - UtcNow()).TotalDays());
  return static_cast<std::int32_t>(std::min(days, 1e6));
}

void EventIslandEvent::Release() {
  StopCountingTime();
  if (GameplayFeaturesManager* features = _dependencies.GameplayFeaturesManager) {
    if (_buildingProfitFeature != nullptr) features->UnregisterFeature(*_buildingProfitFeature);
    if (_currencyConversionFeature != nullptr) features->UnregisterFeature(*_currencyConversionFeature);
    if (_island != nullptr) features->UnregisterFeature(_island->ExpansionChestsFeature());
  }
  if (_levelRequirement != nullptr) _levelRequirement->Release();
  if (_buildingFeatureManager != nullptr) _buildingFeatureManager->Release();
  if (_craneManager != nullptr) _craneManager->Release();
  GameplayEventBase::Release();
}

StorageDictionary EventIslandEvent::Serialize() const {
  StorageDictionary storage = GameplayEventBase::Serialize();
  storage.Set(HasGivenStartCurrenciesKey, _hasGivenStartCurrencies);
  storage.Set(HasClickedPlayEventButtonKey, _hasClickedPlayNow);
  storage.Set(HasOpenedIslandKey, _hasOpenedIsland);
  storage.Set(BuildingWarehouseKey, _warehouse->Serialize());
  double minutes = _minutesPlayed;
  if (_islandOpenedTime) minutes += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  storage.Set(MinutesPlayedKey, minutes);
  storage.Set(SpecialChestsReachedKey, _specialChestsReached);
  storage.Set(ExpansionCostManagerKey, _expansionCostManager->Serialize());
  storage.Set(IslandKey, _island != nullptr ? _island->Serialize() : _islandStorage);
  return storage;
}

}  // namespace isle
