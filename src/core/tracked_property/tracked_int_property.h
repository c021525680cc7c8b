// Tracked counters of 32 and 64 bits. Increments saturate at the type's limits, since a saved
// counter may already sit at one.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "src/core/tracked_property/tracked_property_read_only.h"

namespace isle {

namespace detail {
template <class T>
T SaturatingIncrement(T value, T delta) {
  T result{};
  if (!__builtin_add_overflow(value, delta, &result)) return result;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
}  // namespace detail

class TrackedIntProperty : public TrackedProperty<std::int32_t> {
 public:
  explicit TrackedIntProperty(std::int32_t value = 0) : TrackedProperty(value) {}
  void Increment(std::int32_t delta) { UpdateValue(detail::SaturatingIncrement(Value(), delta)); }
  std::string ToString() const override { return std::to_string(Value()); }
};

class TrackedLongProperty : public TrackedProperty<std::int64_t> {
 public:
  explicit TrackedLongProperty(std::int64_t value = 0) : TrackedProperty(value) {}
  void Increment(std::int64_t delta) { UpdateValue(detail::SaturatingIncrement(Value(), delta)); }
  std::string ToString() const override { return std::to_string(Value()); }
};

}  // namespace isle
