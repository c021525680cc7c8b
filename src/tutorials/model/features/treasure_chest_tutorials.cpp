/*
 * Guides the player to one treasure chest in the shop and may repeat after a cooldown. Begin
 * subscribes to the chest and Deinitialize unsubscribes; in between, shop calls set the step and
 * chest events end the tutorial. The finish time is stored, and the next start check reads it.
 */
#include "src/tutorials/model/features/treasure_chest_tutorials.h"

#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"

namespace isle {

// Without a chest manager the chest stays null, and the hard start check then refuses to start.
TreasureChestTutorial::TreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type,
                                             TreasureChestType chestType, TutorialManager& manager,
                                             const TutorialDependencies& dependencies)
    : Base(storage, type, dependencies.TutorialManagerProperties->TreasureChestProperties(type), manager, dependencies),
      _treasureChest(dependencies.TreasureChestManager != nullptr
                         ? dependencies.TreasureChestManager->GetTreasureChest(chestType)
                         : nullptr),
      _chestType(chestType),
      _lastShown(storage(type).GetDateTime(LastShownKey, std::optional<engine::DateTime>())) {}

bool TreasureChestTutorial::HasRepeatCooldownExpired() const {
  if (!_lastShown.has_value()) return true;
  const double hours = Properties().RepeatCooldownHours();
  const AntiCheatDateTime* clock = Dependencies().Clock;
  // Once shown, a cooldown of zero or less means no repeat, and so does a missing clock.
  if (hours <= 0 || clock == nullptr) return false;
  // Strictly later: finished at 10:00 with 24 hours, it may start again just after 10:00 the next
  // day.
  return _lastShown->AddHours(hours) < clock->UtcNow();
}

bool TreasureChestTutorial::HasMetHardStartRequirements() const {
  return Base::HasMetHardStartRequirements() && _treasureChest != nullptr && _treasureChest->IsOpenable() &&
         _treasureChest->LevelRequirement().IsUnlocked();
}

bool TreasureChestTutorial::HasMetSoftStartRequirements() const {
  return Base::HasMetSoftStartRequirements() && HasRepeatCooldownExpired();
}

void TreasureChestTutorial::Begin() {
  Base::Begin();
  if (!IsRunning()) return;
  if (_treasureChest != nullptr) {
    // Both callbacks capture this, so Deinitialize must remove them before the object goes away.
    _openableHandle = _treasureChest->OpenableChangedEvent.Add([this](bool openable) { OnOpenableChanged(openable); });
    _intentHandle = _treasureChest->OpenIntentEvent.Add([this] { OnOpenIntent(); });
  }
  SetCurrentState(TutorialState::Intro);
}

void TreasureChestTutorial::Deinitialize() {
  if (_treasureChest != nullptr) {
    _treasureChest->OpenableChangedEvent.Remove(_openableHandle);
    _treasureChest->OpenIntentEvent.Remove(_intentHandle);
  }
  _openableHandle = _intentHandle = 0;
  Base::Deinitialize();
}

void TreasureChestTutorial::OnFinished() {
  Base::OnFinished();
  // The cooldown counts from the finish, not the start; without a clock the earlier time stays.
  if (const AntiCheatDateTime* clock = Dependencies().Clock) _lastShown = clock->UtcNow();
}

void TreasureChestTutorial::TextDismissed() {
  if (CurrentState() == TutorialState::OpenChest) Finish();
}

void TreasureChestTutorial::ShopPopupOpened(bool correctTab) {
  SetCurrentState(correctTab ? TutorialState::OpenChest : TutorialState::OpenChestTab);
}

void TreasureChestTutorial::ShopPopupClosed() { SetCurrentState(TutorialState::Intro); }

void TreasureChestTutorial::OnOpenableChanged(bool openable) {
  // A chest that can no longer be opened stops the tutorial, whereas an attempt to open it
  // finishes it.
  if (!openable) Stop();
}

void TreasureChestTutorial::OnOpenIntent() { Finish(); }

void TreasureChestTutorial::Serialize(StorageDictionary& storage) const {
  Base::Serialize(storage);
  // Uses the key the constructor reads, so the cooldown survives a restart.
  storage.SetOrRemove(LastShownKey, _lastShown);
}

}  // namespace isle
