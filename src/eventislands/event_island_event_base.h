// What every kind of event island shares: a gameplay event that owns an island of its own for the
// length of its live event, with the island's cranes, warehouse, expansion prices and building
// services, the start reward (paid once), whether play was pressed and the island opened, and the
// minutes spent there. Each kind fixes its currencies and context (its props) and adds its own rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/eventislands/buildings/event_island_building_dependencies.h"
#include "src/eventislands/buildings/event_island_building_feature_manager.h"
#include "src/eventislands/cranes/event_island_crane_manager.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/eventislands/i_event_island_model.h"
#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/eventislands/properties/event_island_event_props.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"
#include "src/liveops/leaderboards/leaderboard_backend.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class AntiCheatDateTime;
class BaseVideoAdsManager;
class CurrencyConversionGameplayFeature;
class CurrencyConversionManager;
class EventBuildingProfitFeature;
class EventIslandEventBase;
class GameplayFeaturesManager;
class ILiveOpsEventQueryManager;
class LocalNotificationManager;
class RewardDistributor;
class RoutineRunner;
class Timing;
class XPLevel;
class XPLevelRequirement;

class EventIslandEventBase : public GameplayEventBase, public IEventIslandEvent {
 public:
  static constexpr const char* HasGivenStartCurrenciesKey = "HasGivenStartCurrencies";
  static constexpr const char* HasClickedPlayEventButtonKey = "HasClickedPlayEventButton";
  static constexpr const char* HasOpenedIslandKey = "HasOpenedIsland";
  static constexpr const char* BuildingWarehouseKey = "BuildingWarehouse";
  static constexpr const char* MinutesPlayedKey = "MinutesPlayed";
  static constexpr const char* SpecialChestsReachedKey = "SpecialChestsReached";
  static constexpr const char* IslandKey = "Island";
  static constexpr const char* ExpansionCostManagerKey = "ExpansionCostManager";
  static constexpr const char* CurrencyConversionsKey = "CurrencyConversions";

  // Builds the event's island from its saved branch; the event outlives the island.
  using IslandFactory =
      std::function<std::unique_ptr<IEventIslandModel>(StorageDictionary storage, EventIslandEventBase& event)>;

  struct Dependencies {
    Balance* Wallet = nullptr;
    PopupManager* Popups = nullptr;
    RewardDistributor* Rewards = nullptr;
    // The trusted clock; null takes the running loop's.
    const AntiCheatDateTime* Clock = nullptr;
    // Null: no level is asked and the building features have no level requirement to keep.
    isle::XPLevel* XPLevel = nullptr;
    // What the event's buildings run on; without the runner, clock and videos no process runs.
    isle::RoutineRunner* RoutineRunner = nullptr;
    const isle::Timing* Timing = nullptr;
    // The event's own video ads.
    BaseVideoAdsManager* VideoAds = nullptr;
    const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
    // Null: the event's features are not offered to quests and advice.
    isle::GameplayFeaturesManager* GameplayFeaturesManager = nullptr;
    // None: the event has no island yet and keeps its saved branch as it was read.
    IslandFactory MakeIsland;
    // Where an event with a board posts its score and reads the board; unused by the others.
    LeaderboardBackend Backend;
  };

  // The gameplay features through which the kind of event offers its profit and conversions.
  struct FeatureTypes {
    GameplayFeatureType BuildingProfit = GameplayFeatureType::EventIsland_BuildingProfit;
    GameplayFeatureType CurrencyConversion = GameplayFeatureType::EventIsland_CurrencyConversion;
    GameplayFeatureType ExpansionChests = GameplayFeatureType::EventIsland_ExpansionChests;
  };

  ~EventIslandEventBase() override;

  // Its model counter id prefixes the accessory indices and expansion prices the event makes.
  std::string_view ModelCounter() const { return _modelCounterId; }
  const EventIslandEventProps& Props() const { return _props; }
  const FeatureTypes& Features() const { return _featureTypes; }
  const EventIslandEventProperties& EventProperties() const { return _properties; }
  const GameplayLiveOpsEventBase& LiveOpsEvent() const { return BaseLiveOpsEvent(); }
  // Where the island offers its reminders; null in a game without notifications.
  isle::LocalNotificationManager* LocalNotificationManager() const { return _localNotificationManager; }
  EventIslandBuildingWarehouseManager& BuildingWarehouseManager() const { return *_warehouse; }
  // The level the event asks before it can be played; null without an experience level.
  const XPLevelRequirement* LevelRequirement() const { return _levelRequirement.get(); }
  XPLevelRequirement* LevelRequirement() { return _levelRequirement.get(); }
  // Null without an experience level.
  const EventIslandBuildingFeatureManager* BuildingFeatureManager() const { return _buildingFeatureManager.get(); }
  EventIslandBuildingFeatureManager* BuildingFeatureManager() { return _buildingFeatureManager.get(); }
  // Null without a wallet.
  EventIslandCraneManager* CraneManager() const { return _craneManager.get(); }
  const EventIslandBuildingDependencies& BuildingDependencies() const { return *_buildingDependencies; }
  isle::ExpansionCostManager& ExpansionCostManager() const { return *_expansionCostManager; }
  // Null until the game gave the event a way to build it.
  IEventIslandModel* Island() const { return _island.get(); }
  bool HasGivenStartCurrencies() const { return _hasGivenStartCurrencies; }
  bool HasClickedPlayNow() const { return _hasClickedPlayNow; }
  bool HasOpenedIsland() const { return _hasOpenedIsland; }
  std::int32_t SpecialChestsReached() const { return _specialChestsReached; }
  // Rounded to one decimal, halves to even; the time on the island now counts too.
  double MinutesPlayedRounded() const;
  // Whole days to the end, never below one.
  std::int32_t GetTimeLeftInDays() const;
  // The wallet's amount of the event's cash.
  std::int64_t EventCash() const;

  // The play button of the event's help: marks play pressed and opens the island, only while the
  // event runs.
  void OnPlayNowClicked();
  // The event's button on the main town's display: the help until play was pressed once.
  void OnEventButtonClicked();
  // The button's badge: while the island still holds a chest, a free crane, a chest to collect on an
  // opened block, every shop's profit waiting, or play not pressed yet at the event's level.
  bool GetRequiresAttention() const;
  // Which island the player is on now: time on this event's island counts as minutes played.
  void OnCurrentIslandChanged(IslandId islandId);
  void ApplicationPaused(bool paused);

  // The island's optional reminders, worded by the event's package; null when it has none (and while
  // the event is being built, as the island asks for them from within).
  virtual const LocalizedString* OptionalCranesReadyNotificationText() const { return nullptr; }
  virtual const LocalizedString* OptionalProfitReadyNotificationText() const { return nullptr; }

  // Called when the island is opened; the first time marks it opened.
  engine::Event<> OpenIslandRequestedEvent;
  // The island is to go off screen if it is the one shown.
  engine::Event<> CloseIslandRequestedEvent;
  void TryCloseEventIsland() { CloseIslandRequestedEvent.Fire(); }

  // IEventIslandEvent
  GameplayEventState CurrentState() const override { return GameplayEventBase::CurrentState(); }
  void EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                    const IBuildingImageData& imageData,
                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) override;

  void Release() override;
  StorageDictionary Serialize() const override;

 protected:
  // properties belong to liveOpsEvent, which the event keeps.
  EventIslandEventBase(StorageDictionary storage, std::string_view modelCounterId,
                       std::shared_ptr<GameplayLiveOpsEventBase> liveOpsEvent,
                       const EventIslandEventProperties& properties,
                       isle::LocalNotificationManager* localNotificationManager, const Dependencies& dependencies,
                       const EventIslandEventProps& props, const FeatureTypes& featureTypes);

  // No chest left on an opened block.
  bool CanEndAfterExpire() const override;
  void EnterEnabledState() override;
  void EnterEndedState() override;
  // Asks the game to show the island; the first time marks it opened.
  virtual void OpenEventIsland();
  // What the island's opened blocks still hold, paid through the distributor.
  virtual void ClaimUnclaimedRewards();
  // Hands a reward to the distributor with the event's obtain source; an empty one is skipped.
  void TryClaimReward(const Reward& reward, CurrenciesEarnedReason reason);
  // How the event's package names its cranes; the shared texts until it is loaded.
  virtual EventIslandCraneManager::CraneAssets CraneCurrencyAssets() const = 0;

  const Dependencies& EventDependencies() const { return _dependencies; }
  // For the help popups, which keep it while they show.
  const std::shared_ptr<XPLevelRequirement>& SharedLevelRequirement() const { return _levelRequirement; }
  engine::DateTime UtcNow() const;

 private:
  void StopCountingTime();
  // The island's play, reported with the event's id and cash.
  void OnBuildingAdded(const std::string& baseKey);
  void OnBuildingUpgraded(const std::string& baseKey);
  void OnExpansionUnlocked(const IEventIslandModel::ExpansionUnlock& unlock);
  bool IsOnThisIsland(IslandId islandId) const { return islandId == _properties.EventIslandId(); }

  std::string_view _modelCounterId;
  const EventIslandEventProperties& _properties;
  isle::LocalNotificationManager* _localNotificationManager;
  Dependencies _dependencies;
  EventIslandEventProps _props;
  FeatureTypes _featureTypes;
  AccessoryIndexRegistrar _registrar;
  std::unique_ptr<EventIslandBuildingWarehouseManager> _warehouse;
  // Shared with the help popups that show it.
  std::shared_ptr<XPLevelRequirement> _levelRequirement;
  std::unique_ptr<EventIslandBuildingFeatureManager> _buildingFeatureManager;
  std::unique_ptr<isle::ExpansionCostManager> _expansionCostManager;
  std::unique_ptr<EventIslandCraneManager> _craneManager;
  // The island's own exchanges, offered by its stalls; none without a wallet, level and clock.
  std::unique_ptr<isle::CurrencyConversionManager> _currencyConversionManager;
  std::unique_ptr<EventIslandBuildingDependencies> _buildingDependencies;
  std::unique_ptr<EventBuildingProfitFeature> _buildingProfitFeature;
  // Null without an experience level to unlock it.
  std::unique_ptr<CurrencyConversionGameplayFeature> _currencyConversionFeature;
  // Kept as read while there is no island to read it.
  StorageDictionary _islandStorage;
  bool _hasGivenStartCurrencies;
  bool _hasClickedPlayNow;
  bool _hasOpenedIsland;
  double _minutesPlayed;
  std::int32_t _specialChestsReached;
  std::optional<engine::DateTime> _islandOpenedTime;
  bool _onThisIsland = false;
  bool _baseReleased = false;
  engine::EventHandle _buildingAddedHandle = 0;
  engine::EventHandle _buildingUpgradedHandle = 0;
  engine::EventHandle _expansionUnlockedHandle = 0;
  // Last, so that it goes first: its buildings use everything above.
  std::unique_ptr<IEventIslandModel> _island;
};

// The typed face of one kind of event island: its live event, properties and package as they are.
template <class TLiveOpsEvent>
class TypedEventIslandEvent : public EventIslandEventBase {
 public:
  TLiveOpsEvent& LiveOpsEvent() const { return _liveOpsEvent; }
  std::shared_ptr<TLiveOpsEvent> LiveOpsEventShared() const {
    return std::static_pointer_cast<TLiveOpsEvent>(SharedBaseLiveOpsEvent());
  }
  auto* Properties() const { return _liveOpsEvent.Properties(); }
  auto* Assets() const { return _liveOpsEvent.Assets(); }
  const auto& EventProperties() const { return *Properties(); }

 protected:
  // Throws std::invalid_argument for a live event without properties, which never becomes active.
  TypedEventIslandEvent(StorageDictionary storage, std::string_view modelCounterId,
                        const std::shared_ptr<TLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies,
                        const EventIslandEventProps& props, const FeatureTypes& featureTypes)
      : EventIslandEventBase(std::move(storage), modelCounterId, liveOpsEvent, RequireProperties(liveOpsEvent),
                             NotificationsOf(liveOpsEvent), dependencies, props, featureTypes),
        _liveOpsEvent(*liveOpsEvent) {}

 private:
  static const EventIslandEventProperties& RequireProperties(const std::shared_ptr<TLiveOpsEvent>& liveOpsEvent) {
    if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) {
      throw std::invalid_argument("An event island needs a live event with properties");
    }
    return *liveOpsEvent->Properties();
  }

  static isle::LocalNotificationManager* NotificationsOf(const std::shared_ptr<TLiveOpsEvent>& liveOpsEvent) {
    return liveOpsEvent != nullptr ? liveOpsEvent->LocalNotificationManager() : nullptr;
  }

  TLiveOpsEvent& _liveOpsEvent;
};

// The event's warehouse: its earned buildings and those put away, on two tabs. The whole display
// hides while it shows.
class EventIslandBuildingWarehousePopupRequest final : public GameplayEventPopupRequest<EventIslandEventBase> {
 public:
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingWarehousePopup";
  explicit EventIslandBuildingWarehousePopupRequest(EventIslandEventBase& event);
};

// The building popup for a building of the event's warehouse, opened from its card: its figures at
// the first level and, since an event building is always built anew, timed or instant construction
// at the event's prices.
class EventIslandWarehouseBuildingPopupRequest final : public GameplayEventPopupRequest<EventIslandEventBase> {
 public:
  using Entry = EventIslandBuildingWarehouseManager::Entry;
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingPopup";

  // storedBuilding is not null; the request keeps it while it is queued or shown.
  EventIslandWarehouseBuildingPopupRequest(EventIslandEventBase& event, std::shared_ptr<Entry> storedBuilding,
                                           bool isNewBuilding)
      : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All),
        _storedBuilding(std::move(storedBuilding)),
        _isNewBuilding(isNewBuilding) {}

  const std::shared_ptr<Entry>& StoredBuilding() const { return _storedBuilding; }
  bool IsNewBuilding() const { return _isNewBuilding; }

 private:
  std::shared_ptr<Entry> _storedBuilding;
  bool _isNewBuilding;
};

}  // namespace isle
