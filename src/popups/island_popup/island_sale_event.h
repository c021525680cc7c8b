// A running island sale: which unlock prices of a locked island it lowers and by how much.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"

namespace isle {

// Which of an island's unlock prices a sale lowers: the timed (cash) price, the instant (gold) one.
enum class IslandDiscountType : std::int32_t {
  All = -1,
  None = 0,
  TimedPrice = 1,
  InstantPrice = 2,
  TimedAndInstantPrice = 3,
};

class IslandSaleEvent final : public ILiveOpsEvent, public IDiscountEvent {
 public:
  // The multiplier is what a price is multiplied by (0.7 for 30 per cent off).
  IslandSaleEvent(IslandDiscountType activeDiscountType, engine::Decimal discountMultiplier)
      : _activeDiscountType(activeDiscountType), _discountMultiplier(discountMultiplier) {}

  const IDiscountEvent* AsDiscountEvent() const override { return this; }
  engine::Decimal DiscountMultiplier() const override { return _discountMultiplier; }
  IslandDiscountType ActiveDiscountType() const { return _activeDiscountType; }
  // Every bit of the type is on sale.
  bool Covers(IslandDiscountType type) const {
    const auto bits = static_cast<std::int32_t>(type);
    return (static_cast<std::int32_t>(_activeDiscountType) & bits) == bits;
  }

 private:
  IslandDiscountType _activeDiscountType;
  engine::Decimal _discountMultiplier;
};

}  // namespace isle
