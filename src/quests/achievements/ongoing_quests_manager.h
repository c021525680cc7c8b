// The achievements: one endless, levelled quest per balance record, counting lifetime statistics and
// paying the full reward at every level. Built and counting from the start; the unlock level only
// governs how the feature is offered.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/quests/model/quest.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameplayFeaturesManager;
class OngoingQuestsManager;
class OngoingQuestsManagerProperties;
class PopupManager;
class QuestFactory;
class UnlockableFeatureXPLevelRequirement;
class XPLevel;
class XPLevelRequirement;
class XPLevelUnlockableFeatureManager;

// Presents the achievements to the gameplay features as one feature with a level requirement. It
// holds only a reference to the manager, and the manager owns it, so it must not be kept beyond
// the manager's life.
class AchievementsGameplayFeature final : public IGameplayFeatureWithLevelRequirement {
 public:
  AchievementsGameplayFeature(OngoingQuestsManager& manager, const OngoingQuestsManagerProperties& properties);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::Achievements; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  const XPLevelRequirement& LevelRequirement() const override;
  void OnCallToAction() override;

 private:
  OngoingQuestsManager& _ongoingQuestsManager;
  std::vector<CurrencyType> _supportedCurrencies;
};

class OngoingQuestsManager final : public IQuestsManager, public IStorable {
 public:
  static constexpr std::string_view OngoingQuestsKey = "OngoingQuests";

  // Everything outlives the manager.
  OngoingQuestsManager(StorageDictionary storage, const OngoingQuestsManagerProperties& properties,
                       const QuestFactory& questFactory, PopupManager& popupManager, XPLevel& xpLevel,
                       XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                       GameplayFeaturesManager& gameplayFeaturesManager);
  // Defined in the source file because the unique_ptr members point to types that are only
  // declared here, and deleting them needs the full types.
  ~OngoingQuestsManager() override;
  OngoingQuestsManager(const OngoingQuestsManager&) = delete;
  OngoingQuestsManager& operator=(const OngoingQuestsManager&) = delete;

  // Callers see the live list, whose order SortQuests changes. A Quest& stays good through a sort,
  // since only the owning pointers move, but an index may then mean another quest.
  const std::vector<std::unique_ptr<Quest>>& OngoingQuests() const { return _ongoingQuests; }
  std::int32_t OngoingQuestsAchievedCount() const;
  // An achieved quest is one still waiting to be collected, so any count above zero means there is
  // something to collect.
  bool HasUncollectedQuest() const { return OngoingQuestsAchievedCount() > 0; }
  // Dereferences the pointer unchecked, so it may be called only while the requirement exists. The
  // caller gets a mutable object even from a const manager.
  UnlockableFeatureXPLevelRequirement& UnlockableFeatureLevelRequirement() const { return *_unlockRequirement; }

  void RequestPopup() override;
  bool IsPopupRequested() const override;
  LocalizedString GetQuestTypeLocalization() const override;
  // Nearest to done first, then shorter identifiers, then by identifier.
  void SortQuests();

  StorageDictionary Serialize() const override;
  void Release();

  engine::Event<std::int32_t> AchievedQuestCountChangedEvent;
  engine::Event<> QuestCollectedEvent;

 private:
  void OnStateChanged(Quest& quest, QuestState previous, QuestState state);

  StorageDictionary _storage;
  PopupManager& _popupManager;
  GameplayFeaturesManager& _gameplayFeaturesManager;
  // Members are destroyed in reverse order: the feature goes first, then the quests, then the two
  // level requirements. Keep that order when adding members, so that nothing is destroyed before
  // the objects that may refer to it.
  std::unique_ptr<UnlockableFeatureXPLevelRequirement> _unlockRequirement;
  std::unique_ptr<XPLevelRequirement> _popInXpLevelRequirement;
  std::vector<std::unique_ptr<Quest>> _ongoingQuests;
  std::unique_ptr<AchievementsGameplayFeature> _gameplayFeature;
  bool _released = false;
};

}  // namespace isle
