// The player's play of one event island, kept in the save under the event-island manager's
// "CurrentEvent": the start reward (paid once), whether play was pressed and the island opened, the
// minutes spent on the island, the milestones reached and the event's own warehouse. The event's
// buildings never reach the main town: rewards routed to this event land in its warehouse.
#pragma once

#include <memory>
#include <string_view>

#include "src/eventislands/event_island_event_base.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"

namespace isle {

class EventIslandEvent final : public TypedEventIslandEvent<EventIslandLiveOpsEvent> {
 public:
  static constexpr std::string_view ModelCounterId = "EventIslandEvent";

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

  const LocalizedString* OptionalCranesReadyNotificationText() const override;
  const LocalizedString* OptionalProfitReadyNotificationText() const override;
  // Safe to call again.
  void Release() override;

 protected:
  // Its chests are paid as it expires, so nothing holds its end back.
  bool CanEndAfterExpire() const override { return true; }
  // What the island's opened blocks still hold is paid before the event ends.
  void EnterExpiredState() override { ClaimUnclaimedRewards(); }
  void ApplyAssets() override;
  // The event's help: how the island is played, its final reward and the play button (or, below
  // the event's level, the level that opens it).
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override;
  EventIslandCraneManager::CraneAssets CraneCurrencyAssets() const override;

 private:
  void OnEndRewardChestCollected();

  engine::EventHandle _endRewardCollectedHandle = 0;
};

// What the event-island events are made with.
class EventIslandEventFactory {
 public:
  explicit EventIslandEventFactory(EventIslandEvent::Dependencies dependencies)
      : _dependencies(std::move(dependencies)) {}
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
