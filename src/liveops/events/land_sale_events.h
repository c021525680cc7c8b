// The live events that lower the prices of land: sales of unlocking islands and of buying expansion
// blocks. Both are ended early once nothing is left to sell.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/decimal.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/surface_type.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

// Which of an island's unlock prices a sale lowers: the timed (cash) price, the instant (gold) one.
enum class IslandDiscountType : std::int32_t {
  All = -1,
  None = 0,
  TimedPrice = 1,
  InstantPrice = 2,
  TimedAndInstantPrice = 3,
};

template <>
struct EnumNames<IslandDiscountType> {
  using E = IslandDiscountType;
  static constexpr std::string_view kTypeName = "DiscountType";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"All", E::All},
                                                       {"None", E::None},
                                                       {"TimedPrice", E::TimedPrice},
                                                       {"InstantPrice", E::InstantPrice},
                                                       {"TimedAndInstantPrice", E::TimedAndInstantPrice}}};
};

class IslandSaleEvent final : public LiveOpsEvent, public IDiscountEvent {
 public:
  static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
  static constexpr const char* DiscountMultiplierKey = "DiscountMultiplier";

  // The multiplier is what a price is multiplied by (0.7 for 30 per cent off), kept within 0.1 to 1.
  IslandSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                  IslandDiscountType activeDiscountType, engine::Decimal discountMultiplier);
  IslandSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  // None when one of its fields is missing or unreadable.
  static std::unique_ptr<IslandSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                   const LiveOpsEventDependencies& dependencies,
                                                   const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::Island; }
  const IDiscountEvent* AsDiscountEvent() const override { return this; }
  engine::Decimal DiscountMultiplier() const override { return _discountMultiplier; }
  IslandDiscountType ActiveDiscountType() const { return _activeDiscountType; }
  // Every bit of the type is on sale.
  bool Covers(IslandDiscountType type) const {
    const auto bits = static_cast<std::int32_t>(type);
    return (static_cast<std::int32_t>(_activeDiscountType) & bits) == bits;
  }
  void EndEvent() { ForceExpireEvent(); }
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;

 private:
  IslandDiscountType _activeDiscountType;
  engine::Decimal _discountMultiplier;
};

class ExpansionSaleEvent final : public LiveOpsEvent, public IDiscountEvent {
 public:
  static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
  static constexpr const char* WaterSignAnimationKey = "SignAnimation_Water";
  static constexpr const char* LandSignAnimationKey = "SignAnimation_Land";

  ExpansionSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                     ExpansionDiscountType activeDiscountType);
  ExpansionSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  static std::unique_ptr<ExpansionSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                      const LiveOpsEventDependencies& dependencies,
                                                      const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::Expansion; }
  const IDiscountEvent* AsDiscountEvent() const override { return this; }
  // Expansions always go at half price, whatever the server sends.
  engine::Decimal DiscountMultiplier() const override { return engine::Decimal::Parse("0.5"); }
  ExpansionDiscountType ActiveDiscountType() const { return _activeDiscountType; }

  static bool Contains(ExpansionDiscountType set, ExpansionDiscountType type) {
    return type != ExpansionDiscountType::None &&
           (static_cast<int>(set) & static_cast<int>(type)) == static_cast<int>(type);
  }
  // Whether the sale lowers some price a block with these allowed discounts may lower.
  bool IsSaleAllowed(ExpansionDiscountType allowedDiscountTypes) const {
    return (static_cast<int>(_activeDiscountType) & static_cast<int>(allowedDiscountTypes)) != 0;
  }
  // The sprite sheet of the sign's sale animation on the surface, in the start announcement's package.
  static const char* SignAnimationKey(SurfaceType surfaceType) {
    return surfaceType == SurfaceType::Water ? WaterSignAnimationKey : LandSignAnimationKey;
  }
  void EndEvent() { ForceExpireEvent(); }
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;

 private:
  ExpansionDiscountType _activeDiscountType;
};

}  // namespace isle
