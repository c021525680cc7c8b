// Operations on fixed-length arrays (std::vector, std::array or std::span used as an array).
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

struct ArrayExtensions {
  template <class A>
  using E = korv_detail::ElementOf<A>;

  // Returns the array it was given.
  template <korv_detail::ReadOnlyList A, class Action>
  static A& ForEach(A& array, Action action) {
    for (std::size_t i = 0; i < array.size(); ++i) std::invoke(action, array[i]);
    return array;
  }

  template <korv_detail::ReadOnlyList A, class Selector>
  static std::vector<korv_detail::KeyOf<Selector, E<A>>> Select(const A& source, Selector selector) {
    std::vector<korv_detail::KeyOf<Selector, E<A>>> result;
    result.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) result.push_back(std::invoke(selector, source[i]));
    return result;
  }

  template <korv_detail::ReadOnlyList A, class Converter>
  static std::vector<korv_detail::KeyOf<Converter, E<A>>> ConvertAll(const A& array, Converter converter) {
    return Select(array, std::move(converter));
  }

  template <korv_detail::ReadOnlyList A, class Predicate>
  static std::vector<E<A>> FindAll(const A& array, Predicate predicate) {
    std::vector<E<A>> result;
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (std::invoke(predicate, array[i])) result.push_back(array[i]);
    }
    return result;
  }

  // The matching elements in index order, the predicate called from the first element on; an absent
  // predicate gives every element.
  template <korv_detail::ReadOnlyList A, class Predicate>
  static std::vector<E<A>> Where(const A& array, Predicate predicate) {
    if constexpr (std::is_null_pointer_v<Predicate>) {
      return korv_detail::CopyToVector(array);
    } else {
      if (korv_detail::IsAbsent(predicate)) return korv_detail::CopyToVector(array);
      return FindAll(array, std::move(predicate));
    }
  }

  // Sorts in place, ascending by the key; not stable.
  template <korv_detail::ReadOnlyList A, class KeySelector>
  static A& OrderByNonAlloc(A& array, KeySelector keySelector) {
    std::sort(std::begin(array), std::end(array), [&](const E<A>& left, const E<A>& right) {
      return korv_detail::CompareKeys(std::invoke(keySelector, left), std::invoke(keySelector, right)) < 0;
    });
    return array;
  }
};

}  // namespace isle
