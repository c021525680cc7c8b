// A running expansion sale: which of a block's prices it lowers and by how much, and the sign
// frames it shows on the blocks it covers, per surface.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/surface_type.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"

namespace isle {

class ExpansionSaleEvent final : public ILiveOpsEvent, public IDiscountEvent {
 public:
  // The multiplier is what a price is multiplied by (0.7 for 30 per cent off).
  ExpansionSaleEvent(ExpansionDiscountType activeDiscountType, engine::Decimal discountMultiplier,
                     std::map<SurfaceType, std::vector<std::string>> signFrames = {})
      : _activeDiscountType(activeDiscountType),
        _discountMultiplier(discountMultiplier),
        _signFrames(std::move(signFrames)) {}

  const IDiscountEvent* AsDiscountEvent() const override { return this; }
  engine::Decimal DiscountMultiplier() const override { return _discountMultiplier; }
  ExpansionDiscountType ActiveDiscountType() const { return _activeDiscountType; }

  static bool Contains(ExpansionDiscountType set, ExpansionDiscountType type) {
    return type != ExpansionDiscountType::None &&
           (static_cast<int>(set) & static_cast<int>(type)) == static_cast<int>(type);
  }
  // Whether the sale lowers some price a block with these allowed discounts may lower.
  bool AllowsSaleFor(ExpansionDiscountType allowedDiscountTypes) const {
    return (static_cast<int>(_activeDiscountType) & static_cast<int>(allowedDiscountTypes)) != 0;
  }
  // The picture keys of the sign's sale animation on the surface; null when the sale has none.
  const std::vector<std::string>* TryGetSignFrames(SurfaceType surfaceType) const {
    const auto found = _signFrames.find(surfaceType);
    return found != _signFrames.end() && !found->second.empty() ? &found->second : nullptr;
  }

 private:
  ExpansionDiscountType _activeDiscountType;
  engine::Decimal _discountMultiplier;
  std::map<SurfaceType, std::vector<std::string>> _signFrames;
};

}  // namespace isle
