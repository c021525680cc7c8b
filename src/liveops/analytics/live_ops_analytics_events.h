// The analytics events about live events: each carries the event's id, type and time remaining,
// then its own values, and goes to both analytics services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/adsanalytics/analytics/analytics_value.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/liveops/events/live_ops_event_type.h"

namespace isle {

// A snapshot of an event for its analytics events.
struct LiveOpsAnalyticsData {
  std::int64_t Id = 0;
  isle::LiveOpsEventType LiveOpsEventType = isle::LiveOpsEventType::Unknown;
  double TimeRemainingSeconds = 0;
  AnalyticsParameters ExtraParameters;

  // "event_id", "event_type", "time_remaining_seconds", then the extra parameters.
  AnalyticsParameters GetLiveOpsParameters() const;
};

class LiveOpsAnalyticsEvents {
 public:
  static void LiveOpsEventParticipated(const LiveOpsAnalyticsData& data);
  static void LiveOpsEventPopupShown(const LiveOpsAnalyticsData& data);
  static void GameplayEventStarted(const LiveOpsAnalyticsData& data);
  static void GameplayEventExpired(const LiveOpsAnalyticsData& data);
  static void GameplayEventEnded(const LiveOpsAnalyticsData& data);
  static void MilestoneAchieved(const LiveOpsAnalyticsData& data, std::int64_t milestoneId);
  static void MilestoneCollected(const LiveOpsAnalyticsData& data, std::int64_t milestoneId, std::string_view reward);
  static void MilestoneIAPBought(const LiveOpsAnalyticsData& data, std::int64_t milestoneId,
                                 std::string_view productName, const Currencies& reward);
  static void ChallengeAchieved(const LiveOpsAnalyticsData& data, std::string_view challengeId);
  static void ChallengeCollected(const LiveOpsAnalyticsData& data, std::string_view challengeId,
                                 std::string_view reward);
  static void ChallengeDiscarded(const LiveOpsAnalyticsData& data, std::string_view challengeId);
  static void ChallengeSkipped(const LiveOpsAnalyticsData& data, std::string_view challengeId, const Currency& price);
  static void OrderCollected(const LiveOpsAnalyticsData& data, const Currencies& price, const Currencies& reward);
  static void OrderDiscarded(const LiveOpsAnalyticsData& data, const Currencies& price, const Currencies& reward,
                             bool couldAfford);
  // An event island opened for the first time, and its event's end with the event cash left. The
  // event islands' reports carry the event's id alone, not the other live-operations values.
  static void EventIslandJoined(const LiveOpsAnalyticsData& data);
  static void EventIslandEnded(const LiveOpsAnalyticsData& data, std::int64_t eventCash, double minutesPlayed);
  // Play on an event island, each with the event cash left.
  static void EventIslandBuildingBuilt(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                       std::string_view buildingKey);
  static void EventIslandBuildingUpgraded(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                          std::string_view buildingKey);
  static void EventIslandExpansionUnlocked(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                           std::int32_t unlockedCount, std::int32_t unlockableCount);
  // The first, second or third milestone chest reached (milestone 1 to 3).
  static void EventIslandMilestone(const LiveOpsAnalyticsData& data, std::int32_t milestone, std::int64_t eventCash,
                                   double minutesPlayed);
  static void RewardCollected(const LiveOpsAnalyticsData& data, std::string_view reward);
  static void RewardCollected(const LiveOpsAnalyticsData& data, const Currencies& reward);
  static void RewardCollected(const LiveOpsAnalyticsData& data, const Currency& reward);
};

}  // namespace isle
