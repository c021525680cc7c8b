#pragma once

#include <string>

#include "src/core/tracked_property/tracked_property_read_only.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

class TrackedCurrenciesProperty : public TrackedProperty<Currencies> {
 public:
  explicit TrackedCurrenciesProperty(Currencies value = {}) : TrackedProperty(std::move(value)) {}

  // Never stores an entry named "Invalid"; every other entry stays, zero and negative ones too.
  void UpdateValue(Currencies newValue) override;
  void Increment(const Currencies& delta) { UpdateValue(Value() + delta); }
  void Increment(const Currency& delta) { UpdateValue(Value() + delta); }

  std::string ToString() const override { return Value().ToString(); }
};

}  // namespace isle
