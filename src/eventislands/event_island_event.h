// The player's play of one event island, kept in the save under the event-island manager's
// "CurrentEvent": the start reward (paid once), whether play was pressed and the island opened, the
// minutes spent on the island, the milestones reached and the event's own warehouse. The event's
// buildings never reach the main town: rewards routed to this event land in its warehouse.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <functional>

#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/eventislands/buildings/event_island_building_dependencies.h"
#include "src/eventislands/buildings/event_island_building_feature_manager.h"
#include "src/eventislands/cranes/event_island_crane_manager.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/eventislands/i_event_island_model.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"

namespace isle {

class AntiCheatDateTime;
class BaseVideoAdsManager;
class CurrencyConversionGameplayFeature;
class EventBuildingProfitFeature;
class EventIslandEvent;
class GameplayFeaturesManager;
class ILiveOpsEventQueryManager;
class RewardDistributor;
class RoutineRunner;
class Timing;
class XPLevel;
class XPLevelRequirement;

class EventIslandEvent final : public GameplayEvent<EventIslandLiveOpsEvent>, public IEventIslandEvent {
 public:
  static constexpr std::string_view ModelCounterId = "EventIslandEvent";
  static constexpr const char* HasGivenStartCurrenciesKey = "HasGivenStartCurrencies";
  static constexpr const char* HasClickedPlayEventButtonKey = "HasClickedPlayEventButton";
  static constexpr const char* HasOpenedIslandKey = "HasOpenedIsland";
  static constexpr const char* BuildingWarehouseKey = "BuildingWarehouse";
  static constexpr const char* MinutesPlayedKey = "MinutesPlayed";
  static constexpr const char* SpecialChestsReachedKey = "SpecialChestsReached";
  static constexpr const char* IslandKey = "Island";
  static constexpr const char* ExpansionCostManagerKey = "ExpansionCostManager";

  // Builds the event's island from its saved branch; the event outlives the island.
  using IslandFactory = std::function<std::unique_ptr<IEventIslandModel>(StorageDictionary storage, EventIslandEvent& event)>;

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
  };

  // Throws std::invalid_argument for a live event without properties, which never becomes active.
  EventIslandEvent(StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
                   const Dependencies& dependencies);
  ~EventIslandEvent() override;

  static std::unique_ptr<EventIslandEvent> CreateNew(const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
                                                     const Dependencies& dependencies);
  // None, logged, when the stored event belongs to another live event or does not read.
  static std::unique_ptr<EventIslandEvent> TryLoadFromStorage(
      StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent,
      const Dependencies& dependencies);

  const EventIslandEventProperties& EventProperties() const { return *Properties(); }
  EventIslandBuildingWarehouseManager& BuildingWarehouseManager() const { return *_warehouse; }
  // The level the event asks before it can be played; null without an experience level.
  const XPLevelRequirement* LevelRequirement() const { return _levelRequirement.get(); }
  XPLevelRequirement* LevelRequirement() { return _levelRequirement.get(); }
  // Null without an experience level.
  const EventIslandBuildingFeatureManager* BuildingFeatureManager() const { return _buildingFeatureManager.get(); }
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

  // Called when the island is opened; the first time marks it opened.
  engine::Event<> OpenIslandRequestedEvent;

  // IEventIslandEvent
  GameplayEventState CurrentState() const override { return GameplayEventBase::CurrentState(); }
  void EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                    const IBuildingImageData& imageData,
                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) override;

  void Release() override;
  StorageDictionary Serialize() const override;

 protected:
  bool CanEndAfterExpire() const override { return true; }
  void EnterEnabledState() override;
  // What the island's opened blocks still hold is paid before the event ends.
  void EnterExpiredState() override { ClaimUnclaimedRewards(); }
  void EnterEndedState() override;
  void ApplyAssets() override {}
  // The event's help: how the island is played, its final reward and the play button (or, below
  // the event's level, the level that opens it).
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override;

 private:
  void OpenEventIsland();
  void ClaimUnclaimedRewards();
  void StopCountingTime();
  engine::DateTime UtcNow() const;
  bool IsOnThisIsland(IslandId islandId) const { return islandId == EventProperties().EventIslandId(); }

  Dependencies _dependencies;
  AccessoryIndexRegistrar _registrar;
  std::unique_ptr<EventIslandBuildingWarehouseManager> _warehouse;
  // Shared with the help popups that show it.
  std::shared_ptr<XPLevelRequirement> _levelRequirement;
  std::unique_ptr<EventIslandBuildingFeatureManager> _buildingFeatureManager;
  std::unique_ptr<isle::ExpansionCostManager> _expansionCostManager;
  std::unique_ptr<EventIslandCraneManager> _craneManager;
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
  // Last, so that it goes first: its buildings use everything above.
  std::unique_ptr<IEventIslandModel> _island;
};

// The event's warehouse: its earned buildings and those put away, on two tabs. The whole display
// hides while it shows.
class EventIslandBuildingWarehousePopupRequest final : public GameplayEventPopupRequest<EventIslandEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingWarehousePopup";
  explicit EventIslandBuildingWarehousePopupRequest(EventIslandEvent& event);
};

// The building popup for a building of the event's warehouse, opened from its card: its figures at
// the first level and, since an event building is always built anew, timed or instant construction
// at the event's prices.
class EventIslandWarehouseBuildingPopupRequest final : public GameplayEventPopupRequest<EventIslandEvent> {
 public:
  using Entry = EventIslandBuildingWarehouseManager::Entry;
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingPopup";

  // storedBuilding is not null; the request keeps it while it is queued or shown.
  EventIslandWarehouseBuildingPopupRequest(EventIslandEvent& event, std::shared_ptr<Entry> storedBuilding,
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

// What the event-island events are made with.
class EventIslandEventFactory {
 public:
  explicit EventIslandEventFactory(EventIslandEvent::Dependencies dependencies) : _dependencies(dependencies) {}
  std::unique_ptr<EventIslandEvent> CreateNewEventIslandEvent(
      const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent) const {
    return EventIslandEvent::CreateNew(liveOpsEvent, _dependencies);
  }
  std::unique_ptr<EventIslandEvent> TryLoadEventIslandEvent(
      StorageDictionary storage, const std::shared_ptr<EventIslandLiveOpsEvent>& liveOpsEvent) const {
    return EventIslandEvent::TryLoadFromStorage(std::move(storage), liveOpsEvent, _dependencies);
  }

 private:
  EventIslandEvent::Dependencies _dependencies;
};

}  // namespace isle
