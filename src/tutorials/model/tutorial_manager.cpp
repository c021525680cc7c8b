/*
 * Owns the tutorials, their sequences and the triggers, and lets at most one tutorial be active. A
 * trigger leads to TryStartTutorial, which takes the first tutorial in list order that can begin;
 * StartTutorial then turns the triggers off and begins it. The tutorial reports its end through
 * StopTutorial or FinishTutorial, which turn the triggers on and search again, so one tutorial can
 * follow another without any new event. After Release no search starts anything.
 */
#include "src/tutorials/model/tutorial_manager.h"

#include <string>
#include <utility>

#include "src/adsanalytics/analytics/tutorial_analytics.h"
#include "src/core/game_stats/game_stats.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/kinds/i_event_tutorial.h"
#include "src/tutorials/model/triggers/tutorial_triggers.h"
#include "src/tutorials/model/tutorial.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

namespace {

// The key is the enum's number as text, so renumbering TutorialType would attach saved progress to
// the wrong tutorial.
std::string StorageKey(TutorialType type) { return std::to_string(static_cast<std::int32_t>(type)); }

using SequenceTable = std::vector<std::pair<TutorialSequenceType, std::vector<TutorialType>>>;

// Built once, on first use, and read both for the live sequences and for writing completion into a
// save. A type absent from this table makes the TutorialBase constructor throw. A type should
// stand in one sequence only, since the lookup by type returns the first match.
const SequenceTable& Sequences() {
  using S = TutorialSequenceType;
  using T = TutorialType;
  static const SequenceTable kTable = [] {
  SequenceTable table;
  table.emplace_back(S::InitialSequence,
                         std::vector<T>{T::Start, T::BuildResidential, T::FinishConstruction, T::BuildRoad,
                                        T::BuildCommercial, T::BuildCommunity, T::Cranes, T::CraneGift,
                                        T::CityStatsBars});
  const std::pair<S, T> singles[] = {
      {S::PortalBuilding, T::PortalBuilding},
      {S::NewIsland, T::NewIsland},
      {S::OneWayRoads, T::OneWayRoads},
      {S::DragRoads, T::DragRoads},
      {S::WoodenTreasureChestSequence, T::WoodenTreasureChest},
      {S::SilverTreasureChestSequence, T::SilverTreasureChest},
      {S::GoldTreasureChestSequence, T::GoldTreasureChest},
      {S::DiamondTreasureChestSequence, T::DiamondTreasureChest},
      {S::DailyQuests, T::DailyQuests},
      {S::AchievementsSequence, T::Achievements},
      {S::UpgradeBuilding, T::UpgradeBuilding},
      {S::WarehouseSequence, T::Warehouse},
      {S::CurrencyConversionSequence, T::CurrencyConversion},
      {S::ExpansionSequence, T::Expansion},
      {S::BigWarehouseSequence, T::BigWarehouse},
      {S::WheelOfFortuneSequence, T::WheelOfFortune},
      {S::BuildingVariations, T::BuildingVariations},
      {S::KeyDeals, T::KeyDeals},
      {S::Decorations, T::Decorations},
      {S::WeeklyChallengesSequence, T::WeeklyChallengesPopup},
      {S::EventIslandClassicProfit, T::EventIslandClassicProfit},
      {S::LEI_Intro, T::LEI_Intro},
      {S::LEI_CurrencyConversion, T::LEI_CurrencyConversion},
  };
  for (const auto& [sequence, type] : singles) table.emplace_back(sequence, std::vector<T>{type});
  return table;
  }();
  return kTable;
}

}  // namespace

std::vector<TutorialSequence> TutorialManager::BuildSequences(const TutorialManager& manager) {
  std::vector<TutorialSequence> sequences;
  for (const auto& [sequence, types] : Sequences()) sequences.emplace_back(manager, sequence, types);
  return sequences;
}

TutorialManager::TutorialManager(StorageDictionary storage, const TutorialDependencies& dependencies,
                                 const TutorialFactory& factory)
    : _storage(std::move(storage)),
      _tutorialsStorage(_storage.GetStorageDict(TutorialsKey)),
      _dependencies(dependencies),
      _tutorialSequences(BuildSequences(*this)) {
  // The sequences already exist at this point, which the factory needs: each TutorialBase looks up
  // its own while being constructed.
  const GetTutorialStorage storageOf = [this](TutorialType type) {
    return _tutorialsStorage.GetStorageDict(StorageKey(type));
  };
  if (factory) _tutorials = factory(*this, storageOf, _dependencies);
  _triggers = MakeTutorialTriggers(*this, _dependencies);
  ToggleTriggers(true);
  // A tutorial may be able to begin already, so the first search does not wait for an event.
  TryStartTutorial();
  if (GameStats* stats = _dependencies.GameStats) {
    _speedupHandle = stats->SpeedupExecutedEvent.Add([this] {
      if (!InitialTutorialFinished()) TutorialAnalytics::SpeedupDuringTutorial();
    });
  }
}

TutorialManager::~TutorialManager() { Release(); }

// Works on stored data only. It sets the flag that TutorialBase reads when constructed, so
// tutorials that already exist do not notice. For InitialSequence it marks nine tutorials; a
// sequence type not in the table changes nothing.
void TutorialManager::RecordSequenceCompleted(StorageDictionary branch, TutorialSequenceType sequenceType) {
  StorageDictionary tutorials = branch.GetStorageDict(TutorialsKey);
  for (const auto& [sequence, types] : Sequences()) {
    if (sequence != sequenceType) continue;
    for (TutorialType type : types) {
      tutorials.GetStorageDict(StorageKey(type)).Set(TutorialBase::IsCompletedKey, true);
    }
  }
}

ITutorial* TutorialManager::FindTutorial(TutorialType type) const {
  for (const auto& tutorial : _tutorials) {
    if (tutorial->TutorialType() == type) return tutorial.get();
  }
  return nullptr;
}

bool TutorialManager::WasTutorialLastShownForEvent(TutorialType type, std::string_view eventIdentifier) const {
  // Casting a null result gives null again, so a tutorial that does not exist and one that is no
  // event tutorial both answer false.
  const auto* eventTutorial = dynamic_cast<const IEventTutorial*>(FindTutorial(type));
  return eventTutorial != nullptr && eventTutorial->LastShownIdentifier() == eventIdentifier;
}

void TutorialManager::TryStartTutorial() {
  if (_activeTutorial != nullptr || _released) return;
  for (const auto& tutorial : _tutorials) {
    if (!tutorial->CanBegin()) continue;
    if (tutorial->ShouldBeSkipped()) {
      // Skipping stops it, and the stop searches again for the next candidate.
      tutorial->Skip();
    } else {
      StartTutorial(*tutorial);
    }
    // One candidate per search. If the first tutorial cannot begin, the second is skipped and the
    // third can begin, the search nested in Skip starts the third, and this return keeps the outer
    // loop from going on to start another.
    return;
  }
}

// Unlike the general search, this does not ask ShouldBeSkipped.
void TutorialManager::TryStartTutorial(TutorialType type) {
  if (_activeTutorial != nullptr || _released) return;
  for (const auto& tutorial : _tutorials) {
    if (tutorial->TutorialType() == type && tutorial->CanBegin()) {
      StartTutorial(*tutorial);
      return;
    }
  }
}

// The active tutorial is set first, so a search made by a listener of the started event returns at
// once. The triggers go off before Begin because Begin may stop the tutorial immediately, which
// turns them on again; switching them off afterwards would leave them off with nothing running.
void TutorialManager::StartTutorial(ITutorial& tutorial) {
  _activeTutorial = &tutorial;
  TutorialStartedEvent.Fire(tutorial);
  ToggleTriggers(false);
  tutorial.Begin();
}

// The active tutorial is cleared before the search, which would otherwise return early. The
// triggers come on before it too, so that a tutorial started by the search can turn them off. When
// a search skips a tutorial none is active, and no stopped event is raised.
void TutorialManager::StopTutorial() {
  ITutorial* stopped = _activeTutorial;
  _activeTutorial = nullptr;
  ToggleTriggers(true);
  if (stopped != nullptr) TutorialStoppedEvent.Fire(*stopped);
  TryStartTutorial();
}

// A finished tutorial raises two events, finished and then stopped. It still counts as active
// during the first, so no other can start from there.
void TutorialManager::FinishTutorial(ITutorial& tutorial) {
  TutorialFinishedEvent.Fire(tutorial);
  StopTutorial();
}

void TutorialManager::QuitTutorial() {
  if (ITutorial* active = _activeTutorial) {
    TutorialAnalytics::TutorialQuit(active->TutorialType(), active->SequenceType(), active->TutorialNumber());
    if (const TutorialSequence* sequence = TryGetTutorialSequence(active->TutorialType())) {
      _activeTutorial = nullptr;
      for (const auto& tutorial : _tutorials) {
        // Quitting covers the rest of the sequence, not just the active tutorial. If the third of
        // nine is active and the first two are completed, Quit is called on the remaining seven,
        // as far as they were created, and a finished event is raised for each.
        if (!sequence->Contains(tutorial->TutorialType()) || tutorial->IsCompleted()) continue;
        tutorial->Quit();
        TutorialFinishedEvent.Fire(*tutorial);
      }
    } else {
      active->Quit();
      _activeTutorial = nullptr;
    }
  } else {
    // A quit with nothing active is still reported, with None and number 0.
    TutorialAnalytics::TutorialQuit(TutorialType::None, TutorialSequenceType::None, 0);
  }
  ToggleTriggers(true);
  TryStartTutorial();
}

void TutorialManager::ToggleTriggers(bool active) {
  for (const auto& trigger : _triggers) {
    // Enable can reach triggers that are already on, as when a search skips a tutorial.
    if (active) {
      trigger->Enable();
    } else {
      trigger->Disable();
    }
  }
}

bool TutorialManager::IsTutorialFinished(TutorialType type) const {
  ITutorial* tutorial = FindTutorial(type);
  // A tutorial that is disabled or was never created counts as finished, so it does not hold its
  // sequence back.
  if (tutorial == nullptr || !tutorial->IsEnabled()) return true;
  return tutorial->IsCompleted();
}

// With one tutorial disabled and the others completed the answer is true. A sequence type that is
// not in the list gives false.
bool TutorialManager::IsSequenceFinished(TutorialSequenceType sequenceType) const {
  for (const TutorialSequence& sequence : _tutorialSequences) {
    if (sequence.SequenceType() != sequenceType) continue;
    for (TutorialType type : sequence.TutorialTypes()) {
      if (!IsTutorialFinished(type)) return false;
    }
    return true;
  }
  return false;
}

// Tutorials keep the returned pointer, so the sequence list must not change after construction.
const TutorialSequence* TutorialManager::TryGetTutorialSequence(TutorialType type) const {
  for (const TutorialSequence& sequence : _tutorialSequences) {
    if (sequence.Contains(type)) return &sequence;
  }
  return nullptr;
}

StorageDictionary TutorialManager::Serialize() const {
  StorageDictionary storage = _storage;
  StorageDictionary tutorials = storage.GetStorageDict(TutorialsKey);
  for (const auto& tutorial : _tutorials) {
    // Only tutorials that can be stored write an entry.
    if (const auto* storable = dynamic_cast<const IStorable*>(tutorial.get())) {
      tutorials.Set(StorageKey(tutorial->TutorialType()), storable->Serialize());
    }
  }
  return storage;
}

void TutorialManager::Release() {
  // The destructor calls this too, so a second call must do nothing. The flag is set before the
  // teardown, so that nothing called back from it can start a tutorial. The managers in the
  // dependencies must still exist here, because handlers are removed from their events.
  if (_released) return;
  _released = true;
  ToggleTriggers(false);
  if (_dependencies.GameStats != nullptr) _dependencies.GameStats->SpeedupExecutedEvent.Remove(_speedupHandle);
  for (const auto& tutorial : _tutorials) tutorial->Release();
  _activeTutorial = nullptr;
}

}  // namespace isle
