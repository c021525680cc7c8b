/*
 * Logs a building's broken level once, whichever LevelTable check finds it.
 */
#include "src/buildings/kinds/level_table.h"

#include <string>

#include "engine/core/log.h"

namespace isle {

// The flag covers the whole object, so a different bad level later stays silent too.
void LevelTable::ReportOnce(std::string_view owner, std::int32_t level, std::int32_t usedLevel) const {
  if (_reported) return;
  _reported = true;
  // Contains passes -1; a clamped level is never negative.
  if (usedLevel < 0) {
    engine::Log::ErrorFormat("{0} has level {1} outside its level tables; it counts nothing.", std::string(owner),
                             level);
  } else {
    engine::Log::ErrorFormat("{0} has level {1} outside its level tables; level {2} is used.", std::string(owner),
                             level, usedLevel);
  }
}

}  // namespace isle
