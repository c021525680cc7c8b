// The leaderboard event island's two tutorials, on the event's own island and in its character's
// voice. The introduction: the event's name and goal, that the island is temporary and starts from
// scratch, the event's warehouse, a building locked on the island, the board and its rewards, and
// last the block where the player starts. The currency conversion, later: a building that can
// already turn the event's cash into the board's points.
#pragma once

#include <cstdint>
#include <optional>

#include "src/core/input_filters/i_building_input_filter.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/model/kinds/event_tutorial.h"

namespace isle {

class EventIslandBuilding;
class ExpansionBlockBase;
class ICurrencyConversionBuilding;

using LEIGameplayEventManager = GameplayEventManager<LeaderboardEventIslandEvent, LeaderboardEventIslandLiveOpsEvent>;

// The step numbers are stored and reported.
enum class LEIIntroTutorialState : std::int32_t {
  None = 0,
  WelcomeText = 1,
  GoalText = 2,
  TemporaryIslandText = 3,
  StartFromScratchText = 4,
  XpLevelText = 5,
  SupplyBuildings = 6,
  OpenWarehouse = 7,
  InvestText = 8,
  OpenLockedBuilding = 9,
  ActivateBuilding = 10,
  OpenLeaderboard = 11,
  CurrentRankText = 12,
  ShowLeaderboardInfo = 13,
  LeaderboardRewardsText = 14,
  MoveToStartExpansion = 15,
  GoodLuckText = 16,
};

enum class LEICurrencyConversionTutorialState : std::int32_t { None = 0, OpenBuilding = 1, ShowConversion = 2 };

// What the introduction shows of the event's island, read once before it begins.
struct CachedLEIIntroTutorialData {
  EventIsland* Island = nullptr;
  LocalizedString EventName;
  std::int32_t TimeLeftInDays = 0;
  // The first building still locked behind an expansion; null when there is none.
  EventIslandBuilding* LockedBuilding = nullptr;
  // Where the player starts: the first block open from the start.
  ExpansionBlockBase* FirstExpansionBlock = nullptr;

  static ExpansionBlockBase* TryGetFirstExpansion(const LeaderboardEventIslandEvent& event);
  // None without an event, an island or a block open from the start.
  static std::optional<CachedLEIIntroTutorialData> TryCacheTutorialData(const LeaderboardEventIslandEvent* event);
};

struct CachedLEICurrencyConversionTutorialData {
  EventIsland* Island = nullptr;
  ICurrencyConversionBuilding* CurrencyConversionBuilding = nullptr;

  // None unless a standing building with a road is free to convert and the wallet affords a
  // conversion into the board's points.
  static std::optional<CachedLEICurrencyConversionTutorialData> TryCacheTutorialData(
      const LeaderboardEventIslandEvent* event);
};

class LEIIntroTutorial final : public EventTutorial<LEIGameplayEventManager, LeaderboardEventIslandEvent,
                                                    TutorialProperties, LEIIntroTutorialState, EventIsland>,
                               public IBuildingInputFilter {
 public:
  using TutorialState = LEIIntroTutorialState;

  LEIIntroTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                   const TutorialDependencies& dependencies);

  const std::optional<CachedLEIIntroTutorialData>& CachedTutorialData() const { return _cachedTutorialData; }
  // Played through (or quit) for the event now running.
  bool IsFinishedForCurrentEvent() const;

  void Begin() override;
  void TextDismissed();
  void CameraMovedToStartExpansion();

  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override;

 protected:
  bool HasMetHardStartRequirements() const override;
  bool CanBeActiveOnIsland(EventIsland* island) const override;
  void OnIslandOpened(EventIsland& /*island*/) override {}
  void OnIslandClosed(EventIsland& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  // After the warehouse: the locked building when there is one, else the board.
  TutorialState AfterInvest() const;
  bool IsLockedBuildingRequest(const PopupManager::RequestPtr& request) const;

  mutable std::optional<CachedLEIIntroTutorialData> _cachedTutorialData;
};

class LEICurrencyConversionTutorial final
    : public EventTutorial<LEIGameplayEventManager, LeaderboardEventIslandEvent, TutorialProperties,
                           LEICurrencyConversionTutorialState, EventIsland>,
      public IBuildingInputFilter {
 public:
  using TutorialState = LEICurrencyConversionTutorialState;

  LEICurrencyConversionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                const TutorialDependencies& dependencies);

  const std::optional<CachedLEICurrencyConversionTutorialData>& CachedTutorialData() const {
    return _cachedTutorialData;
  }

  void Begin() override;
  void TextDismissed();

  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override;

 protected:
  bool HasMetHardStartRequirements() const override;
  bool CanBeActiveOnIsland(EventIsland* island) const override;
  void OnIslandOpened(EventIsland& /*island*/) override {}
  void OnIslandClosed(EventIsland& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  bool IsCachedBuildingRequest(const PopupManager::RequestPtr& request) const;

  mutable std::optional<CachedLEICurrencyConversionTutorialData> _cachedTutorialData;
};

}  // namespace isle
