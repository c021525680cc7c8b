// Quests with their targets and progressors over a real wallet and statistics.
#include "src/quests/model/quest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/tracked_property/tracked_int_property.h"
#include "src/economy/testing/level_world.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenge.h"
#include "src/quests/model/quest_builder.h"
#include "src/quests/model/quest_factory.h"
#include "src/quests/model/quest_progressor.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/model/quest_target.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// The tripled rate makes a boosted 20 come out as 60, a figure that neither halving nor a full
// unboosted payment can give.
class BoostedXP final : public ILiveOpsEventQueryManager {
 public:
  engine::Decimal GetXPMultiplier() const override { return engine::Decimal(3); }
};

class QuestTest : public ::testing::Test {
 protected:
  // The result holds bare pointers into the fixture, so a quest or target built from it must not
  // outlive the test. Without an argument the live events stay null, and rewards are then paid
  // unboosted.
  QuestDependencies Dependencies(const ILiveOpsEventQueryManager* liveOps = nullptr) {
    return QuestDependencies{.Balance = &world.balance,
                             .GameStats = &world.stats,
                             .XPLevel = xpLevel.get(),
                             .VideoAdsManager = &ads,
                             .LiveOpsEventQueryManager = liveOps,
                             .FacebookEvents = &world.facebook};
  }

  // The progressor reads its own branch of the storage that the quest also receives, so one
  // dictionary can stand for a whole saved quest. The target comes ready-made with dependencies of
  // its own: a test that wants live events has to pass them both there and here. By default the
  // progress counts the statistic's whole value, not just later changes.
  std::unique_ptr<Quest> MakeQuest(const QuestProperties& properties, std::unique_ptr<QuestTarget> target,
                                   StorageDictionary storage = StorageDictionary(),
                                   QuestProgressOriginType origin = QuestProgressOriginType::Zero,
                                   const ILiveOpsEventQueryManager* liveOps = nullptr) {
    auto progressor = builder.CreateQuestProgressor(storage.GetStorageDict(Quest::ProgressorKey), origin);
    return std::make_unique<Quest>(storage, properties, std::move(target), std::move(progressor),
                                   builder.QuestDescription(), nullptr, Dependencies(liveOps));
  }

  // Members are built in this order and destroyed in reverse. The level is made by the world, and
  // the builder takes the tracked number, so both sources have to be declared before what uses
  // them.
  testing::LevelWorld world;
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  VideoAds2Manager ads{std::make_shared<sdk::LocalRewardedVideoSdk>()};
  TrackedIntProperty roads;
  TrackedIntQuestBuilder builder{
      roads, QuestDescription([](std::int64_t) { return Localization::Literal("{0} roads"); }), nullptr};
};

// The targets and rewards are lists by level. Past the last target the step is added, and past the
// last reward the automatic one is used; Currency::Invalid stands for no automatic reward.
OngoingQuestProperties Achievement(std::vector<std::int32_t> targets, std::int32_t step, std::vector<Currency> rewards,
                                   Currency automatic) {
  return OngoingQuestProperties("roads", QuestType::BuildRoads, std::move(targets), step, std::move(rewards),
                                std::move(automatic));
}

// Walks a target up level by level. With targets 10 and 20, step 0 and two rewards, level 2 has no
// larger amount to offer, so it keeps 20 and reward 2 and is completed. In the second case level 1
// does have its amount of 20 but no reward of its own, so it is already the end and still shows
// reward 1. In the third case the amounts run 10, 20, 30, 40 and the automatic 4 takes over from
// level 1.
TEST_F(QuestTest, LevelledTargetsGrowByTheStepAndEndWhenTargetsOrRewardsRunOut) {
  struct Case {
    const char* name;
    OngoingQuestProperties properties;
    std::vector<std::int64_t> amounts;  // target amount at each level, from level 0
    std::vector<bool> completed;        // whether the level is the end
    std::vector<std::int64_t> rewards;  // reward shown at each level
  };
  const std::vector<Case> cases = {
      {"step 0 ends after the predefined levels",
       Achievement({10, 20}, 0, {Currency::GoldCurrency(1), Currency::GoldCurrency(2)}, Currency::Invalid),
       {10, 20, 20},
       {false, false, true},
       {1, 2, 2}},
      {"a missing reward ends the level a step would add",
       Achievement({10, 20}, 5, {Currency::GoldCurrency(1)}, Currency::Invalid),
       {10, 20},
       {false, true},
       {1, 1}},
      {"an automatic reward makes it endless",
       Achievement({10}, 10, {Currency::GoldCurrency(1)}, Currency::GoldCurrency(4)),
       {10, 20, 30, 40},
       {false, false, false, false},
       {1, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OngoingQuestTarget target(StorageDictionary(), c.properties, Dependencies(), VideoSource::DoubleOngoingQuestReward);
    // One target lives through the whole loop, so the expected lists must be of equal length and
    // in level order; a wrong step shows up in the levels after it as well.
    for (std::size_t level = 0; level < c.amounts.size(); ++level) {
      EXPECT_EQ(target.TargetAmount(), c.amounts[level]) << level;
      EXPECT_EQ(target.Completed(), c.completed[level]) << level;
      // Achievements pay the full balance amount without a video.
      EXPECT_EQ(target.Reward().Currency().Value(), c.rewards[level]) << level;
      target.Collect();
    }
  }
}

// Indices 0 to 2 have the amounts 10, 25 and 50. Four collections lead to index 4, two steps past
// the last of them: 50 + 2 * 25 = 100. Only index 0 has a listed reward, so the automatic 5 gold
// applies there.
TEST_F(QuestTest, ALevelledTargetComesBackFromItsSaveAtItsLevel) {
  const OngoingQuestProperties properties =
      Achievement({10, 25, 50}, 25, {Currency::GoldCurrency(2)}, Currency::GoldCurrency(5));
  OngoingQuestTarget target(StorageDictionary(), properties, Dependencies(), VideoSource::DoubleOngoingQuestReward);
  for (int i = 0; i < 4; ++i) target.Collect();
  const StorageDictionary saved = target.Serialize();
  // The properties are handed in again, because the target keeps only a reference to them. The
  // level has to come from the save: a target that ignored it would start at index 0 with amount
  // 10.
  OngoingQuestTarget loaded(saved, properties, Dependencies(), VideoSource::DoubleOngoingQuestReward);
  EXPECT_EQ(loaded.TargetIndex(), 4);
  EXPECT_EQ(loaded.TargetAmount(), 100);
  EXPECT_EQ(loaded.Reward().Currency(), Currency::GoldCurrency(5));
}

// Progress is the statistic less the value it had at the start. It starts at 3, so 5 reads as 2,
// 12 as 9 after loading, and 8 as 5. The saved state wins over the origin type passed on loading;
// a fresh start at 12 would read 0.
TEST_F(QuestTest, AProgressorCountsWhatChangedWhileItWasNotListening) {
  roads.UpdateValue(3);
  StorageDictionary storage;
  {
    // The scope ends this progressor before the next increase, so the 7 roads that follow are
    // added while nothing listens and can only be found by comparing with the saved state.
    auto progressor = builder.CreateQuestProgressor(storage, QuestProgressOriginType::Current);
    EXPECT_EQ(progressor->Progress(), 0);
    roads.Increment(2);
    EXPECT_EQ(progressor->Progress(), 2);
    storage = progressor->Serialize();
  }
  roads.Increment(7);
  auto loaded = builder.CreateQuestProgressor(storage, QuestProgressOriginType::Current);
  EXPECT_EQ(loaded->Progress(), 9);
  // It follows the statistic down as well.
  roads.Increment(-4);
  EXPECT_EQ(loaded->Progress(), 5);
  // After the release the statistic rises from 8 to 18, yet the progress stays where it was.
  loaded->Release();
  roads.Increment(10);
  EXPECT_EQ(loaded->Progress(), 5);
  // With an empty storage and origin Zero there is nothing to subtract, so the whole 18 counts.
  EXPECT_EQ(builder.CreateQuestProgressor(StorageDictionary(), QuestProgressOriginType::Zero)->Progress(),
            roads.Value());
}

// The reward is created without the multiplication, so 400 cash pays 200. Once achieved, the quest
// no longer follows the statistic: it falls from 5 to 2, and the quest still reports 5 of 5.
TEST_F(QuestTest, ADailyQuestPaysHalfOnceAndStaysAchievedWhenTheStatisticDrops) {
  const DailyQuestProperties properties("dailyRoads", QuestType::BuildRoads, {engine::Decimal(5)},
                                        {Currency::CashCurrency(400)});
  auto quest = MakeQuest(properties,
                         std::make_unique<DailyQuestTarget>(Dependencies(), VideoSource::DoubleDailyQuestReward, 5,
                                                            Currency::CashCurrency(400), false),
                         StorageDictionary(), QuestProgressOriginType::Current);
  std::vector<QuestState> states;
  // Records just the new state of a change. It is added after construction, so a state the quest
  // already has when it is built does not appear in the list.
  quest->StateChangedEvent.Add([&](Quest&, QuestState, QuestState state) { states.push_back(state); });
  const std::int64_t cash = world.balance.GetValue(CurrencyType::Cash);

  quest->Collect();  // in progress: pays nothing
  roads.Increment(5);
  EXPECT_EQ(quest->State(), QuestState::Achieved);
  roads.Increment(-3);
  EXPECT_EQ(quest->State(), QuestState::Achieved);
  EXPECT_EQ(quest->Progress(), 5);
  EXPECT_FLOAT_EQ(quest->ProgressPercent(), 1.0f);

  // The second call meets a completed quest and must neither pay nor count again, which the
  // balance and the claimed statistic below confirm.
  quest->Collect();
  quest->Collect();
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Cash), cash + 200);
  EXPECT_EQ(quest->State(), QuestState::Completed);
  // Collecting passes through InProgress on its way to Completed, so a listener sees three changes
  // for one achieved and collected quest. A handler must not take InProgress here for a new start.
  EXPECT_EQ(states, (std::vector<QuestState>{QuestState::Achieved, QuestState::InProgress, QuestState::Completed}));
  EXPECT_EQ(world.stats.QuestRewardsClaimed(), 1);
  EXPECT_EQ(world.facebook.achievedQuests, std::vector<std::string>{"dailyRoads: 5"});
  // The default is false, so a save without the key fails the check just as a wrong value would.
  EXPECT_EQ(quest->Serialize().GetStorageDict(Quest::TargetKey).Get<bool>(SingleQuestTarget::CollectedKey, false),
            true);
}

// The progress counts from Zero, so 5 roads already exceed the first target of 2. Collecting moves
// the target to 4, still within 5, and the quest is achieved again inside the same call. The
// second collection moves it to 4 + 2 = 6, which 5 does not reach. The two payments are 1 and 2
// gold, each taken from the level being left.
TEST_F(QuestTest, CollectingAnAchievementWhoseNextLevelIsReachedAchievesItAgain) {
  const OngoingQuestProperties properties =
      Achievement({2, 4}, 2, {Currency::GoldCurrency(1), Currency::GoldCurrency(2)}, Currency::GoldCurrency(3));
  roads.UpdateValue(5);
  auto quest =
      MakeQuest(properties, std::make_unique<OngoingQuestTarget>(StorageDictionary(), properties, Dependencies(),
                                                                 VideoSource::DoubleOngoingQuestReward));
  std::vector<QuestState> states;
  quest->StateChangedEvent.Add([&](Quest&, QuestState, QuestState state) { states.push_back(state); });
  EXPECT_EQ(quest->State(), QuestState::Achieved);
  const std::int64_t gold = world.balance.GetValue(CurrencyType::Gold);
  quest->Collect();
  // The Achieved state from construction is missing because the listener came later; both entries
  // stem from the single call above.
  EXPECT_EQ(states, (std::vector<QuestState>{QuestState::InProgress, QuestState::Achieved}));
  EXPECT_EQ(quest->TargetAmount(), 4);
  quest->Collect();
  EXPECT_EQ(quest->State(), QuestState::InProgress);
  EXPECT_EQ(quest->TargetAmount(), 6);
  EXPECT_EQ(world.balance.GetValue(CurrencyType::Gold), gold + 1 + 2);
}

// The target pays its full reward, so 20 experience becomes 20 * 3 = 60 and 20 cash stays 20. The
// payment follows the reward given to the target: in the second round the properties still list
// experience, but cash is paid.
TEST_F(QuestTest, AnExperienceRewardIsBoostedByTheLiveEventsOthersAreNot) {
  const BoostedXP boosted;
  const DailyQuestProperties properties("xp", QuestType::BuildRoads, {engine::Decimal(1)}, {Currency::XPCurrency(20)});
  for (const Currency& reward : {Currency::XPCurrency(20), Currency::CashCurrency(20)}) {
    SCOPED_TRACE(reward.ToString());
    // Origin Current matters because the road count carries over between the rounds. In the second
    // round it starts at 1, and counting from Zero would have the quest achieved before its road
    // is added.
    auto quest = MakeQuest(properties,
                           std::make_unique<DailyQuestTarget>(Dependencies(&boosted),
                                                              VideoSource::DoubleDailyQuestReward, 1, reward, true),
                           StorageDictionary(), QuestProgressOriginType::Current, &boosted);
    const std::int64_t before = world.balance.GetValue(reward.Name());
    roads.Increment(1);
    quest->Collect();
    EXPECT_EQ(world.balance.GetValue(reward.Name()) - before, reward.ToCurrencyType() == CurrencyType::XP ? 60 : 20);
  }
}

// The storage says not yet achieved, while the statistic has meanwhile reached 4 against a target
// of 2. The quest settles this while it is being built: it is Achieved at once, and the
// achievement is reported a single time.
TEST_F(QuestTest, ALoadedQuestPastItsTargetReportsItOnceWithoutAStateChange) {
  const DailyQuestProperties properties("dailyRoads", QuestType::BuildRoads, {engine::Decimal(2)},
                                        {Currency::CashCurrency(400)});
  StorageDictionary storage;
  storage.Set(Quest::IsAchievedKey, false);
  roads.UpdateValue(4);
  auto quest = MakeQuest(properties,
                         std::make_unique<DailyQuestTarget>(Dependencies(), VideoSource::DoubleDailyQuestReward, 2,
                                                            Currency::CashCurrency(400), false),
                         storage);
  EXPECT_EQ(quest->State(), QuestState::Achieved);
  EXPECT_EQ(world.facebook.achievedQuests.size(), 1u);
}

// A builder whose reference amount and cap a test sets.
class FixedBuilder final : public QuestBuilder {
 public:
  // The description type is written with its namespace because the base class has a member of the
  // same name, which would hide it here.
  FixedBuilder(std::optional<std::int64_t> reference, std::optional<std::int64_t> cap)
      : QuestBuilder(isle::QuestDescription([](std::int64_t) { return Localization::Literal(""); }), nullptr),
        _reference(reference),
        _cap(cap) {}
  // Choosing a target amount asks the builder only for the two values below, so no progressor is
  // needed. A quest cannot be built from this class.
  std::unique_ptr<QuestProgressor> CreateQuestProgressor(StorageDictionary, QuestProgressOriginType) const override {
    return nullptr;
  }
  // An empty optional means that there is no amount to take a share of. A candidate given as a
  // fraction then cannot be used.
  std::optional<std::int64_t> TryGetDynamicTargetValue() const override { return _reference; }
  std::optional<std::int64_t> TryGetTargetCap() const override { return _cap; }

 private:
  std::optional<std::int64_t> _reference;
  std::optional<std::int64_t> _cap;
};

// Candidates of at least 10 here are plain amounts, while 0.5 is a share of the reference. With
// reference 11 and cap 30, 10 stays 10, 50 is dropped, and 0.5 * 11 = 5.5 is cut to 5.
TEST(QuestFactoryTargetTest, CandidatesAboveTheCapAreDroppedAndSharesUseTheReference) {
  const SingleQuestProperties properties(
      "q", QuestType::SpendGold, {engine::Decimal(10), engine::Decimal(50), engine::Decimal::Parse("0.5")},
      {Currency::GoldCurrency(1), Currency::GoldCurrency(2), Currency::GoldCurrency(3)}, 1);
  const FixedBuilder capped(11, 30);
  std::set<std::int64_t> seen;
  // The choice is drawn at random, so a single call proves little. Many draws make it practically
  // certain that both remaining amounts turn up.
  for (int i = 0; i < 200; ++i) {
    const auto choice = QuestFactory::TryGetTargetValue(properties, capped);
    ASSERT_TRUE(choice.has_value());
    // The index is the candidate's place in the original list, not among those left after the cap.
    // It has to stay that way for the reward list, which runs in parallel, to match.
    EXPECT_NE(choice->Index, 1u);
    seen.insert(choice->Amount);
  }
  EXPECT_EQ(seen, (std::set<std::int64_t>{10, 5}));

  const SingleQuestProperties share("q", QuestType::SpendGold, {engine::Decimal::Parse("0.5")},
                                    {Currency::GoldCurrency(1)}, 1);
  // Half of 1 would be cut to 0, a target reached before it starts; the amount is therefore kept
  // at 1 or more.
  EXPECT_EQ(QuestFactory::TryGetTargetValue(share, FixedBuilder(1, std::nullopt))->Amount, 1);
  EXPECT_EQ(QuestFactory::TryGetTargetValue(share, FixedBuilder(3000, std::nullopt))->Amount, 1500);
  EXPECT_FALSE(QuestFactory::TryGetTargetValue(share, FixedBuilder(std::nullopt, std::nullopt)).has_value());
  // A cap of 0 lies below 10, 50 and 5 alike, so nothing can be offered and the result is empty.
  EXPECT_FALSE(QuestFactory::TryGetTargetValue(properties, FixedBuilder(11, 0)).has_value());
}

// Unlike a daily target made without the multiplication, which would pay 200, this one is created
// already multiplied and returns the whole 400.
TEST_F(QuestTest, AWeeklyChallengePaysItsFullRewardWithoutAVideo) {
  WeeklyChallengeQuestTarget target(Dependencies(), 5, Currency::CashCurrency(400), 30);
  EXPECT_TRUE(target.Reward().IsMultiplied());
  EXPECT_EQ(target.Collect(), Currency::CashCurrency(400));
}

// The points are saved as a nested currency dictionary. A plain number under the same key is still
// read, as that many points of the event score, so 12 becomes a currency of 12.
TEST_F(QuestTest, AWeeklyChallengeKeepsItsPointsAsACurrencyAndReadsOlderBareNumbers) {
  const WeeklyChallengeQuestTarget fresh(Dependencies(), 5, Currency::CashCurrency(400), 30);
  const StorageDictionary saved = fresh.Serialize();
  const std::optional<StorageDictionary> points = saved.TryGetStorageDict(WeeklyChallengeQuestTarget::EventRewardKey);
  ASSERT_TRUE(points.has_value());
  EXPECT_EQ(Currency(*points), Currency(CurrencyType::WeeklyChallengeEventScore, 30));
  EXPECT_EQ(WeeklyChallengeQuestTarget(saved, Dependencies()).EventReward(),
            Currency(CurrencyType::WeeklyChallengeEventScore, 30));

  // Starts from a complete save and replaces a single entry, so that the rest of the target still
  // loads and a failure can only come from the form of the points.
  StorageDictionary older = fresh.Serialize();
  older.Set(WeeklyChallengeQuestTarget::EventRewardKey, std::int64_t{12});
  const WeeklyChallengeQuestTarget loaded(older, Dependencies());
  EXPECT_EQ(loaded.EventReward(), Currency(CurrencyType::WeeklyChallengeEventScore, 12));
  EXPECT_EQ(loaded.Reward().Currency(), Currency::CashCurrency(400));
}


}  // namespace
}  // namespace isle
