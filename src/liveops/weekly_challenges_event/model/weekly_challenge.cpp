/*
 * Creates weekly challenges, pays their rewards and lets them be skipped for a price.
 * TryCreateWeeklyChallenge restores the target from storage or chooses a new one from the
 * properties, then copies the target's event points into the challenge. EarnRewards adds those
 * points to what the base quest pays and reports the total, while SkipChallenge collects only once
 * the price has been spent.
 */
#include "src/liveops/weekly_challenges_event/model/weekly_challenge.h"

#include <utility>

#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/quests/model/quest_builder.h"
#include "src/quests/model/quest_factory.h"
#include "src/quests/model/quest_progressor.h"

namespace isle {

WeeklyChallengeQuestTarget::WeeklyChallengeQuestTarget(const QuestDependencies& dependencies,
                                                       std::int64_t targetAmount, const Currency& reward,
                                                       std::int64_t eventReward)
    : SingleQuestTarget(dependencies, VideoSource::DoubleWeeklyChallengeReward, targetAmount, reward, true),
      _eventReward(CurrencyType::WeeklyChallengeEventScore, eventReward) {}

namespace {

// Accepts two stored forms: a map is read as a whole currency, anything else as a bare amount of
// WeeklyChallengeEventScore. A stored 5 thus gives 5 points, and a missing key gives 0.
Currency ReadEventReward(const StorageDictionary& storage) {
  const StorageValue* stored = storage.InternalDictionary().Find(WeeklyChallengeQuestTarget::EventRewardKey);
  if (stored != nullptr && stored->Kind() == StorageKind::Map) {
    return GetCurrency(storage, WeeklyChallengeQuestTarget::EventRewardKey);
  }
  return Currency(CurrencyType::WeeklyChallengeEventScore,
                  storage.Get<std::int64_t>(WeeklyChallengeQuestTarget::EventRewardKey, 0));
}

}  // namespace

// The storage is passed to the base without std::move, because _eventReward is read from it after
// the base has been built.
WeeklyChallengeQuestTarget::WeeklyChallengeQuestTarget(StorageDictionary storage, const QuestDependencies& dependencies)
    : SingleQuestTarget(storage, dependencies, VideoSource::DoubleWeeklyChallengeReward),
      _eventReward(ReadEventReward(storage)) {}

StorageDictionary WeeklyChallengeQuestTarget::Serialize() const {
  StorageDictionary storage = SingleQuestTarget::Serialize();
  // Added on top of the base's entries under the key that ReadEventReward looks up, so the points
  // survive saving.
  storage.Set(EventRewardKey, _eventReward);
  return storage;
}

// Bases are built before members, so *properties is read before the pointer is moved into
// _properties. Neither properties nor liveOpsEvent may be null: the first is dereferenced here,
// the second when rewards are collected or the challenge is skipped.
WeeklyChallenge::WeeklyChallenge(StorageDictionary storage,
                                 std::shared_ptr<const WeeklyChallengeQuestProperties> properties,
                                 std::unique_ptr<QuestTarget> target, std::int64_t eventRewardAmount,
                                 std::unique_ptr<QuestProgressor> progressor, const QuestDescription& description,
                                 QuestActions* actions, const QuestDependencies& dependencies,
                                 std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent)
    : Quest(std::move(storage), *properties, std::move(target), std::move(progressor), description, actions,
            dependencies, CurrenciesEarnedReason::WeeklyChallengesEventChallenge),
      _properties(std::move(properties)),
      _eventRewardAmount(eventRewardAmount),
      _liveOpsEvent(std::move(liveOpsEvent)),
      _dependencies(dependencies) {}

// Called here, while this class's members still exist; by the time the base destructor runs they
// are gone.
WeeklyChallenge::~WeeklyChallenge() { Release(); }

Currency WeeklyChallenge::EventReward() const {
  return Currency(CurrencyType::WeeklyChallengeEventScore, _eventRewardAmount);
}

Currencies WeeklyChallenge::EarnRewards() {
  Currencies earned = Quest::EarnRewards();
  const Currency points = EventReward();
  // The points join the result only when they are really paid. With zero points or no balance,
  // both the returned sum and the analytics text hold just the base quest's rewards.
  if (points.Value() > 0 && _dependencies.Balance != nullptr) {
    _dependencies.Balance->EarnCurrencies(points, CurrenciesEarnedReason::WeeklyChallengesEventChallenge,
                                          FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
    earned = earned + Currencies{points};
  }
  const LiveOpsAnalyticsData data = _liveOpsEvent->GetLiveOpsAnalyticsData();
  // Written after the points are added, so both reports below name the full sum.
  const std::string text = earned.ToString();
  LiveOpsAnalyticsEvents::ChallengeCollected(data, Identifier(), text);
  LiveOpsAnalyticsEvents::RewardCollected(data, text);
  return earned;
}

// Nothing is collected by the time this returns unless the spending answers at once: the rest
// happens in the callback, and a failed payment leaves the challenge as it was. The callback
// captures this, so it is bound to the challenge's lifetime.
void WeeklyChallenge::SkipChallenge(Balance& balance) {
  balance.SpendCurrencies(SkipPrice(), CurrenciesSpentReason::WeeklyChallengeSkip,
                          _lifetime.Bind([this](bool success) {
                            if (!success) return;
                            LiveOpsAnalyticsEvents::ChallengeSkipped(_liveOpsEvent->GetLiveOpsAnalyticsData(),
                                                                     Identifier(), SkipPrice());
                            ForceCollect();
                          }));
}

// Returns null when the quest type has no builder, when no target can be chosen, or when the
// choice has no event reward to match.
std::unique_ptr<WeeklyChallenge> TryCreateWeeklyChallenge(
    const QuestFactory& factory, StorageDictionary storage,
    const std::shared_ptr<const WeeklyChallengeQuestProperties>& properties,
    const std::shared_ptr<const WeeklyChallengesLiveOpsEvent>& liveOpsEvent) {
  const QuestBuilder* builder = factory.TryGetQuestBuilder(properties->QuestType());
  if (builder == nullptr) return nullptr;
  const QuestDependencies& dependencies = factory.Dependencies();
  std::unique_ptr<WeeklyChallengeQuestTarget> target;
  // A stored target is taken as it is, so a saved challenge isn't given a new choice when it is
  // loaded.
  if (std::optional<StorageDictionary> stored = storage.TryGetStorageDict(Quest::TargetKey)) {
    target = std::make_unique<WeeklyChallengeQuestTarget>(*stored, dependencies);
  } else {
    const std::optional<QuestFactory::TargetChoice> choice = QuestFactory::TryGetTargetValue(*properties, *builder);
    // One index picks the reward and the event points, so the two lists must line up. With two
    // event rewards, indexes 0 and 1 pass, and index 2 returns null before the list is read past
    // its end.
    if (!choice || choice->Index >= properties->EventReward().size()) return nullptr;
    target = std::make_unique<WeeklyChallengeQuestTarget>(dependencies, choice->Amount,
                                                          properties->RandomRewards()[choice->Index],
                                                          properties->EventReward()[choice->Index]);
  }
  // Reads its own part of the storage now, before the whole storage is moved into the challenge
  // below.
  auto progressor =
      builder->CreateQuestProgressor(storage.GetStorageDict(Quest::ProgressorKey), QuestProgressOriginType::Current);
  // Taken from the target and not from the properties, so a restored challenge pays the points it
  // was saved with.
  const std::int64_t points = target->EventRewardAmount();
  return std::make_unique<WeeklyChallenge>(std::move(storage), properties, std::move(target), points,
                                           std::move(progressor),
                                           builder->QuestDescription(), builder->QuestActions(), dependencies,
                                           liveOpsEvent);
}

}  // namespace isle
