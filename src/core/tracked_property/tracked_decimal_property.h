/*
 * Tracks a decimal amount that starts at zero by default. An increment computes the sum before
 * assigning it, so an overflow leaves the value unchanged and unannounced.
 */
#pragma once

#include <string>

#include "engine/base/decimal.h"
#include "src/core/tracked_property/tracked_property_read_only.h"

namespace isle {

class TrackedDecimalProperty : public TrackedProperty<engine::Decimal> {
 public:
  explicit TrackedDecimalProperty(engine::Decimal value = engine::Decimal::Zero) : TrackedProperty(value) {}
  // Throws std::overflow_error beyond the decimal range.
  void Increment(const engine::Decimal& delta) { UpdateValue(Value() + delta); }
  std::string ToString() const override { return Value().ToString(); }
};

}  // namespace isle
