// The island an event holds: its tile factory, the island's services and the island itself, made
// from the event's services and the setup of the event's island. Factory() is what the game hands
// the event-island events so that each builds its own. While it stands it offers the reminders of
// its cranes coming free and its profit being ready, when the event's package words them.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/eventislands/i_event_island_model.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_expansion_chests_feature.h"
#include "src/eventislands/island/event_island_grid_tile_factory.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class ExpansionChest;
class NotificationsManager;
struct IslandSetup;

class EventIslandModel final : public IEventIslandModel, public INotificationProvider {
 public:
  // event outlives the model.
  EventIslandModel(StorageDictionary storage, EventIslandEventBase& event, isle::IslandSetup setup);
  ~EventIslandModel() override;
  EventIslandModel(const EventIslandModel&) = delete;
  EventIslandModel& operator=(const EventIslandModel&) = delete;

  // Loads the setup of the event's island from the game's data; an event whose island has no setup
  // gets none, logged.
  static EventIslandEventBase::IslandFactory Factory();

  isle::EventIsland& EventIsland() const { return *_island; }
  Reward CollectUnclaimedExpansionChestRewards() override { return _island->GetUnclaimedExpansionChestRewards(); }
  StorageDictionary Serialize() const override { return _island->Serialize(); }
  IGameplayFeature& ExpansionChestsFeature() override { return *_expansionChestsFeature; }
  bool HasExpansionChests() const override { return _island->HasExpansionChests(); }
  bool HasUncollectedExpansionChests() const override { return _island->HasUncollectedExpansionChests(); }
  bool HasAllProfitAvailable() const override { return _island->HasAllProfitAvailable(); }
  const ICityStats* CityStats() const override { return &_island->IslandState(); }
  // Nothing while the event's package is not loaded or words neither reminder.
  std::vector<NotificationData> GetNotifications() const override;

 private:
  ExpansionUnlock DescribeUnlock(const IExpansionBlock& block) const;
  void WatchEndRewardChest(ExpansionChest* chest);
  void OnExpansionChestChanged(ExpansionChest* oldChest, ExpansionChest* newChest);

  EventIslandEventBase& _event;
  // Null in a game without notifications.
  NotificationsManager* _notifications = nullptr;
  EventIslandGridTileFactory _factory;
  EventIslandDependencies _dependencies;
  std::unique_ptr<isle::EventIsland> _island;
  std::unique_ptr<EventIslandExpansionChestsGameplayFeature> _expansionChestsFeature;
  engine::EventHandle _buildingAddedHandle = 0;
  engine::EventHandle _buildingUpgradedHandle = 0;
  engine::EventHandle _expansionUnlockedHandle = 0;
  engine::EventHandle _chestChangedHandle = 0;
  // The first block's final chest, while it stands.
  ExpansionChest* _endRewardChest = nullptr;
  engine::EventHandle _endRewardCollectedHandle = 0;
  // The chest's handler outlives its watch: the chest leaves its block while it tells its collection.
  engine::Lifetime _lifetime;
};

}  // namespace isle
