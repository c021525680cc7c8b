// The event island's introduction, once per event, on the event's own island and in the event
// character's voice: the event's name, the block that holds the final reward, that the island is
// temporary and starts from scratch, the event's warehouse, a camera tour of the early reward chests,
// the final reward and the event's banner, and last the block where the player starts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "src/eventislands/event_island_event.h"
#include "src/eventislands/island/event_island.h"
#include "src/grid/grid_area.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/model/kinds/event_tutorial.h"

namespace isle {

class ExpansionBlockBase;
class ExpansionChest;

// The step numbers are stored and reported; there is no 3.
enum class EventIslandClassicProfitTutorialState : std::int32_t {
  None = 0,
  WelcomeText = 1,
  ShowExpansions = 2,
  SoundEasyText = 4,
  TemporaryIslandText = 5,
  StartFromScratchText = 6,
  XpLevelText = 7,
  SupplyBuildings = 8,
  WarehouseText = 9,
  InvestText = 10,
  AvailableRewards = 11,
  FinalReward = 12,
  UnlockBeforeEndText = 13,
  MoveToStartExpansion = 14,
  GoodLuckText = 15,
};

// What the tutorial shows of the event's island, read once before it begins.
struct CachedEventIslandTutorialData {
  struct ExpansionTutorialData {
    // Where the player starts: the first block, in the order of the island's setup, open from the start.
    ExpansionBlockBase* FirstExpansionBlock = nullptr;
    // The block of the end-reward chest.
    ExpansionBlockBase* LastExpansionBlock = nullptr;
    // The early and mid reward chests met before the end-reward chest, in order.
    std::vector<ExpansionChest*> EarlyRewardExpansionChests;
    ExpansionChest* LastRewardExpansionChest = nullptr;
    // Where the chests stood when read: a chest leaves the grid once it is collected.
    std::vector<GridArea> EarlyRewardChestAreas;
    GridArea LastRewardChestArea;

    // None unless the island has a starting block, an end-reward chest and an early chest before it.
    static std::optional<ExpansionTutorialData> TryCollectExpansionData(const EventIsland& island);
  };

  EventIsland* Island = nullptr;
  LocalizedString EventName;
  std::int32_t TimeLeftInDays = 0;
  ExpansionTutorialData ExpansionData;

  // None without an event, an island or the chests to show.
  static std::optional<CachedEventIslandTutorialData> TryCacheTutorialData(const EventIslandEvent* event);
};

class EventIslandEventClassicProfitTutorial final
    : public EventTutorial<GameplayEventManager<EventIslandEvent, EventIslandLiveOpsEvent>, EventIslandEvent,
                           TutorialProperties, EventIslandClassicProfitTutorialState, EventIsland> {
 public:
  using TutorialState = EventIslandClassicProfitTutorialState;

  EventIslandEventClassicProfitTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                        const TutorialDependencies& dependencies);

  // From the last start check; none while the tutorial cannot run.
  const std::optional<CachedEventIslandTutorialData>& CachedTutorialData() const { return _cachedTutorialData; }

  void Begin() override;
  // The player tapped a text's button.
  void TextDismissed();
  // The camera reached the block where the player starts.
  void CameraMovedToStartExpansion();

 protected:
  bool HasMetHardStartRequirements() const override;
  bool CanBeActiveOnIsland(EventIsland* island) const override;
  void OnIslandOpened(EventIsland& /*island*/) override {}
  void OnIslandClosed(EventIsland& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  // Every start check reads the island again.
  mutable std::optional<CachedEventIslandTutorialData> _cachedTutorialData;
};

}  // namespace isle
