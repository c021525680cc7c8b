/*
 * Keeps five running counters for an island in memory and carries them to and from storage. The
 * constructor reads them from the stored dictionary once; later changes touch only the members,
 * and Serialize writes them over a copy of that dictionary. Counters change by deltas or by a
 * correction against given values, and both ways fire StatsChangedEvent. GlobalizedIslandState
 * also hands each delta to GameState, from which it reads its totals.
 */
#include "src/grid/island/island_state.h"

#include <utility>

#include "engine/core/log.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/core/game_state/game_state.h"

namespace isle {
namespace {

// The constructor reads with the same keys that WriteStats writes. After a renaming, stored values
// would no longer be found and the counters would start at 0.
constexpr const char* kHappinessKey = "Happiness";
constexpr const char* kPopulationKey = "Population";
constexpr const char* kHousingKey = "Housing";
constexpr const char* kEmployeesKey = "Employees";
constexpr const char* kJobsKey = "Jobs";

// A template because the saved and the visiting dictionary are separate types; all it needs is a
// matching Set.
template <typename Storage>
void WriteStats(Storage& storage, const IslandState& state) {
  storage.Set(kHappinessKey, state.Happiness());
  storage.Set(kPopulationKey, state.Population());
  storage.Set(kHousingKey, state.Housing());
  storage.Set(kEmployeesKey, state.Employees());
  storage.Set(kJobsKey, state.Jobs());
}

}  // namespace

// The counters read from _storage, since the parameter has already been moved from; _storage must
// therefore stay declared before them.
IslandState::IslandState(StorageDictionary storage, std::string internalIslandName)
    : _storage(std::move(storage)),
      _internalIslandName(std::move(internalIslandName)),
      _happiness(_storage.Get<std::int32_t>(kHappinessKey, 0)),
      _population(_storage.Get<std::int32_t>(kPopulationKey, 0)),
      _housing(_storage.Get<std::int32_t>(kHousingKey, 0)),
      _employees(_storage.Get<std::int32_t>(kEmployeesKey, 0)),
      _jobs(_storage.Get<std::int32_t>(kJobsKey, 0)) {}

// The value is stored before the event fires, so listeners read the new number. Negative results
// are kept, and 2147483647 plus 1 becomes -2147483648.
void IslandState::Add(std::int32_t& value, std::int32_t delta) {
  // No bounds are kept, but a sum past the 32-bit range wraps instead of being undefined.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
  StatsChangedEvent.Fire();
}

void IslandState::AddPopulation(std::int32_t pop) { Add(_population, pop); }
void IslandState::AddHousing(std::int32_t room) { Add(_housing, room); }
void IslandState::AddHappiness(std::int32_t smiles) { Add(_happiness, smiles); }
void IslandState::AddEmployees(std::int32_t emp) { Add(_employees, emp); }
void IslandState::AddJobs(std::int32_t jobs) { Add(_jobs, jobs); }

// Assigns directly instead of through Add, so listeners get one event after all five values are
// settled, never a half-corrected state. The event fires even when nothing differed.
void IslandState::CorrectIslandStatsIfNeeded(std::int32_t population, std::int32_t housing, std::int32_t happiness,
                                             std::int32_t employees, std::int32_t jobs) {
  const auto correct = [this](std::int32_t& stored, std::int32_t actual, const char* what) {
    if (stored == actual) return;
    engine::Log::Error(_internalIslandName + " " + what + " value is incorrect. Correcting...");
    stored = actual;
  };
  correct(_population, population, "population");
  correct(_housing, housing, "housing");
  correct(_happiness, happiness, "happiness");
  correct(_employees, employees, "employees");
  correct(_jobs, jobs, "jobs");
  StatsChangedEvent.Fire();
}

// Working on a copy keeps the other stored entries in the result and leaves _storage as it was
// loaded.
StorageDictionary IslandState::Serialize() const {
  StorageDictionary storage = _storage;
  WriteStats(storage, *this);
  return storage;
}

// Starts from an empty dictionary, so a visitor's copy carries the five counters and none of the
// island's other stored entries.
VisitingStorageDictionary IslandState::CreateVisitingStorage() const {
  VisitingStorageDictionary storage;
  WriteStats(storage, *this);
  return storage;
}

GlobalizedIslandState::GlobalizedIslandState(StorageDictionary storage, GameState& gameState,
                                             std::string internalIslandName)
    : IslandState(std::move(storage), std::move(internalIslandName)), _gameState(gameState) {}

std::int32_t GlobalizedIslandState::TotalHappiness() const { return _gameState.Happiness(); }
std::int32_t GlobalizedIslandState::TotalPopulation() const { return _gameState.Population(); }
std::int32_t GlobalizedIslandState::TotalEmployees() const { return _gameState.Employees(); }

// The qualified call runs the base version; unqualified, it would call itself without end. The
// base fires StatsChangedEvent, so listeners run before GameState has received the delta. The four
// methods below keep the same order.
void GlobalizedIslandState::AddPopulation(std::int32_t pop) {
  IslandState::AddPopulation(pop);
  _gameState.AddGlobalPopulation(pop);
}
void GlobalizedIslandState::AddHousing(std::int32_t room) {
  IslandState::AddHousing(room);
  _gameState.AddGlobalHousing(room);
}
void GlobalizedIslandState::AddHappiness(std::int32_t smiles) {
  IslandState::AddHappiness(smiles);
  _gameState.AddGlobalHappiness(smiles);
}
void GlobalizedIslandState::AddEmployees(std::int32_t emp) {
  IslandState::AddEmployees(emp);
  _gameState.AddGlobalEmployees(emp);
}
void GlobalizedIslandState::AddJobs(std::int32_t jobs) {
  IslandState::AddJobs(jobs);
  _gameState.AddGlobalJobs(jobs);
}

}  // namespace isle
