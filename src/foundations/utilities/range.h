// A pair of bounds with containment and overlap tests. Nothing keeps Minimum <= Maximum; an
// inverted range is invalid, contains nothing and overlaps nothing.
#pragma once

#include <string>

#include "engine/base/format.h"
#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

template <class T>
struct Range {
  T Minimum{};
  T Maximum{};

  Range() = default;
  Range(T minimum, T maximum) : Minimum(minimum), Maximum(maximum) {}

  bool IsValid() const { return Compare(Minimum, Maximum) <= 0; }

  // Both bounds included.
  bool ContainsValue(const T& value) const { return Compare(Minimum, value) <= 0 && Compare(value, Maximum) <= 0; }

  bool ContainsRange(const Range& other) const {
    return IsValid() && other.IsValid() && ContainsValue(other.Minimum) && ContainsValue(other.Maximum);
  }

  bool IsInsideRange(const Range& other) const { return other.ContainsRange(*this); }

  // Ranges that only touch at one bound overlap.
  bool OverlapsRange(const Range& other) const {
    if (!IsValid() || !other.IsValid()) return false;
    return ContainsValue(other.Minimum) || ContainsValue(other.Maximum) || other.ContainsValue(Minimum) ||
           other.ContainsValue(Maximum);
  }

  bool AreEqual() const { return Minimum == Maximum; }

  std::string ToString() const { return engine::Format("[{0} ~ {1}]", Minimum, Maximum); }

  bool operator==(const Range&) const = default;

 private:
  static int Compare(const T& left, const T& right) { return korv_detail::CompareKeys(left, right); }
};

template <class T>
std::string ToString(const Range<T>& range) {
  return range.ToString();
}

}  // namespace isle
