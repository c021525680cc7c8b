// Three quests a day, drawn from one group of records per day (the groups are steps, the last one
// repeats), plus a quest for completing all of them. They count only what the player does after
// they were handed out, pay half unless doubled by a video, and lapse at 00:00 UTC on the trusted
// clock, unfinished or not.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/core/daily/daily_manager.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/quests/model/quest.h"

namespace isle {

class DailyQuestsManager;
class DailyQuestsManagerProperties;
class DailyQuestProperties;
class GameStats;
class GameplayFeaturesManager;
class PopupManager;
class QuestFactory;
class UnlockableFeatureXPLevelRequirement;
class XPLevel;
class XPLevelRequirement;
class XPLevelUnlockableFeatureManager;

class DailyQuestsGameplayFeature final : public IGameplayFeatureWithLevelRequirement {
 public:
  DailyQuestsGameplayFeature(DailyQuestsManager& manager, const DailyQuestsManagerProperties& properties);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::DailyQuests; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  const XPLevelRequirement& LevelRequirement() const override;
  void OnCallToAction() override;

 private:
  DailyQuestsManager& _dailyQuestsManager;
  std::vector<CurrencyType> _supportedCurrencies;
};

class DailyQuestsManager final : public DailyManager, public IQuestsManager {
 public:
  static constexpr std::int32_t MaxDailyQuests = 3;
  static constexpr std::string_view DailyQuestsKey = "DailyQuests";
  static constexpr std::string_view AllDailyQuestsQuestKey = "AllDailyQuestsQuest";
  static constexpr std::string_view DailyQuestGroupIndexKey = "DailyQuestGroupIndex";
  static constexpr std::string_view ShownHUDBadgeKey = "ShownHUDBadge";

  // Everything outlives the manager. Throws std::runtime_error when the quest for completing all
  // cannot be made.
  DailyQuestsManager(StorageDictionary storage, const DailyQuestsManagerProperties& properties,
                     const QuestFactory& questFactory, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
                     PopupManager& popupManager, GameStats& gameStats, XPLevel& xpLevel,
                     XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                     GameplayFeaturesManager& gameplayFeaturesManager);
  ~DailyQuestsManager() override;

  const std::vector<std::unique_ptr<Quest>>& DailyQuests() const { return _dailyQuests; }
  Quest& AllDailyQuestsQuest() const { return *_allDailyQuestsQuest; }
  const std::optional<std::int32_t>& DailyQuestGroupIndex() const { return _dailyQuestGroupIndex; }
  // Missing slots count as completed.
  std::int32_t DailyQuestsCompleted() const;
  bool AreAllQuestsCompleted() const;
  bool RequiresAttention() const;
  void SetHasShownHUDBadge();
  UnlockableFeatureXPLevelRequirement& UnlockableFeatureLevelRequirement() const { return *_unlockRequirement; }

  void RequestPopup() override;
  bool IsPopupRequested() const override;
  LocalizedString GetQuestTypeLocalization() const override;
  void StartDailyQuests();
  void Release();

  engine::Event<> DailyQuestsChangedEvent;
  engine::Event<> RequiresAttentionChangedEvent;

 protected:
  void OnDayLapsed(engine::TimeSpan timeSinceEnd) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  void GenerateDailyQuests();
  void Subscribe(Quest& quest);
  void ReleaseQuest(std::unique_ptr<Quest>& quest);
  std::unique_ptr<Quest> CreateAllDailyQuestsQuest(StorageDictionary storage) const;
  void UpdateCompletedStatistic();
  void OnStateChanged(Quest& quest, QuestState previous, QuestState state);
  void OnUnlocked();

  const DailyQuestsManagerProperties& _properties;
  const QuestFactory& _questFactory;
  PopupManager& _popupManager;
  GameStats& _gameStats;
  GameplayFeaturesManager& _gameplayFeaturesManager;
  std::unique_ptr<UnlockableFeatureXPLevelRequirement> _unlockRequirement;
  engine::EventHandle _unlockedHandle = 0;
  std::vector<std::unique_ptr<Quest>> _dailyQuests;
  std::unique_ptr<Quest> _allDailyQuestsQuest;
  std::optional<std::int32_t> _dailyQuestGroupIndex;
  bool _hasShownHUDBadgeToday = true;
  std::unique_ptr<DailyQuestsGameplayFeature> _gameplayFeature;
  bool _released = false;
};

}  // namespace isle
