/*
 * Runs an event island from start reward to final report. The constructor reads the saved state
 * and builds the managers in the order they depend on each other, ending with the island, whose
 * events then feed the analytics and the milestone count. Entering the enabled state pays the
 * start reward once, and entering the ended state stops the clock and sends the final report. Play
 * time is kept as a stored total plus an optional running span, which opens on arrival at the
 * island and closes on leaving or pausing. Release takes the event out of everything that could
 * call it back, and Serialize writes the state under the keys the constructor reads.
 */
#include "src/eventislands/event_island_event_base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/currency_conversion/currency_conversion_gameplay_feature.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/eventislands/buildings/event_building_profit_feature.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

namespace isle {

// The order in the body matters, as later parts take pointers and references to earlier ones.
// While it runs, the derived event does not exist yet, so a virtual call made from here or from
// the island being built does not reach a derived override.
EventIslandEventBase::EventIslandEventBase(StorageDictionary storage, std::string_view modelCounterId,
                                           std::shared_ptr<GameplayLiveOpsEventBase> liveOpsEvent,
                                           const EventIslandEventProperties& properties,
                                           isle::LocalNotificationManager* localNotificationManager,
                                           const Dependencies& dependencies, const EventIslandEventProps& props,
                                           const FeatureTypes& featureTypes)
    : GameplayEventBase(std::move(storage), std::move(liveOpsEvent), dependencies.Wallet, dependencies.Popups,
                        props.GameContext, props.EventCurrencies),
      _modelCounterId(modelCounterId),
      _properties(properties),
      _localNotificationManager(localNotificationManager),
      _dependencies(dependencies),
      _props(props),
      _featureTypes(featureTypes),
      _registrar(modelCounterId) {
  StorageDictionary& stored = Storage();
  // A missing branch becomes an empty dictionary, so a new event and an old save without this key
  // both start with an empty one. The other parts with saved state are read the same way.
  _warehouse = std::make_unique<EventIslandBuildingWarehouseManager>(
      stored.TryGetStorageDict(BuildingWarehouseKey).value_or(StorageDictionary()),
      properties.BuildingPropertiesList(), _registrar, _props.GameContext);
  // Without an XP level both stay null. Later code therefore tests the level requirement before
  // using it, and GetRequiresAttention counts a missing one as unlocked.
  if (_dependencies.XPLevel != nullptr) {
    _levelRequirement = std::make_shared<XPLevelRequirement>(*_dependencies.XPLevel, properties.UnlockLevel());
    _buildingFeatureManager = std::make_unique<EventIslandBuildingFeatureManager>(
        *_dependencies.XPLevel, properties.FeatureFlagsProperties(), properties.CutTimeInHalfProperties());
  }
  _expansionCostManager = std::make_unique<isle::ExpansionCostManager>(
      stored.TryGetStorageDict(ExpansionCostManagerKey).value_or(StorageDictionary()),
      properties.ExpansionCostProperties(), properties.FeatureFlagsProperties().CacheExpansionCostWhenViewedEnabled());
  // The crane count is the wallet's amount, so without a wallet there is no crane manager and its
  // users must expect null.
  if (_dependencies.Wallet != nullptr) {
    _craneManager = std::make_unique<EventIslandCraneManager>(
        *_dependencies.Wallet, _dependencies.Popups, properties.CraneManagerProperties(), _props.GameContext,
        _props.CraneCurrencyType,
        // The crane manager goes with the event, so the event outlives both of these.
        [this] { return CraneCurrencyAssets(); },
        [this] {
          if (_dependencies.Popups == nullptr) return;
          auto warehouse = std::make_shared<EventIslandBuildingWarehousePopupRequest>(*this);
          _dependencies.Popups->RequestInActiveSequence(warehouse);
          // Must come after the request above: the warehouse popup is the mark below which the
          // others are closed.
          _dependencies.Popups->CloseAllPopupsBelow(warehouse, false);
        });
  }
  // The conversion manager takes all four by reference, so it is made only when none is null.
  if (_dependencies.Wallet != nullptr && _dependencies.XPLevel != nullptr && _dependencies.RoutineRunner != nullptr &&
      _dependencies.Clock != nullptr) {
    _currencyConversionManager = std::make_unique<isle::CurrencyConversionManager>(
        stored.TryGetStorageDict(CurrencyConversionsKey).value_or(StorageDictionary()), *_dependencies.Wallet,
        *_dependencies.XPLevel, properties.CurrencyConversionsProperties(), *_dependencies.RoutineRunner,
        *_dependencies.Clock);
  }
  // Takes plain pointers out of the owners filled above, so it must stay below them: a manager
  // made later would be passed on as null. Services the event was given as null are passed on as
  // null too.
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
      .CurrencyConversionManager = _currencyConversionManager.get(),
      .BuildingFeatureManager = _buildingFeatureManager.get(),
      .XPLevel = _dependencies.XPLevel,
      .LiveOpsEventQueryManager = _dependencies.LiveOpsEventQueryManager});
  _hasGivenStartCurrencies = stored.Get<bool>(HasGivenStartCurrenciesKey, false);
  _hasClickedPlayNow = stored.Get<bool>(HasClickedPlayEventButtonKey, false);
  _hasOpenedIsland = stored.Get<bool>(HasOpenedIslandKey, false);
  _minutesPlayed = stored.Get<double>(MinutesPlayedKey, 0.0);
  // A save edited or damaged into a negative or endless time counts nothing.
  if (!std::isfinite(_minutesPlayed) || _minutesPlayed < 0) _minutesPlayed = 0;
  // A negative saved count is raised to 0, so the next milestone reported is at least number 1.
  _specialChestsReached = std::max<std::int32_t>(0, stored.Get<std::int32_t>(SpecialChestsReachedKey, 0));
  // Kept as a member even when an island is made, because Serialize writes it back when there is
  // none.
  _islandStorage = stored.TryGetStorageDict(IslandKey).value_or(StorageDictionary());
  _buildingProfitFeature =
      std::make_unique<EventBuildingProfitFeature>(*this, _featureTypes.BuildingProfit, _dependencies.Popups);
  // Depends on the level requirement alone, so the feature can exist while the conversion manager
  // is null for want of a clock or a routine runner.
  if (_levelRequirement != nullptr) {
    _currencyConversionFeature = std::make_unique<CurrencyConversionGameplayFeature>(
        _featureTypes.CurrencyConversion, properties.CurrencyConversionsProperties(), *_levelRequirement);
  }
  if (GameplayFeaturesManager* features = _dependencies.GameplayFeaturesManager) {
    features->RegisterFeature(*_buildingProfitFeature);
    if (_currencyConversionFeature != nullptr) features->RegisterFeature(*_currencyConversionFeature);
  }
  // Buildings of this event still pending at the last save are read back now that its catalogue is.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->ResolveHeldBuildings(properties.BuildingPropertiesList());
  // Last: the island's buildings use everything the event made above.
  if (_dependencies.MakeIsland) _island = _dependencies.MakeIsland(_islandStorage, *this);
  // Registered apart from the two features above because it belongs to the island, which did not
  // exist until now.
  if (_island != nullptr && _dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->RegisterFeature(_island->ExpansionChestsFeature());
  }
  if (_island != nullptr) {
    // These handlers capture this, so the handles are kept for Release to remove them.
    _buildingAddedHandle = _island->BuildingAddedEvent.Add([this](const std::string& key) { OnBuildingAdded(key); });
    _buildingUpgradedHandle =
        _island->BuildingUpgradedEvent.Add([this](const std::string& key) { OnBuildingUpgraded(key); });
    _expansionUnlockedHandle = _island->ExpansionUnlockedEvent.Add(
        [this](const IEventIslandModel::ExpansionUnlock& unlock) { OnExpansionUnlocked(unlock); });
  }
}

// The qualified name calls this class's own version, the only one still valid here, since the
// derived part is already destroyed.
EventIslandEventBase::~EventIslandEventBase() { EventIslandEventBase::Release(); }

EventIslandBuildingWarehousePopupRequest::EventIslandBuildingWarehousePopupRequest(EventIslandEventBase& event)
    : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All, HUDRegionFlags::All()) {}

engine::DateTime EventIslandEventBase::UtcNow() const {
  // The injected clock wins, which lets time be controlled from outside. The start of a span and
  // its end both come through here, so the two are measured on the same clock.
  return _dependencies.Clock != nullptr ? _dependencies.Clock->UtcNow() : AntiCheatDateTime::RunUtcNow();
}

std::int64_t EventIslandEventBase::EventCash() const {
  return Wallet() != nullptr ? Wallet()->GetValue(_props.CashCurrencyType) : 0;
}

bool EventIslandEventBase::CanEndAfterExpire() const {
  // Uncollected chests hold the end back so that their rewards are not lost. Without an island
  // there is nothing to wait for.
  return _island == nullptr || !_island->HasUncollectedExpansionChests();
}

void EventIslandEventBase::EnterEnabledState() {
  // The flag is saved with the event, so entering this state again after a restart does not pay a
  // second time.
  if (_hasGivenStartCurrencies) return;
  // Returns with the flag still unset, so the reward stays due the next time this state is
  // entered.
  if (_dependencies.Rewards == nullptr) {
    engine::Log::ErrorFormat("{0}: no reward distributor to pay the start reward", _modelCounterId);
    return;
  }
  // Set before the distributor can hand it out, so no path can pay it twice.
  _hasGivenStartCurrencies = true;
  _dependencies.Rewards->AddPendingReward(_properties.StartReward(), BuildingObtainSource::EventIslandStartingCurrencies,
                                          CurrenciesEarnedReason::EventIslandStartingCurrencies);
}

void EventIslandEventBase::EnterEndedState() {
  // Closed first, so that the report below includes the last stretch on the island and no time is
  // added after it.
  StopCountingTime();
  LiveOpsAnalyticsEvents::EventIslandEnded(BaseLiveOpsEvent().GetLiveOpsAnalyticsData(), EventCash(),
                                           MinutesPlayedRounded());
  // The catalogue goes with the ended event: its buildings still pending wait by name for the
  // next event that reads them.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->HoldBuildingsOf(_properties.BuildingPropertiesList());
}

void EventIslandEventBase::ClaimUnclaimedRewards() {
  if (_island == nullptr) return;
  // The island hands over what its opened chests still hold as one reward. An empty one is dropped
  // by TryClaimReward, so calling this with nothing unclaimed does no harm.
  TryClaimReward(_island->CollectUnclaimedExpansionChestRewards(), CurrenciesEarnedReason::EventIsland_ExpansionChest);
}

void EventIslandEventBase::TryClaimReward(const Reward& reward, CurrenciesEarnedReason reason) {
  if (reward.IsEmpty()) return;
  if (_dependencies.Rewards == nullptr) {
    engine::Log::ErrorFormat("{0}: no reward distributor to pay what the event gives", _modelCounterId);
    return;
  }
  _dependencies.Rewards->AddPendingReward(reward, _props.BuildingObtainSource, reason);
}

void EventIslandEventBase::EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                                        const IBuildingImageData& imageData,
                                        const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  // The building is looked up by its base key, and the event's own entry is stored instead of the
  // one passed in. A key this event does not list is logged and nothing reaches the warehouse.
  const auto* eventBuilding = _properties.BuildingPropertiesList().GetBuildingProperties(properties.BaseKey());
  if (eventBuilding == nullptr) {
    engine::Log::ErrorFormat("{0}: '{1}' is not a building of this event", _modelCounterId, properties.BaseKey());
    return;
  }
  _warehouse->SaveBuilding(*eventBuilding, imageData.AccessoryIndex(), 0, true, source, flyingCurrenciesData);
}

void EventIslandEventBase::OnEventButtonClicked() {
  // The first visits go through the info popup, whose button calls OnPlayNowClicked. Once play has
  // been pressed, the button opens the island directly.
  if (_hasClickedPlayNow) {
    OpenEventIsland();
  } else {
    TryShowInfoPopup(true);
  }
}

bool EventIslandEventBase::GetRequiresAttention() const {
  // Comes before the other reasons: with no island or no chests left in it, even a free crane does
  // not call for attention.
  if (_island == nullptr || !_island->HasExpansionChests()) return false;
  if (_craneManager != nullptr && _craneManager->AvailableCraneCount() > 0) return true;
  if (_island->HasUncollectedExpansionChests() || _island->HasAllProfitAvailable()) return true;
  // The last reason is an event not yet played, and it counts only when the player's level allows
  // playing it.
  return !_hasClickedPlayNow && (_levelRequirement == nullptr || _levelRequirement->IsUnlocked());
}

void EventIslandEventBase::OnPlayNowClicked() {
  // The popup can still be open when the event expires, so the state is checked at the moment of
  // the press.
  if (CurrentState() != GameplayEventState::Enabled) return;
  _hasClickedPlayNow = true;
  OpenEventIsland();
}

void EventIslandEventBase::OpenEventIsland() {
  OpenIslandRequestedEvent.Fire();
  // Joining is reported once per event and not per visit. The flag is saved, so a restart does not
  // report it again.
  if (!_hasOpenedIsland) LiveOpsAnalyticsEvents::EventIslandJoined(BaseLiveOpsEvent().GetLiveOpsAnalyticsData());
  _hasOpenedIsland = true;
}

void EventIslandEventBase::OnBuildingAdded(const std::string& baseKey) {
  LiveOpsAnalyticsEvents::EventIslandBuildingBuilt(BaseLiveOpsEvent().GetLiveOpsAnalyticsData(), EventCash(), baseKey);
}

void EventIslandEventBase::OnBuildingUpgraded(const std::string& baseKey) {
  LiveOpsAnalyticsEvents::EventIslandBuildingUpgraded(BaseLiveOpsEvent().GetLiveOpsAnalyticsData(), EventCash(),
                                                      baseKey);
}

void EventIslandEventBase::OnExpansionUnlocked(const IEventIslandModel::ExpansionUnlock& unlock) {
  // Taken once so that the unlock and the milestone are reported with the same event data.
  const LiveOpsAnalyticsData data = BaseLiveOpsEvent().GetLiveOpsAnalyticsData();
  LiveOpsAnalyticsEvents::EventIslandExpansionUnlocked(data, EventCash(), unlock.UnlockedCount,
                                                       unlock.UnlockableCount);
  const bool milestone = unlock.ChestType == ExpansionChestType::EarlyReward ||
                         unlock.ChestType == ExpansionChestType::MidReward ||
                         unlock.ChestType == ExpansionChestType::EndReward;
  // Other chests, and blocks without one, are reported as unlocks only and do not move the
  // milestone count.
  if (!milestone) return;
  // Only the first three have a report of their own; later ones still count.
  constexpr std::int32_t kReportedMilestones = 3;
  // The number sent is the count before this chest plus one. With 2 reached, this chest is
  // reported as milestone 3 and the count becomes 3; the next one is counted as 4 but not
  // reported.
  if (_specialChestsReached < kReportedMilestones) {
    LiveOpsAnalyticsEvents::EventIslandMilestone(data, _specialChestsReached + 1, EventCash(), MinutesPlayedRounded());
  }
  // Stops at the largest value, because going past it would be signed overflow, which is
  // undefined.
  if (_specialChestsReached < std::numeric_limits<std::int32_t>::max()) ++_specialChestsReached;
}

void EventIslandEventBase::OnCurrentIslandChanged(IslandId islandId) {
  if (IsOnThisIsland(islandId)) {
    _onThisIsland = true;
    // A span already running is kept. Restarting it would lose the minutes since the first call.
    if (!_islandOpenedTime) _islandOpenedTime = UtcNow();
  } else {
    _onThisIsland = false;
    StopCountingTime();
  }
}

void EventIslandEventBase::ApplicationPaused(bool paused) {
  // Pausing elsewhere has no effect on this event's time. _onThisIsland stays true through a
  // pause, which is how the resume below knows to start counting again.
  if (!_onThisIsland) return;
  if (paused) {
    StopCountingTime();
  } else if (!_islandOpenedTime) {
    _islandOpenedTime = UtcNow();
  }
}

void EventIslandEventBase::StopCountingTime() {
  // No span is running, so a second call, such as Release after the event has ended, adds nothing.
  if (!_islandOpenedTime) return;
  // A clock set back counts nothing rather than taking time away.
  _minutesPlayed += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  // Cleared once added, or the same minutes would be counted again by the next stop or save.
  _islandOpenedTime.reset();
}

double EventIslandEventBase::MinutesPlayedRounded() const {
  double minutes = _minutesPlayed;
  // Adds the running span without closing it, so asking for the time does not change it.
  if (_islandOpenedTime) minutes += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  // Rounded to a tenth of a minute: 12.34 becomes 123.4, then 123, then 12.3.
  return std::nearbyint(minutes * 10) / 10;
}

std::int32_t EventIslandEventBase::GetTimeLeftInDays() const {
  // At least 1, even in the last hours or after the end. The cast drops the fraction, so 2.9 days
  // give 2 and 0.3 days give 1. The upper limit keeps a very distant end within the range of a
  // 32-bit integer.
  const double days = std::max(1.0, (EndTime() - UtcNow()).TotalDays());
  return static_cast<std::int32_t>(std::min(days, 1e6));
}

void EventIslandEventBase::Release() {
  // The flag guards only this class's part, so a second call does not remove handles or features
  // twice. The base version below is called each time.
  if (!_baseReleased) {
    _baseReleased = true;
    StopCountingTime();
    if (GameplayFeaturesManager* features = _dependencies.GameplayFeaturesManager) {
      // Must happen while the features still exist: they are owned by this event, and the features
      // manager must not be left with references to them.
      if (_buildingProfitFeature != nullptr) features->UnregisterFeature(*_buildingProfitFeature);
      if (_currencyConversionFeature != nullptr) features->UnregisterFeature(*_currencyConversionFeature);
      if (_island != nullptr) features->UnregisterFeature(_island->ExpansionChestsFeature());
    }
    if (_island != nullptr) {
      // The handlers point at this event, so they are removed before it goes.
      _island->BuildingAddedEvent.Remove(_buildingAddedHandle);
      _island->BuildingUpgradedEvent.Remove(_buildingUpgradedHandle);
      _island->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
    }
    if (_levelRequirement != nullptr) _levelRequirement->Release();
    if (_buildingFeatureManager != nullptr) _buildingFeatureManager->Release();
    if (_craneManager != nullptr) _craneManager->Release();
    if (_currencyConversionManager != nullptr) _currencyConversionManager->Release();
  }
  GameplayEventBase::Release();
}

StorageDictionary EventIslandEventBase::Serialize() const {
  StorageDictionary storage = GameplayEventBase::Serialize();
  storage.Set(HasGivenStartCurrenciesKey, _hasGivenStartCurrencies);
  storage.Set(HasClickedPlayEventButtonKey, _hasClickedPlayNow);
  storage.Set(HasOpenedIslandKey, _hasOpenedIsland);
  storage.Set(BuildingWarehouseKey, _warehouse->Serialize());
  // A save can happen while the player is on the island, so the running span is added to a local
  // copy. The member is left alone, or the same span would be added again when it closes. The
  // value is saved unrounded, so repeated saves and loads do not build up a rounding error.
  double minutes = _minutesPlayed;
  if (_islandOpenedTime) minutes += std::max(0.0, (UtcNow() - *_islandOpenedTime).TotalMinutes());
  storage.Set(MinutesPlayedKey, minutes);
  storage.Set(SpecialChestsReachedKey, _specialChestsReached);
  storage.Set(ExpansionCostManagerKey, _expansionCostManager->Serialize());
  if (_currencyConversionManager != nullptr) storage.Set(CurrencyConversionsKey, _currencyConversionManager->Serialize());
  // When no island was made, the branch read at the start is written back unchanged, so a session
  // without one does not wipe the player's buildings.
  storage.Set(IslandKey, _island != nullptr ? _island->Serialize() : _islandStorage);
  return storage;
}

}  // namespace isle
