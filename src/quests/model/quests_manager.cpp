/*
 * Builds the achievements and the daily quests from two branches of one storage dictionary, and
 * puts both back under the same keys when saving. Releasing goes through here too, either by an
 * explicit call or at the latest from the destructor.
 */
#include "src/quests/model/quests_manager.h"

#include <utility>

#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest_properties.h"

namespace isle {

QuestsManager::QuestsManager(StorageDictionary storage, const QuestsManagerProperties& properties,
                             const QuestFactory& questFactory, PopupManager& popupManager, RoutineRunner& routineRunner,
                             const AntiCheatDateTime& clock, GameStats& gameStats, XPLevel& xpLevel,
                             XPLevelUnlockableFeatureManager& unlockableFeatureManager,
                             GameplayFeaturesManager& gameplayFeaturesManager)
    : _storage(std::move(storage)) {
  _ongoingQuestsManager = std::make_unique<isle::OngoingQuestsManager>(
      _storage.GetStorageDict(OngoingQuestsManagerKey), properties.OngoingQuestsManagerProperties(), questFactory,
      popupManager, xpLevel, unlockableFeatureManager, gameplayFeaturesManager);
  _dailyQuestsManager = std::make_unique<isle::DailyQuestsManager>(
      _storage.GetStorageDict(DailyQuestsManagerKey), properties.DailyQuestsManagerProperties(), questFactory,
      routineRunner, clock, popupManager, gameStats, xpLevel, unlockableFeatureManager, gameplayFeaturesManager);
}

QuestsManager::~QuestsManager() { Release(); }

// The managers stay in place after this, so an explicit call followed by destruction releases them
// twice; their own Release has to bear that.
void QuestsManager::Release() {
  if (_dailyQuestsManager) _dailyQuestsManager->Release();
  if (_ongoingQuestsManager) _ongoingQuestsManager->Release();
}

// Starts from a copy of the loaded dictionary, so entries other than these two are carried over
// into the new save. The casts hand each manager over as an IStorable.
StorageDictionary QuestsManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(OngoingQuestsManagerKey, static_cast<const IStorable*>(_ongoingQuestsManager.get()));
  storage.Set(DailyQuestsManagerKey, static_cast<const IStorable*>(_dailyQuestsManager.get()));
  return storage;
}

}  // namespace isle
