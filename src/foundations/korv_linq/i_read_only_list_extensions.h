// Eager queries over indexed lists (vectors, spans, arrays). Lookups on empty input give the element
// type's default, searches give -1, and every result is a new container that belongs to the caller.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/korv_linq_detail.h"
#include "src/foundations/korv_linq/list_extensions.h"

namespace isle {

// Stateless queries that read a list only through size() and operator[]. FindIndex carries the
// searches and yes-or-no tests, and Extreme carries the largest and smallest lookups; both use
// index -1 for "nothing found", which callers turn into a default value or a bool. Filtering,
// ordering and shuffling copy the list first and let the in-place ListExtensions methods work on
// the copy, so the source stays as it was. Callbacks must not shrink the list, because loops read
// the count once before they start.
struct IReadOnlyListExtensions {
  template <class L>
  using E = korv_detail::ElementOf<L>;

  // --- element access and search

  template <korv_detail::ReadOnlyList L>
  static E<L> First(const L& list) {
    // The size test must come first, since reading list[0] of an empty vector or span is
    // undefined.
    return list.size() == 0 ? E<L>{} : E<L>(list[0]);
  }

  // A default result is ambiguous: the first even number in {1, 3} is reported as 0, just as a
  // matching 0 would be. Use FindIndex when the two cases must be told apart.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static E<L> First(const L& list, Predicate predicate) {
    const std::int32_t index = FindIndex(list, predicate);
    return index < 0 ? E<L>{} : E<L>(list[static_cast<std::size_t>(index)]);
  }

  // Another name for First with a predicate, with the same default when nothing matches.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static E<L> Find(const L& list, Predicate predicate) {
    return First(list, std::move(predicate));
  }

  template <korv_detail::ReadOnlyList L>
  static E<L> Last(const L& list) {
    // size() is unsigned, so size() - 1 on an empty list would wrap to a huge index; the test
    // keeps that from being evaluated.
    return list.size() == 0 ? E<L>{} : E<L>(list[list.size() - 1]);
  }

  // An index outside the list is moved to the nearest end: with three elements, -5 reads element 0
  // and 7 reads element 2.
  template <korv_detail::ReadOnlyList L>
  static E<L> GetElementClamped(const L& list, std::int32_t index) {
    const std::int32_t count = korv_detail::Count32(list);
    // This exit must come before the clamp: with count 0 the upper bound would be -1, below the
    // lower bound, and std::clamp is undefined for such a pair.
    if (count == 0) return E<L>{};
    return E<L>(list[static_cast<std::size_t>(std::clamp(index, 0, count - 1))]);
  }

  // Walks forward and stops at the first accepted element, so with duplicates the lowest index
  // wins and the predicate does not run on later elements. The tests built on this method inherit
  // that early stop.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static std::int32_t FindIndex(const L& list, Predicate predicate) {
    const std::int32_t count = korv_detail::Count32(list);
    for (std::int32_t i = 0; i < count; ++i) {
      if (std::invoke(predicate, list[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  template <korv_detail::ReadOnlyList L, class V>
  static std::int32_t IndexOf(const L& list, const V& element) {
    // Equality is the element's own ==, and the sought value may have another type as long as the
    // two compare. A floating-point NaN is not found, because it is unequal even to itself.
    return FindIndex(list, [&](const auto& candidate) { return candidate == element; });
  }

  template <korv_detail::ReadOnlyList L, class V>
  static bool Contains(const L& list, const V& value) {
    return IndexOf(list, value) >= 0;
  }

  // --- tests and aggregates

  template <korv_detail::ReadOnlyList L, class Predicate>
  static bool All(const L& list, Predicate predicate) {
    // Searches for a counterexample. For {1, 2, 3, 4, 5} and "below 3" the search stops at index
    // 2, so the answer is false after three calls; an empty list has no counterexample and gives
    // true.
    return FindIndex(list, [&](const auto& element) { return !std::invoke(predicate, element); }) < 0;
  }

  template <korv_detail::ReadOnlyList L, class Predicate>
  static bool None(const L& list, Predicate predicate) {
    // An empty list gives true here and false in Any, since in both cases the search returns -1.
    return FindIndex(list, predicate) < 0;
  }

  template <korv_detail::ReadOnlyList L, class Predicate>
  static bool Any(const L& list, Predicate predicate) {
    return FindIndex(list, predicate) >= 0;
  }

  // Has to visit the whole list, so Any is cheaper when only the existence of a match matters.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static std::int32_t Count(const L& list, Predicate predicate) {
    const std::int32_t count = korv_detail::Count32(list);
    std::int32_t matches = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      if (std::invoke(predicate, list[static_cast<std::size_t>(i)])) ++matches;
    }
    return matches;
  }

  // The selector gives a 32-bit integer (the sum wraps on overflow) or a 32-bit float.
  template <korv_detail::ReadOnlyList L, class Selector>
  static auto Sum(const L& list, Selector selector) {
    using R = korv_detail::KeyOf<Selector, E<L>>;
    // A selector that returns std::size_t or double is refused at compile time instead of being
    // narrowed silently; the caller has to cast inside the selector.
    static_assert(std::is_same_v<R, std::int32_t> || std::is_same_v<R, float>,
                  "Sum takes a selector to a 32-bit integer or a 32-bit float");
    const std::int32_t count = korv_detail::Count32(list);
    if constexpr (std::is_same_v<R, std::int32_t>) {
      std::uint32_t total = 0;  // unsigned: the wrap-around is defined
      for (std::int32_t i = 0; i < count; ++i) {
        // Adding as unsigned avoids signed overflow, which is undefined. The largest int plus 1
        // plus 1 becomes 0x80000001, which converts back to the smallest int plus 1.
        total += static_cast<std::uint32_t>(std::invoke(selector, list[static_cast<std::size_t>(i)]));
      }
      return static_cast<std::int32_t>(total);
    } else {
      float total = 0.0f;
      // Floats are added strictly in index order. Rounding makes that order part of the result, so
      // reordering or splitting the loop can change the sum.
      for (std::int32_t i = 0; i < count; ++i) total += std::invoke(selector, list[static_cast<std::size_t>(i)]);
      return total;
    }
  }

  // Sums the values themselves, without a selector. A std::vector<float> converts to the span
  // without being copied, and an empty one gives 0.
  static float Sum(std::span<const float> list) {
    float total = 0.0f;
    for (const float value : list) total += value;
    return total;
  }

  // The largest key; an empty list gives the key type's default and never calls the selector.
  template <korv_detail::ReadOnlyList L, class Selector>
  static korv_detail::KeyOf<Selector, E<L>> Max(const L& list, Selector selector) {
    // Only the key is returned, so a default from an empty list looks the same as a real key of
    // that value.
    return Extreme(list, selector, 1).key;
  }

  template <korv_detail::ReadOnlyList L, class Selector>
  static korv_detail::KeyOf<Selector, E<L>> Min(const L& list, Selector selector) {
    return Extreme(list, selector, -1).key;
  }

  // The element with the largest key; the earliest wins a tie.
  template <korv_detail::ReadOnlyList L, class Selector>
  static E<L> MaxElement(const L& list, Selector selector) {
    // The index, not the key, tells whether there was an element: a default key could also belong
    // to a real one.
    const std::int32_t index = Extreme(list, selector, 1).index;
    return index < 0 ? E<L>{} : E<L>(list[static_cast<std::size_t>(index)]);
  }

  template <korv_detail::ReadOnlyList L, class Selector>
  static E<L> MinElement(const L& list, Selector selector) {
    // Ties follow the same rule as in MaxElement: keys 2, 1, 1 give the element at index 1.
    const std::int32_t index = Extreme(list, selector, -1).index;
    return index < 0 ? E<L>{} : E<L>(list[static_cast<std::size_t>(index)]);
  }

  // --- projections, copies and grouping

  template <korv_detail::ReadOnlyList L, class Selector>
  static std::vector<korv_detail::KeyOf<Selector, E<L>>> Select(const L& list, Selector selector) {
    // Gives the same result as ConvertAll but reserves nothing, so the vector may reallocate while
    // it grows.
    std::vector<korv_detail::KeyOf<Selector, E<L>>> result;
    const std::int32_t count = korv_detail::Count32(list);
    for (std::int32_t i = 0; i < count; ++i) result.push_back(std::invoke(selector, list[static_cast<std::size_t>(i)]));
    return result;
  }

  template <korv_detail::ReadOnlyList L, class Converter>
  static std::vector<korv_detail::KeyOf<Converter, E<L>>> ConvertAll(const L& list, Converter converter) {
    std::vector<korv_detail::KeyOf<Converter, E<L>>> result;
    const std::int32_t count = korv_detail::Count32(list);
    result.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) result.push_back(std::invoke(converter, list[static_cast<std::size_t>(i)]));
    return result;
  }

  // Keeps the selector's results that stand for an object (non-null pointers, engaged optionals).
  template <korv_detail::ReadOnlyList L, class Selector>
  static std::vector<korv_detail::KeyOf<Selector, E<L>>> SelectIfNotNull(const L& list, Selector selector) {
    std::vector<korv_detail::KeyOf<Selector, E<L>>> result;
    const std::int32_t count = korv_detail::Count32(list);
    for (std::int32_t i = 0; i < count; ++i) {
      // Null means "no object", not "zero": a selector returning the ints 0, 0 keeps both. Kept
      // pointers and optionals go into the result as they are, not unwrapped.
      ListExtensions::AddIfNotNull(result, std::invoke(selector, list[static_cast<std::size_t>(i)]));
    }
    return result;
  }

  // The selector's lists concatenated in index order; it is called once per element, and the result
  // is allocated once for the total.
  template <korv_detail::ReadOnlyList L, class Selector>
  static auto SelectMany(const L& list, Selector selector) {
    using Returned = std::invoke_result_t<Selector&, const E<L>&>;
    using Inner = std::remove_cvref_t<Returned>;
    using R = korv_detail::ElementOf<Inner>;
    // Lists returned by reference are kept by address, so nothing is copied twice.
    constexpr bool byReference = std::is_lvalue_reference_v<Returned>;
    using Kept = std::conditional_t<byReference, const Inner*, Inner>;
    const std::int32_t count = korv_detail::Count32(list);
    std::vector<Kept> kept;
    kept.reserve(static_cast<std::size_t>(count));
    std::size_t total = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      if constexpr (byReference) {
        // Only the address is kept, so the returned list must stay alive and unchanged until the
        // second pass. A selector that refills one shared buffer and returns a reference to it
        // would yield the last contents for each element.
        kept.push_back(&std::invoke(selector, list[static_cast<std::size_t>(i)]));
        total += kept.back()->size();
      } else {
        // A list returned by value is a temporary, so it is moved into kept, which owns it until
        // the copy is done.
        kept.push_back(std::invoke(selector, list[static_cast<std::size_t>(i)]));
        total += kept.back().size();
      }
    }
    std::vector<R> result;
    // For inner lists {1, 2}, {} and {3} the total is 3, so the pushes below do not reallocate.
    result.reserve(total);
    for (const Kept& inner : kept) {
      // The lambda gives both forms of Kept, pointer and object, one name. Its explicit reference
      // return type matters, since without it the inner list would be copied.
      const Inner& items = [&]() -> const Inner& {
        if constexpr (byReference) return *inner; else return inner;
      }();
      for (std::size_t j = 0; j < items.size(); ++j) result.push_back(items[j]);
    }
    return result;
  }

  // The first list decides the element type, and elements of the second must convert to it. The
  // container types may differ, for example a vector followed by a std::array.
  template <korv_detail::ReadOnlyList L1, korv_detail::ReadOnlyList L2>
  static std::vector<E<L1>> Concat(const L1& first, const L2& second) {
    std::vector<E<L1>> result;
    result.reserve(first.size() + second.size());
    for (std::size_t i = 0; i < first.size(); ++i) result.push_back(first[i]);
    for (std::size_t i = 0; i < second.size(); ++i) result.push_back(second[i]);
    return result;
  }

  // Choose this over Where when the predicate has side effects or keeps state that relies on index
  // order.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static std::vector<E<L>> FindAll(const L& list, Predicate predicate) {
    std::vector<E<L>> result;
    const std::int32_t count = korv_detail::Count32(list);
    for (std::int32_t i = 0; i < count; ++i) {
      if (std::invoke(predicate, list[static_cast<std::size_t>(i)])) result.push_back(list[static_cast<std::size_t>(i)]);
    }
    return result;
  }

  // FindAll's result, but the predicate runs from the last element to the first; an absent
  // predicate keeps every element.
  template <korv_detail::ReadOnlyList L, class Predicate>
  static std::vector<E<L>> Where(const L& list, Predicate predicate) {
    // Every element is copied before filtering, including those that are then dropped; FindAll
    // copies only the matches.
    std::vector<E<L>> copy = korv_detail::CopyToVector(list);
    ListExtensions::WhereNonAlloc(copy, std::move(predicate));
    return copy;
  }

  // The comparer says whether two elements count as equal, and the first of each set of equals
  // stays in place. Groups a, b, a, c, b keep the elements at 0, 1 and 3.
  template <korv_detail::ReadOnlyList L, class Equality>
  static std::vector<E<L>> Distinct(const L& list, Equality equalityComparer) {
    std::vector<E<L>> copy = korv_detail::CopyToVector(list);
    ListExtensions::DistinctNonAlloc(copy, std::move(equalityComparer));
    return copy;
  }

  // The arguments go on unchanged: a key selector alone, or selectors each followed by a flag
  // where true means ascending. For {3, 1, 2}, ordering by v % 2 ascending and then v descending
  // gives {2, 3, 1}.
  template <korv_detail::ReadOnlyList L, class... OrderArgs>
  static std::vector<E<L>> OrderBy(const L& list, OrderArgs... orderArgs) {
    std::vector<E<L>> copy = korv_detail::CopyToVector(list);
    ListExtensions::OrderByNonAlloc(copy, std::move(orderArgs)...);
    return copy;
  }

  template <korv_detail::ReadOnlyList L, class KeySelector>
  static std::vector<E<L>> OrderByDescending(const L& list, KeySelector keySelector) {
    std::vector<E<L>> copy = korv_detail::CopyToVector(list);
    ListExtensions::OrderByDescendingNonAlloc(copy, std::move(keySelector));
    return copy;
  }

  // Returns the list it was given.
  template <korv_detail::ReadOnlyList L, class Action>
  static L& ForEach(L& list, Action action) {
    const std::int32_t count = korv_detail::Count32(list);
    for (std::int32_t i = 0; i < count; ++i) std::invoke(action, list[static_cast<std::size_t>(i)]);
    return list;
  }

  // Turns a span or other view into a vector that owns its elements and no longer depends on the
  // viewed storage.
  template <korv_detail::ReadOnlyList L>
  static std::vector<E<L>> ToArray(const L& list) {
    return korv_detail::CopyToVector(list);
  }

  // Throws std::invalid_argument for a repeated or empty key.
  template <korv_detail::ReadOnlyList L, class KeySelector, class ValueSelector>
  static auto ToDictionary(const L& list, KeySelector keySelector, ValueSelector valueSelector) {
    std::unordered_map<korv_detail::KeyOf<KeySelector, E<L>>, korv_detail::KeyOf<ValueSelector, E<L>>> result;
    const std::int32_t count = korv_detail::Count32(list);
    // A repeated key throws, so a finished dictionary has exactly one entry per element and this
    // reservation fits.
    result.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      const auto& element = list[static_cast<std::size_t>(i)];
      // The order of the two selector calls is unspecified, so they must not depend on each other.
      korv_detail::AddEntry(result, std::invoke(keySelector, element), std::invoke(valueSelector, element));
    }
    return result;
  }

  // Each key's list keeps index order. Throws std::invalid_argument for an empty key.
  template <korv_detail::ReadOnlyList L, class GetKey>
  static std::unordered_map<korv_detail::KeyOf<GetKey, E<L>>, std::vector<E<L>>> GroupBy(const L& list, GetKey getKey) {
    std::unordered_map<korv_detail::KeyOf<GetKey, E<L>>, std::vector<E<L>>> result;
    const std::int32_t count = korv_detail::Count32(list);
    // Nothing is reserved, as the number of distinct keys is unknown until the walk ends. Elements
    // 0, 1, 2 with keys a, b, a give a: {0, 2} and b: {1}.
    for (std::int32_t i = 0; i < count; ++i) {
      const auto& element = list[static_cast<std::size_t>(i)];
      auto key = std::invoke(getKey, element);
      // The check must precede the next line, which moves the key away and would already have
      // created a group for it.
      if (korv_detail::IsNullLike(key)) korv_detail::ThrowNullKey();
      // operator[] creates an empty vector the first time a key is seen, so first and later
      // elements need no separate cases.
      result[std::move(key)].push_back(element);
    }
    return result;
  }

  // --- random selection

  // The element at Range(0, count); an empty list gives the default without a draw.
  template <korv_detail::ReadOnlyList L>
  static E<L> PickRandom(const L& list, IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    const std::int32_t count = korv_detail::Count32(list);
    // Must come before the draw, because Range(0, 0) has no valid result to give.
    if (count == 0) return E<L>{};
    const std::int32_t index = provider.Range(0, count);
    // The provider may be the caller's own, so its answer is checked before it is used as an
    // index. The upper bound is exclusive, so count itself is rejected too.
    if (index < 0 || index >= count) korv_detail::ThrowIndexOutOfList(index, count);
    return E<L>(list[static_cast<std::size_t>(index)]);
  }

  // One float draw over the total weight; an empty list gives the default without a draw.
  template <korv_detail::ReadOnlyList L, class WeightSelector>
  static E<L> PickWeightedRandom(const L& list, WeightSelector weightSelector,
                                 IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    const std::int32_t index = korv_detail::WeightedIndex(list, weightSelector, provider);
    // A negative index means that nothing was chosen, and it becomes the element type's default.
    return index < 0 ? E<L>{} : E<L>(list[static_cast<std::size_t>(index)]);
  }

  template <korv_detail::ReadOnlyList L>
  static std::vector<E<L>> Shuffle(const L& list, IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    std::vector<E<L>> copy = korv_detail::CopyToVector(list);
    // The provider is already resolved, so the address passed on is never null and the same source
    // serves the whole shuffle.
    ListExtensions::ShuffleNonAlloc(copy, &provider);
    return copy;
  }

  // The order of repeated weighted draws without replacement: count draws, each over the weights of
  // the elements still left.
  template <korv_detail::ReadOnlyList L, class WeightSelector>
  static std::vector<E<L>> WeightedShuffle(const L& list, WeightSelector weightSelector,
                                           IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    const std::int32_t count = korv_detail::Count32(list);
    std::vector<E<L>> result;
    result.reserve(static_cast<std::size_t>(count));
    // Draws are made from a copy, so the source keeps its elements while each pop takes the chosen
    // one out of the pool.
    std::vector<E<L>> remaining = korv_detail::CopyToVector(list);
    for (std::int32_t i = 0; i < count; ++i) {
      // The selector is passed without a move because each round needs it again. It should give an
      // element the same weight each time, or the later draws follow different odds.
      result.push_back(ListExtensions::PopWeightedRandom(remaining, weightSelector, &provider));
    }
    return result;
  }

 private:
  // The starting state doubles as the answer for an empty list: index -1 for callers that want the
  // element, a default key for those that want the key.
  template <class Key>
  struct Best {
    std::int32_t index = -1;
    Key key{};
  };

  // The best key and its index (direction 1: largest, -1: smallest); the selector runs once per
  // element and an equal key never replaces the best.
  template <korv_detail::ReadOnlyList L, class Selector>
  static Best<korv_detail::KeyOf<Selector, E<L>>> Extreme(const L& list, Selector& selector, int direction) {
    Best<korv_detail::KeyOf<Selector, E<L>>> best;
    const std::int32_t count = korv_detail::Count32(list);
    if (count == 0) return best;
    best.index = 0;
    // The search starts from the first real key, not from the default. Otherwise the maximum of -3
    // and -2 would wrongly come out as 0.
    best.key = std::invoke(selector, list[0]);
    for (std::int32_t i = 1; i < count; ++i) {
      auto key = std::invoke(selector, list[static_cast<std::size_t>(i)]);
      // Multiplying by direction turns "smaller" into "better" for a minimum, so one loop serves
      // both. The comparison is strict: for keys 3, 7, 7 and direction 1, the first 7 replaces 3
      // and the second compares equal, leaving index 1.
      if (korv_detail::CompareKeys(key, best.key) * direction > 0) {
        best.key = std::move(key);
        best.index = i;
      }
    }
    return best;
  }
};

}  // namespace isle
