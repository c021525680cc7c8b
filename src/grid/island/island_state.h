// The five city statistics of one island. Buildings change them only by differences; the island
// corrects them once at load from what its buildings actually hold.
#pragma once

#include <cstdint>
#include <string>

#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/grid/island/i_writable_island_state.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameState;

// The totals that building rules compare against.
class IIslandState {
 public:
  virtual ~IIslandState() = default;
  virtual std::int32_t TotalHappiness() const = 0;
  virtual std::int32_t TotalPopulation() const = 0;
  virtual std::int32_t TotalEmployees() const = 0;
};

class IslandState : public IWritableIslandState,
                    public IIslandState,
                    public ICityStats,
                    public IVisitingConvertable,
                    public IStorable {
 public:
  // In the tests an empty dictionary gives an island whose statistics read 0, so a new island
  // needs no prepared keys.
  IslandState(StorageDictionary storage, std::string internalIslandName);
  IslandState(const IslandState&) = delete;
  IslandState& operator=(const IslandState&) = delete;

  std::int32_t Happiness() const override { return _happiness; }
  std::int32_t Population() const override { return _population; }
  std::int32_t Housing() const override { return _housing; }
  std::int32_t Employees() const override { return _employees; }
  std::int32_t Jobs() const override { return _jobs; }

  // Here the totals are the island's own numbers. GlobalizedIslandState overrides these three, so
  // a rule that holds an IIslandState gets the right scope without knowing which class it was
  // given.
  std::int32_t TotalHappiness() const override { return _happiness; }
  std::int32_t TotalPopulation() const override { return _population; }
  std::int32_t TotalEmployees() const override { return _employees; }

  void AddPopulation(std::int32_t pop) override;
  void AddHousing(std::int32_t room) override;
  void AddHappiness(std::int32_t smiles) override;
  void AddEmployees(std::int32_t emp) override;
  void AddJobs(std::int32_t jobs) override;
  // All five parameters are std::int32_t and stand in a different order from the fields below,
  // happiness being third here and first there. A swapped pair compiles without a word, so check
  // the order at each call.
  void CorrectIslandStatsIfNeeded(std::int32_t population, std::int32_t housing, std::int32_t happiness,
                                  std::int32_t employees, std::int32_t jobs) override;

  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

  const std::string& InternalIslandName() const { return _internalIslandName; }

 private:
  // Takes the field by reference, so a caller passes the member to change and not a copy of its
  // value.
  void Add(std::int32_t& value, std::int32_t delta);

  StorageDictionary _storage;
  std::string _internalIslandName;
  std::int32_t _happiness = 0;
  std::int32_t _population = 0;
  std::int32_t _housing = 0;
  std::int32_t _employees = 0;
  std::int32_t _jobs = 0;
};

// A regular island's state: every change also moves the game-wide totals, and the totals that rules
// compare against are the game-wide ones.
class GlobalizedIslandState : public IslandState {
 public:
  // gameState is kept as a reference and not owned, so it must outlive this object.
  GlobalizedIslandState(StorageDictionary storage, GameState& gameState, std::string internalIslandName);

  // These read the game-wide numbers, while the inherited Population() and its siblings still give
  // this island's share: with 10 people here and 200 in the game, Population() is 10 and
  // TotalPopulation() is 200.
  std::int32_t TotalHappiness() const override;
  std::int32_t TotalPopulation() const override;
  std::int32_t TotalEmployees() const override;

  // CorrectIslandStatsIfNeeded is not overridden along with these five, so a correction changes
  // the island's numbers and leaves the game-wide totals as they were.
  void AddPopulation(std::int32_t pop) override;
  void AddHousing(std::int32_t room) override;
  void AddHappiness(std::int32_t smiles) override;
  void AddEmployees(std::int32_t emp) override;
  void AddJobs(std::int32_t jobs) override;

 private:
  GameState& _gameState;
};

}  // namespace isle
