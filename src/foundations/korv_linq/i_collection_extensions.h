// Copies of sized collections that can only be enumerated (std::list, sets, maps).
#pragma once

#include <ranges>
#include <unordered_map>
#include <vector>

#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

// Both copies need a sized range because they reserve from its size before walking it once.
// Elements are visited in the collection's own iteration order, so a std::set built from 3, 1, 2
// gives the array 1, 2, 3.
struct ICollectionExtensions {
  template <std::ranges::sized_range Collection>
  static std::vector<std::ranges::range_value_t<Collection>> ToArray(const Collection& collection) {
    std::vector<std::ranges::range_value_t<Collection>> result;
    result.reserve(std::ranges::size(collection));
    for (const auto& element : collection) result.push_back(element);
    return result;
  }

  // Throws std::invalid_argument for a repeated or empty key.
  template <std::ranges::sized_range Collection, class KeySelector, class ValueSelector>
  static auto ToDictionary(const Collection& collection, KeySelector keySelector, ValueSelector valueSelector) {
    using Element = std::ranges::range_value_t<Collection>;
    std::unordered_map<korv_detail::KeyOf<KeySelector, Element>, korv_detail::KeyOf<ValueSelector, Element>> result;
    result.reserve(std::ranges::size(collection));
    for (const auto& element : collection) {
      // The order in which the two selectors run is unspecified, so neither may rely on the
      // other's side effects. If an entry is refused, the exception discards the partly built
      // result.
      korv_detail::AddEntry(result, std::invoke(keySelector, element), std::invoke(valueSelector, element));
    }
    return result;
  }
};

}  // namespace isle
