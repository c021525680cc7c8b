// Chaining comparisons: the first comparer that tells two values apart decides.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

struct ComparerHelper {
  template <class T>
  using Comparer = std::function<int(const T&, const T&)>;

  // The first non-zero result of the comparers in order; 0 when all agree.
  template <class T>
  static int Compare(const T& x, const T& y, std::span<const Comparer<T>> comparers) {
    for (const auto& comparer : comparers) {
      const int result = comparer(x, y);
      if (result != 0) return result;
    }
    return 0;
  }
  template <class T>
  static int Compare(const T& x, const T& y, std::initializer_list<Comparer<T>> comparers) {
    return Compare(x, y, std::span<const Comparer<T>>(comparers.begin(), comparers.size()));
  }

  // Present values before missing ones: -1 for present and missing, 1 for missing and present, and
  // 0 when both or neither are present (the caller compares further).
  template <class T>
  static int CompareNull(const T& x, const T& y) {
    const bool xMissing = korv_detail::IsNullLike(x);
    const bool yMissing = korv_detail::IsNullLike(y);
    if (xMissing == yMissing) return 0;
    return xMissing ? 1 : -1;
  }
};

}  // namespace isle
