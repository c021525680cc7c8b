// One measurable goal with one reward. A quest joins a target (what to reach and pay), a progressor
// (how far the player is) and its kind's text and go-to actions, and moves between in progress,
// achieved (the reward waits) and completed (used up). Achievements and daily quests are both quests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/quests/model/quest_dependencies.h"
#include "src/quests/model/quest_type.h"
#include "src/services/localization/localized_string.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class QuestActions;
class QuestProgressor;
class QuestProperties;
class QuestTarget;
class VideoMultipliedReward;

// The goal text of a quest kind: "{0}" is the target amount, "{1}" and up the kind's own parameters.
class QuestDescription {
 public:
  using LocalizationDelegate = std::function<LocalizedString(std::int64_t targetAmount)>;

  explicit QuestDescription(LocalizationDelegate getLocalization, std::vector<LocalizedString> parameters = {});
  LocalizedString Translate(std::int64_t targetAmount) const;

 private:
  LocalizationDelegate _getLocalization;
  std::vector<LocalizedString> _parameters;
};

class IQuestAnalytics {
 public:
  virtual ~IQuestAnalytics() = default;
  virtual void QuestAchieved(std::string_view identifier, std::int64_t targetAmount, const Currency& reward) = 0;
  virtual void RewardCollected(std::string_view identifier, const Currencies& reward) = 0;
};

class QuestAnalytics final : public IQuestAnalytics {
 public:
  explicit QuestAnalytics(const QuestDependencies& dependencies) : _dependencies(dependencies) {}
  void QuestAchieved(std::string_view identifier, std::int64_t targetAmount, const Currency& reward) override;
  void RewardCollected(std::string_view identifier, const Currencies& reward) override;

 private:
  QuestDependencies _dependencies;
};

class Quest : public IStorable {
 public:
  static constexpr std::string_view ProgressorKey = "Progressor";
  static constexpr std::string_view TargetKey = "Target";
  static constexpr std::string_view IsAchievedKey = "IsAchieved";

  // storage: the quest's own branch. properties, description and actions (may be null) outlive the
  // quest; target and progressor are its own.
  Quest(StorageDictionary storage, const QuestProperties& properties, std::unique_ptr<QuestTarget> target,
        std::unique_ptr<QuestProgressor> progressor, const QuestDescription& description, QuestActions* actions,
        const QuestDependencies& dependencies, CurrenciesEarnedReason earnReason = CurrenciesEarnedReason::Quest);
  ~Quest() override;
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  const QuestProperties& Properties() const { return _properties; }
  const std::string& Identifier() const;
  QuestType Type() const;
  QuestState State() const { return _state; }
  std::int64_t TargetAmount() const;
  // The target amount while achieved, even if the statistic dropped since.
  std::int64_t Progress() const;
  float ProgressPercent() const;
  bool Achieved() const;
  LocalizedString Description() const;
  const VideoMultipliedReward& Reward() const;
  VideoMultipliedReward& Reward();
  QuestActions* Actions() const { return _actions; }
  // Expires with the quest, so that views which may outlive it can tell.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  // Pays the reward of an achieved quest; does nothing otherwise.
  void Collect();
  // Pays whatever the state.
  void ForceCollect();
  // Stops following the statistic; owners call it before dropping the quest.
  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<Quest&, QuestState, QuestState> StateChangedEvent;
  engine::Event<std::int64_t, std::int64_t> ProgressChangedEvent;
  engine::Event<> RewardCollectedEvent;
  // Raised once by Release, while the quest and its reward still exist.
  engine::Event<> ReleasedEvent;

 protected:
  virtual Currencies EarnRewards();

 private:
  QuestState DetermineState() const;
  void SetState(QuestState state);
  void OnProgressChanged(std::int64_t oldProgress, std::int64_t newProgress);
  void CollectInternal();

  StorageDictionary _storage;
  const QuestProperties& _properties;
  std::unique_ptr<QuestTarget> _target;
  std::unique_ptr<QuestProgressor> _progressor;
  const QuestDescription& _description;
  QuestActions* _actions;
  QuestDependencies _dependencies;
  CurrenciesEarnedReason _earnReason;
  QuestAnalytics _questAnalytics;
  QuestState _state = QuestState::InProgress;
  bool _isAchieved = false;
  engine::EventHandle _progressHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

// What both quest managers (achievements, daily quests) offer the heads-up display and its banners.
class IQuestsManager {
 public:
  virtual ~IQuestsManager() = default;
  // Expires with the manager, so that views which may outlive the game can tell.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }
  virtual void RequestPopup() = 0;
  virtual bool IsPopupRequested() const = 0;
  // The name of the kind of quest: "achievement" or "daily quest".
  virtual LocalizedString GetQuestTypeLocalization() const = 0;

  engine::Event<Quest&> QuestAchievedEvent;

 private:
  engine::Lifetime _lifetime;
};

}  // namespace isle
