// The root of the quests: the achievements and the daily quests, saved together under one branch.
#pragma once

#include <memory>
#include <string_view>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// Declarations are enough here because the header holds only references and pointers to these
// types.
class AntiCheatDateTime;
class DailyQuestsManager;
class GameStats;
class GameplayFeaturesManager;
class OngoingQuestsManager;
class PopupManager;
class QuestFactory;
class QuestsManagerProperties;
class RoutineRunner;
class XPLevel;
class XPLevelUnlockableFeatureManager;

class QuestsManager final : public IStorable {
 public:
  // Both keys are part of the save format: under a changed key, existing progress would no longer
  // be found.
  static constexpr std::string_view OngoingQuestsManagerKey = "OngoingQuestsManager";
  static constexpr std::string_view DailyQuestsManagerKey = "DailyQuestsManager";

  // Everything outlives the manager.
  QuestsManager(StorageDictionary storage, const QuestsManagerProperties& properties, const QuestFactory& questFactory,
                PopupManager& popupManager, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
                GameStats& gameStats, XPLevel& xpLevel, XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                GameplayFeaturesManager& gameplayFeaturesManager);
  // Defined in the source file, where both manager types are complete, as their unique_ptr members
  // need for deletion.
  ~QuestsManager() override;
  QuestsManager(const QuestsManager&) = delete;
  QuestsManager& operator=(const QuestsManager&) = delete;

  // The accessor has the same name as its type and hides it inside the class, hence the isle::
  // here and on the members.
  isle::OngoingQuestsManager& OngoingQuestsManager() { return *_ongoingQuestsManager; }
  isle::DailyQuestsManager& DailyQuestsManager() { return *_dailyQuestsManager; }

  StorageDictionary Serialize() const override;
  void Release();

 private:
  // Kept after loading as the base that Serialize copies.
  StorageDictionary _storage;
  std::unique_ptr<isle::OngoingQuestsManager> _ongoingQuestsManager;
  std::unique_ptr<isle::DailyQuestsManager> _dailyQuestsManager;
};

}  // namespace isle
