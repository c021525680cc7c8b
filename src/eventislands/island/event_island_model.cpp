/*
 * Builds an event's island and passes on what happens there to the model's own listeners.
 * Buildings are reported by their base key, unlocks as a short summary, and the end-reward chest
 * by a handler that moves along as blocks change their chests. The constructor subscribes only
 * after the island is complete, and the destructor takes the subscriptions back before the island
 * goes. Reminders are not stored: they are worked out from the island's ready times at each
 * request.
 */
#include "src/eventislands/island/event_island_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "src/core/notifications/local_notification_manager.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/island/event_island_expansion_manager.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/services/localization/localization.h"
#include "src/services/notifications/emoji_utilities.h"

namespace isle {

// Members are built in the header's order and each needs the earlier ones: _dependencies is given
// _factory, the island takes _dependencies, and the chest feature takes the island's expansion
// manager. Reordering the declarations would hand out members not yet built. The reference cast
// throws std::bad_cast if that manager is not an ExpansionManagerBase.
EventIslandModel::EventIslandModel(StorageDictionary storage, EventIslandEventBase& event, isle::IslandSetup setup)
    : _event(event),
      _notifications(event.LocalNotificationManager()),
      _factory(event.BuildingDependencies(), event.Props().GameContext),
      _dependencies{.GridTileFactory = _factory,
                    .BuildingPropertiesList = event.EventProperties().BuildingPropertiesList(),
                    .PreBuiltBuildings = &event.EventProperties().PreBuiltBuildings(),
                    .BaseHappiness = event.EventProperties().BaseHappiness(),
                    .ExpansionCostManager = &event.ExpansionCostManager(),
                    .PopupManager = event.BuildingDependencies().PopupManager(),
                    .Balance = event.BuildingDependencies().Balance(),
                    .AllowedExpansionSaleDiscountType = event.EventProperties().AllowedExpansionSaleDiscountType()},
      _island(std::make_unique<isle::EventIsland>(std::move(storage), std::move(setup), _dependencies,
                                                  event.Props().GameContext)),
      _expansionChestsFeature(std::make_unique<EventIslandExpansionChestsGameplayFeature>(
          dynamic_cast<ExpansionManagerBase&>(_island->ExpansionManager()), event.Features().ExpansionChests)) {
  if (_notifications != nullptr) _notifications->RegisterNotificationProvider(*this);
  // From here on: what the island placed while it was laid out or read back is not new play.
  _buildingAddedHandle = _island->BuildingAddedEvent.Add(
      [this](EventIslandBuilding& building) { BuildingAddedEvent.Fire(building.BuildingProperties().BaseKey()); });
  _buildingUpgradedHandle = _island->BuildingUpgradedEvent.Add(
      [this](EventIslandBuilding& building) { BuildingUpgradedEvent.Fire(building.BuildingProperties().BaseKey()); });
  _expansionUnlockedHandle = _island->ExpansionUnlockedEvent.Add(
      [this](IExpansionBlock& block) { ExpansionUnlockedEvent.Fire(DescribeUnlock(block)); });
  _chestChangedHandle = _island->ExpansionManager().ExpansionChestChangedEvent.Add(
      [this](IExpansionBlock&, ExpansionChest* oldChest, ExpansionChest* newChest) {
        OnExpansionChestChanged(oldChest, newChest);
      });
  // The end-reward chest may already stand from the layout or the save, before the handler above
  // was added, so it is searched for once here. The first one found is watched.
  if (const auto* blocks = dynamic_cast<const ExpansionManagerBase*>(&_island->ExpansionManager())) {
    for (ExpansionBlockBase* block : blocks->AllExpansionBlocks()) {
      ExpansionChest* chest = block->Chest();
      if (chest != nullptr && chest->ExpansionChestProperties().ExpansionChestType() == ExpansionChestType::EndReward) {
        WatchEndRewardChest(chest);
        break;
      }
    }
  }
}

// Moves the watch to the given chest, or just ends it for null. The old chest is dereferenced, so
// it must still exist when this is called.
void EventIslandModel::WatchEndRewardChest(ExpansionChest* chest) {
  if (_endRewardChest != nullptr) _endRewardChest->CollectedEvent.Remove(_endRewardCollectedHandle);
  _endRewardChest = chest;
  _endRewardCollectedHandle = 0;
  if (chest == nullptr) return;
  // This handler can be left on a chest that has left its block, so the guard is tested before the
  // model is touched.
  _endRewardCollectedHandle = chest->CollectedEvent.Add(
      [this, guard = _lifetime.guard()](const Reward&, const engine::Decimal&, ExpansionChestType) {
        if (guard) EndRewardChestCollectedEvent.Fire();
      });
}

void EventIslandModel::OnExpansionChestChanged(ExpansionChest* oldChest, ExpansionChest* newChest) {
  // While a chest is watched, changes to other chests are ignored. With none watched, a change
  // goes through, so that a new end-reward chest is picked up: with A watched, B to C returns
  // here, A to nothing clears the watch, and a later end-reward D is taken on.
  if (_endRewardChest != nullptr && oldChest != _endRewardChest) return;
  // The block lets go of a collected chest from within the chest's collection, before the chest tells
  // the others: the handler stays on that chest, which tells nothing after this.
  _endRewardChest = nullptr;
  // With pointer and handle both cleared, the destructor's call to WatchEndRewardChest has no
  // chest to dereference, even if the collected one is gone by then.
  _endRewardCollectedHandle = 0;
  if (newChest != nullptr && newChest->ExpansionChestProperties().ExpansionChestType() == ExpansionChestType::EndReward) {
    WatchEndRewardChest(newChest);
  }
}

// The body runs before the members are destroyed, so the island is still there to unsubscribe
// from, and nothing it reports while going down reaches a half-destroyed model.
EventIslandModel::~EventIslandModel() {
  WatchEndRewardChest(nullptr);
  _island->ExpansionManager().ExpansionChestChangedEvent.Remove(_chestChangedHandle);
  _island->BuildingAddedEvent.Remove(_buildingAddedHandle);
  _island->BuildingUpgradedEvent.Remove(_buildingUpgradedHandle);
  _island->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  if (_notifications != nullptr) _notifications->UnregisterNotificationProvider(*this);
}

IEventIslandModel::ExpansionUnlock EventIslandModel::DescribeUnlock(const IExpansionBlock& block) const {
  ExpansionUnlock unlock;
  const auto* blocks = dynamic_cast<const ExpansionManagerBase*>(&_island->ExpansionManager());
  if (blocks != nullptr) {
    unlock.UnlockedCount = blocks->NumberOfBoughtExpansions();
    // The filter passes a block that is still locked and that the setup marks as unlockable; one
    // already unlocked does not pass.
    unlock.UnlockableCount = blocks->GetAvailablePlayerUnlockableExpansionCount(
        [](const ExpansionBlockBase& candidate) {
          return !candidate.Unlocked() && candidate.IslandSetupExpansion().Unlockable;
        },
        true, {});
  }
  // For another kind of block, ChestType keeps its default.
  if (const auto* eventBlock = dynamic_cast<const EventIslandExpansionBlock*>(&block)) {
    unlock.ChestType = eventBlock->IslandSetupExpansion().ExpansionChestType;
  }
  return unlock;
}

std::vector<NotificationData> EventIslandModel::GetNotifications() const {
  std::vector<NotificationData> notifications;
  if (!_event.HasLoadedAssets()) return notifications;
  const LocalizedString* cranesText = _event.OptionalCranesReadyNotificationText();
  const LocalizedString* profitText = _event.OptionalProfitReadyNotificationText();
  if (cranesText == nullptr && profitText == nullptr) return notifications;
  // An event without a title still gets its reminders, formatted with an empty one.
  const LocalizedString title = _event.LocalizedTitle().value_or(LocalizedString());
  const EventIsland::ReadyTimes times = _island->GetReadyTimes();
  // Adds one reminder if it has a text and its time lies ahead; zero or less means there is
  // nothing to wait for.
  const auto add = [&](double seconds, const LocalizedString* text, EmojiUtilities::Emoji emoji) {
    if (text == nullptr || seconds <= 0) return;
    // A timer read from a broken save may be absurd.
    constexpr double kLatest = 365.0 * 24 * 3600;
    // Rounded up so that the reminder does not come early: 90.2 seconds become 91. The cap is
    // applied before the conversion, because a double too large for the integer type, such as
    // 1e30, has no defined result; it becomes 31,536,000.
    notifications.emplace_back(NotificationId::EventIslandEvent, NotificationChannelId::Events,
                               static_cast<std::int64_t>(std::ceil(std::min(seconds, kLatest))),
                               EmojiUtilities::PrependEmoji(Localization::Format(*text, {title}), emoji));
  };
  add(times.CranesSeconds, cranesText, EmojiUtilities::Emoji::Construction);
  add(times.ProfitSeconds, profitText, EmojiUtilities::Emoji::MoneyBag);
  return notifications;
}

// The returned function captures nothing, so it can be kept and called for one event after
// another.
EventIslandEventBase::IslandFactory EventIslandModel::Factory() {
  return [](StorageDictionary storage, EventIslandEventBase& event) -> std::unique_ptr<IEventIslandModel> {
    const IslandId islandId = event.EventProperties().EventIslandId();
    const std::shared_ptr<const IslandSetup> setup = IslandSetupLoader::LoadIslandSetup(islandId);
    if (setup == nullptr) {
      engine::Log::ErrorFormat("{0}: no island setup for {1}; the event has no island.", event.ModelCounter(), islandId);
      return nullptr;
    }
    // The loaded setup is shared and const; the constructor takes its own copy and moves that into
    // the island.
    return std::make_unique<EventIslandModel>(std::move(storage), event, *setup);
  };
}

}  // namespace isle
