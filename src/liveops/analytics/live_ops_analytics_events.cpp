/*
 * Turns what happens in live events into named analytics events. Most reports go through Send,
 * which puts the event's common parameters before the report's own; the event islands use a
 * shorter set with the event cash left. Each report is also noted in RecordedAnalytics before it
 * is logged. The methods keep no state, and some collect reports send a second, general reward
 * event after their own.
 */
#include "src/liveops/analytics/live_ops_analytics_events.h"

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

namespace {

void Send(std::string_view name, const LiveOpsAnalyticsData& data, AnalyticsParameters own = {}) {
  // The common parameters come first and the report's own after them. Nothing checks for
  // duplicates, so a report's own key should not repeat a common one such as "event_id".
  AnalyticsParameters parameters = data.GetLiveOpsParameters();
  for (auto& parameter : own) parameters.push_back(std::move(parameter));
  // The record holds only the name, the id and the type, not the parameters.
  RecordedAnalytics::Record("Analytics.LogEvent", name, data.Id, std::string(NameOf(data.LiveOpsEventType)));
  Analytics::LogEvent(name, parameters, true, true);
}

void RecordEventIsland(std::string_view name, const LiveOpsAnalyticsData& data) {
  // Only notes the report; the caller has to log it. It stands apart from SendEventIsland because
  // EventIslandJoined logs a different set of parameters.
  RecordedAnalytics::Record("Analytics.LogEvent", name, data.Id, std::string(NameOf(data.LiveOpsEventType)));
}

// The event islands' reports carry the event's id and the event cash left, then their own values.
void SendEventIsland(std::string_view name, const LiveOpsAnalyticsData& data, std::int64_t eventCashLeft,
                     AnalyticsParameters own) {
  RecordEventIsland(name, data);
  // Built by hand instead of through GetLiveOpsParameters, so event type, remaining time and extra
  // parameters are not sent with the island reports.
  AnalyticsParameters parameters = {{"event_id", data.Id}, {"event_cash_left", eventCashLeft}};
  for (auto& parameter : own) parameters.push_back(std::move(parameter));
  Analytics::LogEvent(name, parameters, true, true);
}

}  // namespace

AnalyticsParameters LiveOpsAnalyticsData::GetLiveOpsParameters() const {
  AnalyticsParameters parameters;
  parameters.emplace_back("event_id", Id);
  parameters.emplace_back("event_type", std::string(NameOf(LiveOpsEventType)));
  parameters.emplace_back("time_remaining_seconds", TimeRemainingSeconds);
  // Extra parameters are copied, not moved, because one data object may serve several reports, as
  // in MilestoneCollected.
  for (const auto& parameter : ExtraParameters) parameters.push_back(parameter);
  return parameters;
}

void LiveOpsAnalyticsEvents::LiveOpsEventParticipated(const LiveOpsAnalyticsData& data) {
  Send("liveops_event_participated", data);
}
void LiveOpsAnalyticsEvents::LiveOpsEventPopupShown(const LiveOpsAnalyticsData& data) {
  Send("live_ops_event_popup_shown", data);
}
void LiveOpsAnalyticsEvents::GameplayEventStarted(const LiveOpsAnalyticsData& data) {
  Send("gameplay_event_started", data);
}
void LiveOpsAnalyticsEvents::GameplayEventExpired(const LiveOpsAnalyticsData& data) {
  Send("gameplay_event_expired", data);
}
void LiveOpsAnalyticsEvents::GameplayEventEnded(const LiveOpsAnalyticsData& data) {
  Send("gameplay_event_ended", data);
}
void LiveOpsAnalyticsEvents::EventIslandJoined(const LiveOpsAnalyticsData& data) {
  // Joining carries the id alone, with no event cash, so it does not go through SendEventIsland.
  RecordEventIsland("event_island_joined", data);
  Analytics::LogEvent("event_island_joined", {{"event_id", data.Id}});
}
void LiveOpsAnalyticsEvents::EventIslandEnded(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                              double minutesPlayed) {
  // The cash goes in as a common island parameter, so only the minutes are listed here.
  SendEventIsland("event_island_ended", data, eventCash, {{"minutes_played", minutesPlayed}});
}
void LiveOpsAnalyticsEvents::EventIslandBuildingBuilt(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                                      std::string_view buildingKey) {
  SendEventIsland("event_island_building_built", data, eventCash,
                  {{"event_island_building_basekey", std::string(buildingKey)}});
}
void LiveOpsAnalyticsEvents::EventIslandBuildingUpgraded(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                                         std::string_view buildingKey) {
  SendEventIsland("event_island_building_upgraded", data, eventCash,
                  {{"event_island_building_basekey", std::string(buildingKey)}});
}
void LiveOpsAnalyticsEvents::EventIslandExpansionUnlocked(const LiveOpsAnalyticsData& data, std::int64_t eventCash,
                                                          std::int32_t unlockedCount, std::int32_t unlockableCount) {
  // The counts are widened to 64 bits explicitly, the integer type the other reports pass as well.
  SendEventIsland("event_island_expansion_unlocked", data, eventCash,
                  {{"event_island_unlocked_expansions_count", std::int64_t{unlockedCount}},
                   {"event_island_total_expansions_count", std::int64_t{unlockableCount}}});
}
void LiveOpsAnalyticsEvents::EventIslandMilestone(const LiveOpsAnalyticsData& data, std::int32_t milestone,
                                                  std::int64_t eventCash, double minutesPlayed) {
  // The milestone is part of the event name and not a parameter: milestone 3 is sent as
  // "event_island_reached_milestone3". Each number therefore makes an event name of its own.
  SendEventIsland("event_island_reached_milestone" + std::to_string(milestone), data, eventCash,
                  {{"minutes_played", minutesPlayed}});
}
void LiveOpsAnalyticsEvents::MilestoneAchieved(const LiveOpsAnalyticsData& data, std::int64_t milestoneId) {
  Send("event_milestone_achieved", data, {{"milestone_id", milestoneId}});
}
void LiveOpsAnalyticsEvents::MilestoneCollected(const LiveOpsAnalyticsData& data, std::int64_t milestoneId,
                                                std::string_view reward) {
  // Two events go out for one collection: this one with the milestone's id, then
  // "event_reward_collected" with the same reward, so rewards from different sources can be
  // counted under one name.
  Send("event_milestone_collected", data, {{"milestone_id", milestoneId}, {"reward", std::string(reward)}});
  RewardCollected(data, reward);
}
void LiveOpsAnalyticsEvents::MilestoneIAPBought(const LiveOpsAnalyticsData& data, std::int64_t milestoneId,
                                                std::string_view productName, const Currencies& reward) {
  // Unlike MilestoneCollected, this sends no general reward event. The reward is written as text,
  // and the product name goes under "iap_name".
  Send("event_milestone_iap_bought", data,
       {{"milestone_id", milestoneId}, {"reward", reward.ToString()}, {"iap_name", std::string(productName)}});
}
void LiveOpsAnalyticsEvents::ChallengeAchieved(const LiveOpsAnalyticsData& data, std::string_view challengeId) {
  Send("event_challenge_achieved", data, {{"challenge_id", std::string(challengeId)}});
}
void LiveOpsAnalyticsEvents::ChallengeCollected(const LiveOpsAnalyticsData& data, std::string_view challengeId,
                                                std::string_view reward) {
  // Follows the pattern of MilestoneCollected: the specific event first, then the general one.
  Send("event_challenge_collected", data, {{"challenge_id", std::string(challengeId)}, {"reward", std::string(reward)}});
  RewardCollected(data, reward);
}
void LiveOpsAnalyticsEvents::ChallengeDiscarded(const LiveOpsAnalyticsData& data, std::string_view challengeId) {
  Send("event_challenge_discarded", data, {{"challenge_id", std::string(challengeId)}});
}
void LiveOpsAnalyticsEvents::ChallengeSkipped(const LiveOpsAnalyticsData& data, std::string_view challengeId,
                                              const Currency& price) {
  // The price is sent as one text value, not as separate name and amount parameters.
  Send("event_challenge_skipped", data, {{"challenge_id", std::string(challengeId)}, {"price", price.ToString()}});
}
void LiveOpsAnalyticsEvents::OrderCollected(const LiveOpsAnalyticsData& data, const Currencies& price,
                                            const Currencies& reward) {
  Send("event_order_collected", data, {{"price", price.ToString()}, {"reward", reward.ToString()}});
  // Picks the Currencies overload, which turns the reward into text, so both events carry the same
  // string.
  RewardCollected(data, reward);
}
void LiveOpsAnalyticsEvents::OrderDiscarded(const LiveOpsAnalyticsData& data, const Currencies& price,
                                            const Currencies& reward, bool couldAfford) {
  // Nothing was gained, so no reward event follows; the reward is what the order would have paid.
  // couldAfford is sent under "can_afford".
  Send("event_order_discarded", data,
       {{"price", price.ToString()}, {"reward", reward.ToString()}, {"can_afford", couldAfford}});
}
void LiveOpsAnalyticsEvents::RewardCollected(const LiveOpsAnalyticsData& data, std::string_view reward) {
  // The other two overloads end here, so the event name and its parameter key are set in one
  // place.
  Send("event_reward_collected", data, {{"reward", std::string(reward)}});
}
void LiveOpsAnalyticsEvents::RewardCollected(const LiveOpsAnalyticsData& data, const Currencies& reward) {
  // The temporary text lives until the call returns, and the receiving overload copies it into its
  // parameter, so the view does not dangle.
  RewardCollected(data, reward.ToString());
}
void LiveOpsAnalyticsEvents::RewardCollected(const LiveOpsAnalyticsData& data, const Currency& reward) {
  RewardCollected(data, reward.ToString());
}

}  // namespace isle
