// Shared pieces of the query library: what counts as an indexed list, the element default, the
// "empty reference" test and the one key ordering every sort and extreme search uses.
#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/foundations/utilities/type_traits.h"

namespace isle::korv_detail {

// A read-only indexed list: a size and an element read by index (vectors, spans, arrays, deques).
template <class L>
concept ReadOnlyList = requires(const L& list, std::size_t i) {
  { list.size() } -> std::convertible_to<std::size_t>;
  list[i];
};

template <class L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[std::size_t{}])>;

// The library speaks in 32-bit counts and indices; a larger list is a caller error it cannot express.
template <class L>
std::int32_t Count32(const L& list) {
  return static_cast<std::int32_t>(list.size());
}

using isle::IsOptional;
using isle::IsSmartPointer;
using isle::IsFunction;

// True for a value that stands for "no object": a null pointer (raw or smart), an empty optional or
// an empty function. Plain values are never empty.
template <class T>
bool IsNullLike(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return true;
  } else if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else if constexpr (IsSmartPointer<T>::value || IsFunction<T>::value) {
    return value == nullptr;
  } else {
    return false;
  }
}

// Whether a delegate argument was left out (nullptr, an empty std::function or function pointer).
template <class F>
bool IsAbsent(const F& function) {
  return IsNullLike(function);
}

// Three-way key comparison as -1, 0 or 1. Floating keys get a total order (NaN first, equal to
// itself) so that a NaN from data can never break a sort's ordering contract.
template <class K>
int CompareKeys(const K& left, const K& right) {
  if constexpr (std::is_floating_point_v<K>) {
    if (left < right) return -1;
    if (right < left) return 1;
    if (left == right) return 0;
    const bool leftNaN = std::isnan(left);
    const bool rightNaN = std::isnan(right);
    if (leftNaN == rightNaN) return 0;
    return leftNaN ? -1 : 1;
  } else if constexpr (std::three_way_comparable<K>) {
    const auto order = left <=> right;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  } else {
    return left < right ? -1 : (right < left ? 1 : 0);
  }
}

template <class Selector, class Element>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element&>>;

// Copies any indexed list into a new vector, in index order.
template <ReadOnlyList L>
std::vector<ElementOf<L>> CopyToVector(const L& list) {
  const std::int32_t count = Count32(list);
  std::vector<ElementOf<L>> copy;
  copy.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) copy.push_back(list[static_cast<std::size_t>(i)]);
  return copy;
}

[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowNullKey();
[[noreturn]] void ThrowIndexOutOfList(std::int32_t index, std::int32_t count);
[[noreturn]] void ThrowTakeBeyondCount(std::int32_t take, std::int64_t count);

// Single-precision sum of the weights in index order.
template <ReadOnlyList L, class WeightSelector>
float SumWeights(const L& list, WeightSelector& weightSelector) {
  const std::int32_t count = Count32(list);
  float total = 0.0f;
  for (std::int32_t i = 0; i < count; ++i) {
    total += static_cast<float>(std::invoke(weightSelector, list[static_cast<std::size_t>(i)]));
  }
  return total;
}

// The index of a weighted draw, or -1 for an empty list (no weight read, nothing drawn). A weight-0
// element is never hit by the walk; the last element takes a draw at or past the running total,
// which the inclusive float draw and single-precision sums both allow.
template <ReadOnlyList L, class WeightSelector>
std::int32_t WeightedIndex(const L& list, WeightSelector& weightSelector, IRandomProvider& provider) {
  const std::int32_t count = Count32(list);
  if (count == 0) return -1;
  const float total = SumWeights(list, weightSelector);
  const float r = provider.Range(0.0f, total);
  float running = 0.0f;
  for (std::int32_t i = 0; i < count; ++i) {
    running += static_cast<float>(std::invoke(weightSelector, list[static_cast<std::size_t>(i)]));
    if (r < running) return i;
  }
  return count - 1;
}

// Adds one entry; an existing or an empty key throws std::invalid_argument.
template <class Map, class Key, class Value>
void AddEntry(Map& map, Key&& key, Value&& value) {
  if (IsNullLike(key)) ThrowNullKey();
  if (!map.emplace(std::forward<Key>(key), std::forward<Value>(value)).second) ThrowDuplicateKey();
}

}  // namespace isle::korv_detail
