// In-place operations on growable lists (std::vector): each filters, de-duplicates, reorders or trims
// the list it is given and returns that same list, so hot paths need no second list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

struct ListExtensions {
  // Adds the element unless it stands for no object (null pointer, empty optional).
  template <class T, class U>
  static bool AddIfNotNull(std::vector<T>& list, U&& element) {
    if (korv_detail::IsNullLike(element)) return false;
    list.push_back(std::forward<U>(element));
    return true;
  }

  template <class T, class U>
  static std::vector<T>& Append(std::vector<T>& list, U&& element) {
    list.push_back(std::forward<U>(element));
    return list;
  }

  template <class T, class Sequence>
  static std::vector<T>& ConcatNonAlloc(std::vector<T>& first, const Sequence& second) {
    for (const auto& element : second) first.push_back(element);
    return first;
  }

  // Removes every element the predicate rejects. The predicate sees each element once, from the last
  // to the first; survivors keep their order. An absent predicate (nullptr, empty function) keeps all.
  template <class T, class Predicate>
  static std::vector<T>& WhereNonAlloc(std::vector<T>& list, Predicate predicate) {
    if constexpr (std::is_null_pointer_v<Predicate>) {
      return list;
    } else {
      if (korv_detail::IsAbsent(predicate)) return list;
      // Survivors are packed toward the back as the walk goes down, then the gap in front is dropped:
      // one pass, no extra list.
      std::size_t write = list.size();
      for (std::size_t i = list.size(); i-- > 0;) {
        if (std::invoke(predicate, std::as_const(list[i]))) {
          --write;
          if (write != i) list[write] = std::move(list[i]);
        }
      }
      list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(write));
      return list;
    }
  }

  // Removes later duplicates by the element type's ==.
  template <class T>
  static std::vector<T>& DistinctNonAlloc(std::vector<T>& list) {
    return DistinctNonAlloc(list, [](const T& left, const T& right) { return left == right; });
  }

  // Removes later duplicates by equalityComparer, always called with the earlier element first; the
  // first of every group of equal elements survives and survivors keep their order.
  template <class T, class Equality>
  static std::vector<T>& DistinctNonAlloc(std::vector<T>& list, Equality equalityComparer) {
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t write = i + 1;
      for (std::size_t j = i + 1; j < count; ++j) {
        if (std::invoke(equalityComparer, std::as_const(list[i]), std::as_const(list[j]))) continue;
        if (write != j) list[write] = std::move(list[j]);
        ++write;
      }
      count = write;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
    return list;
  }

  // Sorts ascending by the key. Like every sort here it is not stable.
  template <class T, class KeySelector>
    requires std::invocable<KeySelector&, const T&>
  static std::vector<T>& OrderByNonAlloc(std::vector<T>& list, KeySelector keySelector) {
    std::sort(list.begin(), list.end(), [&](const T& left, const T& right) {
      return korv_detail::CompareKeys(std::invoke(keySelector, left), std::invoke(keySelector, right)) < 0;
    });
    return list;
  }

  // Sorts with a three-way comparer (negative, zero or positive).
  template <class T, class Comparer>
    requires std::invocable<Comparer&, const T&, const T&>
  static std::vector<T>& OrderByNonAlloc(std::vector<T>& list, Comparer comparer) {
    std::sort(list.begin(), list.end(),
              [&](const T& left, const T& right) { return std::invoke(comparer, left, right) < 0; });
    return list;
  }

  template <class T, class KeySelector>
  static std::vector<T>& OrderByDescendingNonAlloc(std::vector<T>& list, KeySelector keySelector) {
    std::sort(list.begin(), list.end(), [&](const T& left, const T& right) {
      return korv_detail::CompareKeys(std::invoke(keySelector, right), std::invoke(keySelector, left)) < 0;
    });
    return list;
  }

  template <class T, class PrimaryKey, class SecondaryKey>
  static std::vector<T>& OrderByNonAlloc(std::vector<T>& list, PrimaryKey primaryKeySelector,
                                         bool primaryKeyAscending, SecondaryKey secondaryKeySelector,
                                         bool secondaryKeyAscending) {
    std::sort(list.begin(), list.end(), [&](const T& left, const T& right) {
      int result = CompareBy(primaryKeySelector, primaryKeyAscending, left, right);
      if (result == 0) result = CompareBy(secondaryKeySelector, secondaryKeyAscending, left, right);
      return result < 0;
    });
    return list;
  }

  template <class T, class PrimaryKey, class SecondaryKey, class TertiaryKey>
  static std::vector<T>& OrderByNonAlloc(std::vector<T>& list, PrimaryKey primaryKeySelector,
                                         bool primaryKeyAscending, SecondaryKey secondaryKeySelector,
                                         bool secondaryKeyAscending, TertiaryKey tertiaryKeySelector,
                                         bool tertiaryKeyAscending) {
    std::sort(list.begin(), list.end(), [&](const T& left, const T& right) {
      int result = CompareBy(primaryKeySelector, primaryKeyAscending, left, right);
      if (result == 0) result = CompareBy(secondaryKeySelector, secondaryKeyAscending, left, right);
      if (result == 0) result = CompareBy(tertiaryKeySelector, tertiaryKeyAscending, left, right);
      return result < 0;
    });
    return list;
  }

  template <class T>
  static std::vector<T>& OrderAscendingNonAlloc(std::vector<T>& list) {
    std::sort(list.begin(), list.end(),
              [](const T& left, const T& right) { return korv_detail::CompareKeys(left, right) < 0; });
    return list;
  }

  // Removes and returns the element at index; an index outside the list gives the default and
  // changes nothing.
  template <class T>
  static T Pop(std::vector<T>& list, std::int32_t index) {
    if (index < 0 || index >= korv_detail::Count32(list)) return T{};
    T element = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return element;
  }

  template <class T>
  static T PopLast(std::vector<T>& list) {
    return Pop(list, korv_detail::Count32(list) - 1);
  }

  // take > 0 keeps the first take elements, 0 clears, take < 0 drops the last -take elements.
  // Throws std::invalid_argument, leaving the list as it was, when -take exceeds the count.
  template <class T>
  static std::vector<T>& TakeNonAlloc(std::vector<T>& list, std::int32_t take);

  // Shuffles in place with count - 1 draws of Range(0, n) (none for fewer than two elements).
  template <class T>
  static std::vector<T>& ShuffleNonAlloc(std::vector<T>& list, IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    std::int32_t n = korv_detail::Count32(list);
    while (n > 1) {
      const std::int32_t k = provider.Range(0, n);
      if (k < 0 || k >= n) korv_detail::ThrowIndexOutOfList(k, n);
      --n;
      using std::swap;
      swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return list;
  }

  // Draws an element with probability proportional to its weight and removes it; an empty list gives
  // the default without a draw.
  template <class T, class WeightSelector>
  static T PopWeightedRandom(std::vector<T>& list, WeightSelector weightSelector,
                             IRandomProvider* randomProvider = nullptr) {
    IRandomProvider& provider = korv_detail::ProviderOrDefault(randomProvider);
    const std::int32_t index = korv_detail::WeightedIndex(list, weightSelector, provider);
    return Pop(list, index);
  }

 private:
  template <class KeySelector, class T>
  static int CompareBy(KeySelector& keySelector, bool ascending, const T& left, const T& right) {
    return ascending ? korv_detail::CompareKeys(std::invoke(keySelector, left), std::invoke(keySelector, right))
                     : korv_detail::CompareKeys(std::invoke(keySelector, right), std::invoke(keySelector, left));
  }
};

template <class T>
std::vector<T>& ListExtensions::TakeNonAlloc(std::vector<T>& list, std::int32_t take) {
  const std::int64_t count = static_cast<std::int64_t>(list.size());
  if (take == 0) {
    list.clear();
  } else if (take > 0) {
    if (count > take) list.erase(list.begin() + take, list.end());
  } else {
    const std::int64_t drop = -static_cast<std::int64_t>(take);  // 64-bit: -INT32_MIN must not overflow
    if (drop > count) korv_detail::ThrowTakeBeyondCount(take, count);
    list.erase(list.end() - static_cast<std::ptrdiff_t>(drop), list.end());
  }
  return list;
}

}  // namespace isle
