// A live event that lowers prices: a sale. Prices are multiplied by its multiplier.
#pragma once

#include "engine/base/decimal.h"

namespace isle {

class IDiscountEvent {
 public:
  virtual ~IDiscountEvent() = default;
  virtual engine::Decimal DiscountMultiplier() const = 0;
};

}  // namespace isle
