// How the kinds read their per-level tables with a level that came from a save or a visited island:
// a broken level must not index past a table, and one message per building is enough to find it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace isle {

class LevelTable {
 public:
  // The entry at the level clamped into the table; an empty table gives the fallback.
  template <class T>
  T ClampedEntry(const std::vector<T>& table, std::int32_t level, const T& fallback, std::string_view owner) const {
    if (table.empty()) return fallback;
    const auto last =
        static_cast<std::int32_t>(std::min<std::size_t>(table.size() - 1, std::numeric_limits<std::int32_t>::max()));
    const std::int32_t clamped = std::clamp(level, 0, last);
    if (clamped != level) ReportOnce(owner, level, clamped);
    return table[static_cast<std::size_t>(clamped)];
  }

  // Whether the level has an entry; a level without one is reported once.
  bool Contains(std::size_t tableSize, std::int32_t level, std::string_view owner) const {
    if (level >= 0 && static_cast<std::size_t>(level) < tableSize) return true;
    ReportOnce(owner, level, -1);
    return false;
  }

 private:
  // usedLevel -1: the level counts nothing.
  void ReportOnce(std::string_view owner, std::int32_t level, std::int32_t usedLevel) const;

  mutable bool _reported = false;
};

}  // namespace isle
