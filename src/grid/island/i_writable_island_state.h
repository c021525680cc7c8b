// The face through which the tiles of an island change its statistics: only by differences, and
// corrected once at load.
#pragma once

#include <cstdint>

namespace isle {

class IWritableIslandState {
 public:
  virtual ~IWritableIslandState() = default;
  virtual void AddPopulation(std::int32_t pop) = 0;
  virtual void AddHousing(std::int32_t room) = 0;
  virtual void AddHappiness(std::int32_t smiles) = 0;
  virtual void AddEmployees(std::int32_t emp) = 0;
  virtual void AddJobs(std::int32_t jobs) = 0;
  virtual void CorrectIslandStatsIfNeeded(std::int32_t population, std::int32_t housing, std::int32_t happiness,
                                          std::int32_t employees, std::int32_t jobs) = 0;
};

}  // namespace isle
