/*
 * Gives the player a set of daily quests, plus one overall quest for finishing them. The
 * constructor restores the saved quests, and once the feature is unlocked the day check starts; a
 * lapsed day replaces the whole set with quests from the next group. Every quest reports its state
 * changes to OnStateChanged, which refreshes the completed count and tells listeners. Serialize
 * writes what the constructor reads back, under the same keys.
 */
#include "src/quests/daily_quests/daily_quests_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/base/random.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/quests/model/quest_factory.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/services/localization/localization.h"

namespace isle {

DailyQuestsGameplayFeature::DailyQuestsGameplayFeature(DailyQuestsManager& manager,
                                                       const DailyQuestsManagerProperties& properties)
    : _dailyQuestsManager(manager) {
  // The set drops repeated currencies and leaves the list in the order of the enum's values.
  std::set<CurrencyType> types;
  for (const auto& record : properties.AllDailyQuestProperties()) {
    for (const Currency& reward : record->RandomRewards()) types.insert(reward.ToCurrencyType());
  }
  _supportedCurrencies.assign(types.begin(), types.end());
}

const XPLevelRequirement& DailyQuestsGameplayFeature::LevelRequirement() const {
  return _dailyQuestsManager.UnlockableFeatureLevelRequirement();
}

void DailyQuestsGameplayFeature::OnCallToAction() { _dailyQuestsManager.RequestPopup(); }

DailyQuestsManager::DailyQuestsManager(StorageDictionary storage, const DailyQuestsManagerProperties& properties,
                                       const QuestFactory& questFactory, RoutineRunner& routineRunner,
                                       const AntiCheatDateTime& clock, PopupManager& popupManager, GameStats& gameStats,
                                       XPLevel& xpLevel, XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                                       GameplayFeaturesManager& gameplayFeaturesManager)
    : DailyManager(std::move(storage), routineRunner, clock, 0),
      _properties(properties),
      _questFactory(questFactory),
      _popupManager(popupManager),
      _gameStats(gameStats),
      _gameplayFeaturesManager(gameplayFeaturesManager) {
  _unlockRequirement = std::make_unique<UnlockableFeatureXPLevelRequirement>(unlockableFeatureManager, xpLevel,
                                                                             properties.UnlockLevel());
  StorageDictionary saved = _storage.GetStorageDict(DailyQuestsKey);
  // Saved quests are keyed by identifier. An entry whose record no longer exists, whose storage
  // can't be read or which yields no quest is skipped, so the restored list may be shorter than
  // MaxDailyQuests.
  for (const auto& entry : saved.InternalDictionary()) {
    const DailyQuestProperties* record = _properties.FindDailyQuest(entry.first);
    if (record == nullptr) continue;
    std::optional<StorageDictionary> questStorage = saved.TryGetStorageDict(entry.first);
    if (!questStorage) continue;
    std::unique_ptr<Quest> quest = _questFactory.TryCreateDailyQuest(
        *questStorage, *record, QuestProgressOriginType::Current, VideoSource::DoubleDailyQuestReward);
    if (quest == nullptr) continue;
    Subscribe(*quest);
    _dailyQuests.push_back(std::move(quest));
    if (_dailyQuests.size() == static_cast<std::size_t>(MaxDailyQuests)) break;
  }
  UpdateCompletedStatistic();
  _allDailyQuestsQuest = CreateAllDailyQuestsQuest(_storage.GetStorageDict(AllDailyQuestsQuestKey));
  // Without a saved value the badge counts as shown, so it doesn't ask for attention until
  // OnDayLapsed clears the flag for a new set.
  _hasShownHUDBadgeToday = _storage.Get<bool>(ShownHUDBadgeKey, true);
  _dailyQuestGroupIndex = _storage.Get<std::optional<std::int32_t>>(DailyQuestGroupIndexKey, std::nullopt);
  _unlockedHandle = _unlockRequirement->UnlockedEvent.Add([this] { OnUnlocked(); });
  // Comes after the restoring above, because a lapsed day releases the restored quests, advances
  // the group index and replaces the overall quest. While the feature is still locked, the handler
  // added above starts the day check later.
  if (_unlockRequirement->IsUnlocked()) StartDailyQuests();
  _gameplayFeature = std::make_unique<DailyQuestsGameplayFeature>(*this, properties);
  _gameplayFeaturesManager.RegisterFeature(*_gameplayFeature);
}

DailyQuestsManager::~DailyQuestsManager() { Release(); }

// May be called before destruction; the flag then turns the destructor's call into a no-op, so
// nothing is unregistered or released twice. The unlock handler is removed before the requirement
// itself is released.
void DailyQuestsManager::Release() {
  if (_released) return;
  _released = true;
  DailyManager::Release();
  _gameplayFeaturesManager.UnregisterFeature(*_gameplayFeature);
  _unlockRequirement->UnlockedEvent.Remove(_unlockedHandle);
  for (auto& quest : _dailyQuests) quest->Release();
  _allDailyQuestsQuest->Release();
  _unlockRequirement->Release();
}

// Empty storage gives a fresh quest, saved storage a restored one. The other methods use the
// overall quest without a null check, so failing to create it throws instead of returning null.
std::unique_ptr<Quest> DailyQuestsManager::CreateAllDailyQuestsQuest(StorageDictionary storage) const {
  std::unique_ptr<Quest> quest =
      _questFactory.TryCreateDailyQuest(std::move(storage), _properties.AllDailyQuestsQuestTargetProperties(),
                                        QuestProgressOriginType::Zero, VideoSource::DoubleDailyQuestReward);
  if (quest == nullptr) throw std::runtime_error("Could not create 'All daily quests' daily quest");
  const_cast<DailyQuestsManager*>(this)->Subscribe(*quest);
  return quest;
}

// The handle isn't kept: the handler stays on for as long as the quest, which this manager owns.
void DailyQuestsManager::Subscribe(Quest& quest) {
  quest.StateChangedEvent.Add(
      [this](Quest& changed, QuestState previous, QuestState state) { OnStateChanged(changed, previous, state); });
}

void DailyQuestsManager::ReleaseQuest(std::unique_ptr<Quest>& quest) {
  if (quest == nullptr) return;
  quest->Release();
  quest.reset();
}

// Places without a quest count as completed, so a short list can still reach the full count. With
// one of two quests completed the result is 1 - 2 + MaxDailyQuests, one below the maximum; with an
// empty list it is the maximum itself.
std::int32_t DailyQuestsManager::DailyQuestsCompleted() const {
  const auto completed = std::count_if(_dailyQuests.begin(), _dailyQuests.end(),
                                       [](const auto& quest) { return quest->State() == QuestState::Completed; });
  return static_cast<std::int32_t>(completed) - static_cast<std::int32_t>(_dailyQuests.size()) + MaxDailyQuests;
}

// An empty list passes the first test, which leaves the decision to the overall quest.
bool DailyQuestsManager::AreAllQuestsCompleted() const {
  return std::all_of(_dailyQuests.begin(), _dailyQuests.end(),
                     [](const auto& quest) { return quest->State() == QuestState::Completed; }) &&
         _allDailyQuestsQuest->State() == QuestState::Completed;
}

// While locked the answer is no, whatever the quests say. After that, one achieved quest, the
// overall one included, or a badge not yet shown today is enough.
bool DailyQuestsManager::RequiresAttention() const {
  if (!_unlockRequirement->IsUnlocked()) return false;
  const bool achieved = std::any_of(_dailyQuests.begin(), _dailyQuests.end(),
                                    [](const auto& quest) { return quest->State() == QuestState::Achieved; });
  return achieved || _allDailyQuestsQuest->State() == QuestState::Achieved || !_hasShownHUDBadgeToday;
}

void DailyQuestsManager::SetHasShownHUDBadge() {
  _hasShownHUDBadgeToday = true;
  RequiresAttentionChangedEvent.Fire();
}

void DailyQuestsManager::RequestPopup() {
  _popupManager.RequestInActiveSequence(std::make_shared<DailyQuestsPopupRequest>());
}

bool DailyQuestsManager::IsPopupRequested() const { return _popupManager.IsPopupRequested<DailyQuestsPopupRequest>(); }

LocalizedString DailyQuestsManager::GetQuestTypeLocalization() const { return Localization::Key("daily_quest"); }

void DailyQuestsManager::StartDailyQuests() {
  TryLapseDay();
  StartLapseDayRoutine();
}

void DailyQuestsManager::OnUnlocked() {
  if (!_unlockRequirement->IsUnlocked()) return;
  RequiresAttentionChangedEvent.Fire();
  StartDailyQuests();
}

// DailyQuestsChangedEvent fires inside GenerateDailyQuests, while the badge flag still has its old
// value. The attention event therefore comes after the flag is cleared, so that its listeners see
// the new day's state.
void DailyQuestsManager::OnDayLapsed(engine::TimeSpan /*timeSinceEnd*/) {
  GenerateDailyQuests();
  _hasShownHUDBadgeToday = false;
  RequiresAttentionChangedEvent.Fire();
}

// Listeners hear of the change only at the end, when the quests, the completed count and the
// overall quest all belong to the new day.
void DailyQuestsManager::GenerateDailyQuests() {
  for (auto& quest : _dailyQuests) ReleaseQuest(quest);
  _dailyQuests.clear();
  const auto& groups = _properties.AllQuestGroupProperties();
  const auto groupCount = static_cast<std::int32_t>(groups.size());
  // The first set uses group 0, and each later one moves on by one and then stays at the last:
  // three groups give 0, 1, 2, 2. With no groups the minimum is -1, which the clamp below brings
  // back to 0.
  _dailyQuestGroupIndex = _dailyQuestGroupIndex ? std::min(*_dailyQuestGroupIndex + 1, groupCount - 1) : 0;
  // A saved index past the groups (balance data changed since) restarts at the last group.
  _dailyQuestGroupIndex = std::clamp(*_dailyQuestGroupIndex, 0, std::max(0, groupCount - 1));
  if (groupCount > 0) {
    // A copy, so the shuffle leaves the group's own order untouched.
    std::vector<const DailyQuestProperties*> records =
        groups[static_cast<std::size_t>(*_dailyQuestGroupIndex)].DailyQuests();
    // Fisher-Yates shuffle from the back: each step swaps the last open place with one drawn from
    // those still open. Taking records from the front afterwards gives a random choice without
    // repeating a record.
    for (std::size_t i = records.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(i)));
      std::swap(records[i - 1], records[j]);
    }
    for (const DailyQuestProperties* record : records) {
      if (_dailyQuests.size() == static_cast<std::size_t>(MaxDailyQuests)) break;
      std::unique_ptr<Quest> quest = _questFactory.TryCreateDailyQuest(
          StorageDictionary(), *record, QuestProgressOriginType::Current, VideoSource::DoubleDailyQuestReward);
      // A record that yields no quest doesn't use up a place; the next one in the shuffled order
      // is tried instead.
      if (quest == nullptr) continue;
      Subscribe(*quest);
      _gameStats.QuestAccepted(quest->Identifier());
      _dailyQuests.push_back(std::move(quest));
    }
  }
  UpdateCompletedStatistic();
  ReleaseQuest(_allDailyQuestsQuest);
  _allDailyQuestsQuest = CreateAllDailyQuestsQuest(StorageDictionary());
  _gameStats.QuestAccepted(_allDailyQuestsQuest->Identifier());
  DailyQuestsChangedEvent.Fire();
}

void DailyQuestsManager::UpdateCompletedStatistic() {
  _gameStats.DailyQuestsCompletedToday().UpdateValue(DailyQuestsCompleted());
}

// Also handles the overall quest. The count is refreshed first, so listeners of both events find
// it up to date.
void DailyQuestsManager::OnStateChanged(Quest& quest, QuestState /*previous*/, QuestState state) {
  UpdateCompletedStatistic();
  if (state == QuestState::Achieved) QuestAchievedEvent.Fire(quest);
  RequiresAttentionChangedEvent.Fire();
}

void DailyQuestsManager::Serialize(StorageDictionary& storage) const {
  DailyManager::Serialize(storage);
  StorageDictionary quests;
  // The identifier becomes the key that the constructor looks up among the quest records.
  for (const auto& quest : _dailyQuests) quests.Set(quest->Identifier(), static_cast<const IStorable*>(quest.get()));
  storage.Set(DailyQuestsKey, quests);
  storage.Set(AllDailyQuestsQuestKey, static_cast<const IStorable*>(_allDailyQuestsQuest.get()));
  // Before the first set there is no index, so the key is removed; the constructor then reads it
  // as empty and the first set starts at group 0.
  storage.SetOrRemove(DailyQuestGroupIndexKey, _dailyQuestGroupIndex);
  storage.Set(ShownHUDBadgeKey, _hasShownHUDBadgeToday);
}

}  // namespace isle
