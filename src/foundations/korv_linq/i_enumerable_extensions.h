// Queries over any sequence that can only be enumerated (std::list, sets, maps, views).
#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace isle {

struct IEnumerableExtensions {
  template <std::ranges::input_range Sequence>
  static std::vector<std::ranges::range_value_t<Sequence>> ToList(const Sequence& list) {
    return std::vector<std::ranges::range_value_t<Sequence>>(std::ranges::begin(list), std::ranges::end(list));
  }

  // Stops at the first element the predicate accepts.
  template <std::ranges::input_range Sequence, class Predicate>
  static bool Any(const Sequence& list, Predicate predicate) {
    for (const auto& element : list) {
      if (std::invoke(predicate, element)) return true;
    }
    return false;
  }
};

}  // namespace isle
